#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/WallTime.h"

namespace vc::engine {

class Database;

// Saves a player can carry between machines: the preferences and the newest readable version
// of every document as one versioned JSON text. An import is checked whole before anything is
// written, and the current save.db is copied to <data>/backups first.
class SaveTransfer {
public:
    static constexpr std::string_view kFormat = "viewcount-save";
    static constexpr int kVersion = 1;
    static constexpr std::string_view kBackupFolder = "backups";

    // Checks a document's text (the game's own reading of it); false with the reason.
    using DocumentCheck = std::function<bool(std::string_view id, int formatVersion,
                                             std::string_view text, std::string& reason)>;

    // Why a text cannot be imported.
    enum class Problem { None, NotJson, Truncated, NotASave, Newer, Incomplete, BadDocument };

    struct Backup {
        std::filesystem::path path;
        std::uintmax_t bytes = 0;
    };

    SaveTransfer(Database& database, const std::filesystem::path& dataDirectory);

    void SetDocumentCheck(DocumentCheck check) { _check = std::move(check); }

    // The save as text; `oneLine` for the clipboard. Empty (logged) when storage is unreadable.
    std::string Export(const WallTime& now, bool oneLine) const;
    // True when `text` is a save this version can import; otherwise the reason.
    bool Validate(std::string_view text, std::string& reason) const;
    // The kind of the last refusal of Validate or Import.
    Problem LastProblem() const { return _lastProblem; }
    // Validates, backs up the current save, then replaces preferences and documents. False
    // with the reason; when validation fails nothing is written.
    bool Import(std::string_view text, const WallTime& now, std::string& reason);
    // Backs up, then deletes every preference and document: the next start is a first run.
    bool Reset(const WallTime& now, std::string& reason);

    // Where the last Import or Reset put the backup.
    const std::filesystem::path& LastBackup() const { return _lastBackup; }
    // Newest first.
    std::vector<Backup> Backups() const;

private:
    bool MakeBackup(const WallTime& now, std::string& reason);

    Database* _database;
    std::filesystem::path _dataDirectory;
    bool Refuse(Problem problem, std::string why, std::string& reason) const;

    DocumentCheck _check;
    mutable Problem _lastProblem = Problem::None;
    std::filesystem::path _lastBackup;
};

}  // namespace vc::engine
