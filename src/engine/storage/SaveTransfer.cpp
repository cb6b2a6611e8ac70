/*
 * Turns the contents of the save database into one JSON text and back, and can empty the database.
 * Export gathers the preference rows and the newest readable version of each document. Import
 * checks the whole text before it touches anything, copies the current database into a backup
 * file, and only then writes; Reset takes the same backup before it deletes. The writing helpers
 * rely on that order, since they read JSON fields without checking them again. A refused text
 * leaves both a message for the caller and a problem code in the object.
 */
#include "engine/storage/SaveTransfer.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/time/Clock.h"

namespace vc::engine {
namespace {

using nlohmann::json;
using Step = Database::Statement::StepResult;

// The preference row kinds, as the preference store numbers them.
constexpr std::string_view kKindNames[] = {"int", "float", "string"};

// Zero padding gives every field a fixed width, so stamps compare as text in the order of their
// fields: hour 7, minute 8, second 9 becomes 070809 and sorts before 101112.
std::string Stamp(const WallTime& now) {
    const WallTime::Fields f = now.Local();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", f.year, f.month, f.day, f.hour,
                  f.minute, f.second);
    return text;
}

// The position in kKindNames is the number stored in the kind column, so reordering the names
// would change the meaning of stored rows. An unknown name gives -1, which ValidPreference turns
// into a refusal.
int KindOf(const std::string& name) {
    for (int i = 0; i < 3; ++i) {
        if (kKindNames[i] == name) {
            return i;
        }
    }
    return -1;
}

json Preferences(Database& db) {
    json list = json::array();
    auto query = db.Prepare("SELECT key, kind, value FROM preferences ORDER BY key");
    while (query && query.Step() == Step::Row) {
        const auto kind = query.ColumnInt(1);
        // A kind outside 0 to 2 has no name to export and would index past kKindNames, so the row
        // is left out.
        if (kind < 0 || kind > 2) {
            continue;
        }
        json value;
        if (kind == 0) {
            value = query.ColumnInt(2);
        } else if (kind == 1) {
            value = query.ColumnDouble(2);
        } else {
            value = query.ColumnText(2);
        }
        list.push_back({{"key", query.ColumnText(0)},
                        {"kind", kKindNames[kind]},
                        {"value", std::move(value)}});
    }
    return list;
}

// The newest readable version of each document.
json Documents(Database& db, const WallTime& now) {
    // The ids are read to the end first, because Load runs queries of its own and may mark rows in
    // this same table.
    std::vector<std::string> ids;
    auto query = db.Prepare("SELECT DISTINCT id FROM documents ORDER BY id");
    while (query && query.Step() == Step::Row) {
        ids.push_back(query.ColumnText(0));
    }
    // SaveFile requires a clock, but nothing is saved here, so this time reaches no row.
    ManualClock clock(now);
    SaveFile file(db, clock);
    json list = json::array();
    for (const std::string& id : ids) {
        // The validator accepts everything, so a version is passed over only for a failed checksum
        // or an earlier mark. A document with no readable version is missing from the list.
        auto loaded = file.Load(id, [](const StoredDocument&, std::string&) { return true; });
        if (loaded.document) {
            list.push_back({{"id", id},
                            {"formatVersion", loaded.document->formatVersion},
                            {"text", loaded.document->text}});
        }
    }
    return list;
}

bool ValidPreference(const json& p, std::string& reason) {
    // The order matters: on a const json, operator[] requires the key to exist, so each contains
    // comes before the access.
    if (!p.is_object() || !p.contains("key") || !p["key"].is_string() || !p.contains("kind") ||
        !p["kind"].is_string() || !p.contains("value")) {
        reason = "a preference entry is incomplete";
        return false;
    }
    const int kind = KindOf(p["kind"].get<std::string>());
    const json& v = p["value"];
    // A float may be written as a whole number, so 3 passes for it, while 3.5 is refused for an
    // int. With an unknown kind, -1, none of the three cases holds.
    const bool typed = (kind == 0 && v.is_number_integer()) || (kind == 1 && v.is_number()) ||
                       (kind == 2 && v.is_string());
    if (!typed) {
        reason = "preference \"" + p["key"].get<std::string>() + "\" has a wrong value";
        return false;
    }
    return true;
}

// Expects entries that passed ValidPreference, as the typed gets throw on other types. It replaces
// the whole table and must run inside a transaction, so that returning false also takes back the
// delete. A PreferenceStore that already exists keeps its old values, because it fills its cache
// at construction.
bool WritePreferences(Database& db, const json& list) {
    if (!db.Execute("DELETE FROM preferences")) {
        return false;
    }
    for (const json& p : list) {
        // Prepared once and cached; a fresh handle per row is reset for new values.
        auto insert = db.Prepare("INSERT INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)");
        if (!insert) {
            return false;
        }
        const int kind = KindOf(p["kind"].get<std::string>());
        insert.BindText(1, p["key"].get<std::string>());
        insert.BindInt(2, kind);
        if (kind == 0) {
            insert.BindInt(3, p["value"].get<std::int64_t>());
        } else if (kind == 1) {
            insert.BindDouble(3, p["value"].get<double>());
        } else {
            insert.BindText(3, p["value"].get<std::string>());
        }
        if (!insert.Run()) {
            return false;
        }
    }
    return true;
}

}  // namespace

