/*
 * Moves a save between computers as one JSON file and lists the backups that imports leave behind.
 * RunSaveCommand parses the subcommand and passes the data folder to Export, Import or Backups,
 * each of which sets up its own Database and SaveTransfer. Export insists on an existing save,
 * Import may create one, and Backups never opens the database. Failures after parsing are told on
 * standard error and end with status 1.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/StorageChange.h"
#include "app/ToolCommands.h"
#include "app/ToolSupport.h"
#include "engine/log/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/SaveTransfer.h"
#include "engine/time/Clock.h"
#include "platform/paths/Paths.h"

namespace vc::app {
namespace {

// True says only that the file opened. An empty file gives an empty text, which Import leaves to
// Validate to judge.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

// Opens (or, for an import, creates) the save in `dataDir`.
bool OpenSave(engine::Database& database, const std::string& dataDir, bool create,
              const engine::WallTime& now) {
    std::error_code ec;
    const bool exists =
        std::filesystem::exists(std::filesystem::path(dataDir) / engine::Database::kFileName, ec);
    // Refused before EnsureDir, so exporting from a wrong folder does not create that folder.
    if (!exists && !create) {
        std::cerr << "viewcount: no save in '" << dataDir << "'\n";
        return false;
    }
    if (!platform::Paths::EnsureDir(dataDir) || !database.Open(dataDir, now)) {
        std::cerr << "viewcount: cannot open the save in '" << dataDir << "'\n";
        return false;
    }
    return true;
}

int Export(const std::string& dataDir, const std::string& file) {
    engine::RealClock clock;
    engine::Database database;
    if (!OpenSave(database, dataDir, false, clock.Now())) {
        return 1;
    }
    engine::SaveTransfer saves(database, dataDir);
    const std::string text = saves.Export(clock.Now(), false);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // An empty text means the export itself failed. The flush pushes buffered bytes out now, so a
    // full disk is noticed while the command can still report it.
    if (text.empty() || !(out << text) || !out.flush()) {
        std::cerr << "viewcount: cannot write '" << file << "'\n";
        return 1;
    }
    std::cout << "Save exported to " << file << "\n";
    return 0;
}

int Import(const std::string& dataDir, const std::string& file) {
    std::string text;
    if (!ReadFile(file, text)) {
        std::cerr << "viewcount: cannot read '" << file << "'\n";
        return 1;
    }
    engine::RealClock clock;
    engine::Database database;
    // Checked before the save is even opened: a refused file changes nothing at all.
    engine::SaveTransfer check(database, dataDir);
    CheckPlayerDocuments(check);
    std::string reason;
    if (!check.Validate(text, reason)) {
        std::cerr << "viewcount: not imported: " << reason << "; nothing changed\n";
        return 1;
    }
    // The only call that passes true for create: an import may be the first thing to happen on a
    // new computer.
    if (!OpenSave(database, dataDir, true, clock.Now())) {
        return 1;
    }
    engine::SaveTransfer saves(database, dataDir);
    // This is a separate SaveTransfer from the one used for validation, so the document checks are
    // set up on it as well before Import runs.
    CheckPlayerDocuments(saves);
    // Can still fail although the text was validated, and by now the save has been opened or
    // created, so this message does not promise that nothing changed.
    if (!saves.Import(text, clock.Now(), reason)) {
        std::cerr << "viewcount: not imported: " << reason << "\n";
        return 1;
    }
    std::cout << "Save imported from " << file << "; the previous save is kept in "
              << saves.LastBackup().string() << "\n";
    return 0;
}

int Backups(const std::string& dataDir) {
    engine::Database database;
    // Built on a database that stays closed: listing needs only the folder, so it works where
    // there is no save, and an empty list still ends with status 0.
    engine::SaveTransfer saves(database, dataDir);
    const auto backups = saves.Backups();
    if (backups.empty()) {
        std::cout << "No backups in "
                  << (std::filesystem::path(dataDir) / engine::SaveTransfer::kBackupFolder).string()
                  << "\n";
        return 0;
    }
    for (const auto& backup : backups) {
        std::cout << backup.path.string() << "  " << backup.bytes << " bytes\n";
    }
    return 0;
}

}  // namespace

int RunSaveCommand(int argc, char** argv) {
    CLI::App cli{"Carry a save between computers", "viewcount save"};
    cli.require_subcommand(1);
    std::string dataDir;
    std::string file;
    cli.add_option("--data-dir", dataDir, "The game's data folder")->expected(1);
    auto* exportCmd = cli.add_subcommand("export", "Write the save to FILE (one JSON file)");
    exportCmd->add_option("FILE", file, "Where to write")->required();
    auto* importCmd = cli.add_subcommand(
        "import", "Replace the save with FILE (checked first; the current save is backed up)");
    importCmd->add_option("FILE", file, "An exported save")->required();
    cli.add_subcommand("backups", "List the saves kept by earlier imports");
    // An empty filter returns every subcommand, not just the parsed ones, so the loop must follow
    // the last add_subcommand. They share one string with the main option, which lets --data-dir
    // stand before or after the subcommand's name.
    for (CLI::App* sub : cli.get_subcommands({})) {
        sub->add_option("--data-dir", dataDir, "The game's data folder");
    }
    int exitCode = 0;
    if (!ParseTool(cli, argc, argv, exitCode)) {
        return exitCode;
    }
    // Done after parsing, since an empty string is what selects the default folder.
    dataDir = ToolDataDir(dataDir);
    engine::LogOptions log;
    log.console = false;
    engine::Log::Configure(log);
    if (exportCmd->parsed()) {
        return Export(dataDir, file);
    }
    if (importCmd->parsed()) {
        return Import(dataDir, file);
    }
    // require_subcommand(1) lets exactly one subcommand through, so "backups" is what remains
    // here.
    return Backups(dataDir);
}

}  // namespace vc::app