SaveTransfer::SaveTransfer(Database& database, const std::filesystem::path& dataDirectory)
    : _database(&database), _dataDirectory(dataDirectory) {
    if (_database->IsOpen()) {
        // Their tables, for a database no game has run on yet.
        PreferenceStore prefs(*_database);
        ManualClock clock;
        SaveFile file(*_database, clock);
    }
}

std::string SaveTransfer::Export(const WallTime& now, bool oneLine) const {
    if (!_database->IsOpen()) {
        Log::Error("Save export: the save database is not open");
        return {};
    }
    // The format and version lead, so that even a cut-off save says what it was.
    nlohmann::ordered_json save;
    save["format"] = kFormat;
    save["version"] = kVersion;
    save["exportedAt"] = now.ToIso8601();
    save["preferences"] = Preferences(*_database);
    save["documents"] = Documents(*_database, now);
    // The indented form ends with a newline, the one-line form does not.
    return oneLine ? save.dump() : save.dump(2) + "\n";
}

// Always returns false, so a check can record the code, set the message and leave in one
// statement.
bool SaveTransfer::Refuse(Problem problem, std::string why, std::string& reason) const {
    _lastProblem = problem;
    reason = std::move(why);
    return false;
}

bool SaveTransfer::Validate(std::string_view text, std::string& reason) const {
    // Cleared first, so an accepted text does not keep the code of an earlier refusal.
    _lastProblem = Problem::None;
    // The last argument turns exceptions off: bad input comes back as a discarded value.
    const json save = json::parse(text, nullptr, false);
    if (save.is_discarded()) {
        // Guesses why parsing failed. Text that opens with a brace and contains the quoted format
        // name was probably a save that lost its end, and Export writes that name first, so even a
        // short remainder has it. Anything else, such as plain prose, is reported as not JSON.
        const auto start = text.find_first_not_of(" \t\r\n");
        if (start != std::string_view::npos && text[start] == '{' &&
            text.find("\"" + std::string(kFormat) + "\"") != std::string_view::npos) {
            return Refuse(Problem::Truncated, "the save is truncated or damaged", reason);
        }
        return Refuse(Problem::NotJson, "this is not a Viewcount save (not JSON)", reason);
    }
    // The object test comes first because value() throws on any other JSON type.
    if (!save.is_object() || save.value("format", std::string()) != kFormat) {
        return Refuse(Problem::NotASave, "this is not a Viewcount save", reason);
    }
    if (!save.contains("version") || !save["version"].is_number_integer()) {
        return Refuse(Problem::Incomplete, "the save has no version", reason);
    }
    const int version = save["version"].get<int>();
    // Only higher versions are refused here; an equal or lower one goes on to the checks of its
    // contents.
    if (version > kVersion) {
        return Refuse(Problem::Newer,
                      "the save was made by a newer version of the game (save version " +
                          std::to_string(version) + ", this game reads up to " +
                          std::to_string(kVersion) + ")",
                      reason);
    }
    if (!save.contains("preferences") || !save["preferences"].is_array() ||
        !save.contains("documents") || !save["documents"].is_array()) {
        return Refuse(Problem::Incomplete, "the save is incomplete (no preferences or documents)",
                      reason);
    }
    for (const json& p : save["preferences"]) {
        std::string why;
        if (!ValidPreference(p, why)) {
            return Refuse(Problem::Incomplete, why, reason);
        }
    }
    for (const json& d : save["documents"]) {
        if (!d.is_object() || !d.contains("id") || !d["id"].is_string() || !d.contains("text") ||
            !d["text"].is_string() || !d.contains("formatVersion") ||
            !d["formatVersion"].is_number_integer()) {
            return Refuse(Problem::Incomplete, "a document entry is incomplete", reason);
        }
        std::string why;
        // The check is optional. Without it a document passes on the shape of its fields alone.
        if (_check && !_check(d["id"].get<std::string>(), d["formatVersion"].get<int>(),
                              d["text"].get<std::string>(), why)) {
            return Refuse(Problem::BadDocument,
                          "document \"" + d["id"].get<std::string>() + "\" is not usable: " + why,
                          reason);
        }
    }
    return true;
}

// Must be called outside a transaction, because SQLite refuses to VACUUM within one. Both callers
// run it before their first change.
bool SaveTransfer::MakeBackup(const WallTime& now, std::string& reason) {
    std::error_code ec;
    const auto folder = _dataDirectory / kBackupFolder;
    std::filesystem::create_directories(folder, ec);
    auto path = folder / ("save-" + Stamp(now) + ".db");
    // Two backups within one second share a stamp, and VACUUM INTO refuses a file that already has
    // content. The second therefore gets "-2" before the extension, the third "-3", and so on.
    for (int n = 2; std::filesystem::exists(path, ec); ++n) {
        path = folder / ("save-" + Stamp(now) + "-" + std::to_string(n) + ".db");
    }
    // VACUUM INTO writes a complete, consistent copy through the open connection, which copying
    // the file by hand would not guarantee. If the folder could not be created, this is the step
    // that fails and reports it.
    auto query = _database->Prepare("VACUUM INTO ?1");
    if (!query) {
        reason = "cannot back up the current save";
        return false;
    }
    query.BindText(1, path.string());
    if (!query.Run()) {
        reason = "cannot back up the current save to " + path.string();
        return false;
    }
    // Set only after the copy succeeded, so the messages of Import and Reset name a backup that
    // was really written.
    _lastBackup = path;
    Log::Info("Save backed up to " + path.string());
    return true;
}

bool SaveTransfer::Import(std::string_view text, const WallTime& now, std::string& reason) {
    if (!Validate(text, reason)) {
        return false;
    }
    if (!_database->IsOpen()) {
        reason = "the save database is not open";
        return false;
    }
    if (!MakeBackup(now, reason)) {
        return false;
    }
    // Parsing without the no-throw flag is fine here, since Validate has already parsed this same
    // text.
    const json save = json::parse(text);
    const bool prefsWritten =
        _database->InTransaction([&] { return WritePreferences(*_database, save["preferences"]); });
    bool documentsWritten = prefsWritten;
    if (prefsWritten) {
        // A clock set to `now` gives the imported documents the time of the import, not the time
        // they were exported.
        ManualClock clock(now);
        SaveFile file(*_database, clock);
        for (const json& d : save["documents"]) {
            // The left side short-circuits, so after one failed Save the remaining documents are
            // not attempted. Each successful Save adds a new revision on top, which makes the
            // imported text the one that loads next.
            documentsWritten = documentsWritten &&
                               file.Save(d["id"].get<std::string>(), d["text"].get<std::string>(),
                                         d["formatVersion"].get<int>());
        }
    }
    if (!documentsWritten) {
        reason = "the save could not be written; the previous one is in " + _lastBackup.string();
        return false;
    }
    Log::Info("Save imported; the previous one is kept in " + _lastBackup.string());
    return true;
}

bool SaveTransfer::Reset(const WallTime& now, std::string& reason) {
    if (!_database->IsOpen()) {
        reason = "the save database is not open";
        return false;
    }
    if (!MakeBackup(now, reason)) {
        return false;
    }
    // Both tables are emptied in one transaction, so a failed second delete also restores the
    // preferences. The AUTOINCREMENT counter is not reset by a delete, so later saves continue
    // above the old revision numbers.
    const bool cleared = _database->InTransaction([&] {
        return _database->Execute("DELETE FROM preferences") &&
               _database->Execute("DELETE FROM documents");
    });
    if (!cleared) {
        reason = "the save could not be cleared; nothing changed";
        return false;
    }
    Log::Info("Save reset; the previous one is kept in " + _lastBackup.string());
    return true;
}

// Returns the backups in descending order of path, which puts the highest stamp first.
std::vector<SaveTransfer::Backup> SaveTransfer::Backups() const {
    std::vector<Backup> backups;
    std::error_code ec;
    // With the error code overload a missing folder gives an empty range instead of an exception,
    // so the list is empty before the first backup.
    for (const auto& entry :
         std::filesystem::directory_iterator(_dataDirectory / kBackupFolder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".db") {
            backups.push_back({entry.path(), entry.file_size(ec)});
        }
    }
    // The stamp in the name sorts by time.
    std::sort(backups.begin(), backups.end(),
              [](const Backup& a, const Backup& b) { return a.path > b.path; });
    return backups;
}

}  // namespace vc::engine
