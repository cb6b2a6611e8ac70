#include "engine/storage/SaveFile.h"

#include "engine/log/Log.h"
#include "engine/storage/Database.h"
#include "engine/time/Clock.h"

namespace vc::engine {

using StepResult = Database::Statement::StepResult;

SaveFile::SaveFile(Database& database, const Clock& clock) : _database(&database), _clock(&clock) {
    CreateSchema();
}

void SaveFile::CreateSchema() {
    if (!_database->IsOpen()) {
        Log::Error("SaveFile: database not open, documents will not be kept");
        return;
    }
    _database->Execute(
        "CREATE TABLE IF NOT EXISTS documents("
        "revision INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL, "
        "format_version INTEGER NOT NULL, saved_at TEXT NOT NULL, body TEXT NOT NULL, "
        "unreadable TEXT);"
        "CREATE INDEX IF NOT EXISTS documents_by_id ON documents(id, revision);");
}

bool SaveFile::Exists(std::string_view id) const {
    if (!_database->IsOpen()) {
        return false;
    }
    auto query = _database->Prepare("SELECT 1 FROM documents WHERE id = ?1 LIMIT 1");
    if (!query) {
        return false;
    }
    query.BindText(1, id);
    return query.Step() == StepResult::Row;
}

std::vector<StoredDocument> SaveFile::Versions(std::string_view id) const {
    std::vector<StoredDocument> versions;
    if (!_database->IsOpen()) {
        return versions;
    }
    auto query = _database->Prepare(
        "SELECT revision, format_version, saved_at, body, unreadable FROM documents "
        "WHERE id = ?1 ORDER BY revision DESC");
    if (!query) {
        return versions;
    }
    query.BindText(1, id);
    while (query.Step() == StepResult::Row) {
        versions.push_back({query.ColumnInt(0), static_cast<int>(query.ColumnInt(1)),
                            query.ColumnText(2), query.ColumnText(3), query.ColumnText(4)});
    }
    return versions;
}

SaveFile::LoadResult SaveFile::Load(std::string_view id, const Validator& accept) {
    // Read every version first: marking one unreadable must not disturb a running query.
    std::vector<StoredDocument> versions = Versions(id);
    if (versions.empty()) {
        return {LoadStatus::NotFound, std::nullopt};
    }
    const std::string name(id);
    const std::int64_t newest = versions.front().revision;
    for (StoredDocument& version : versions) {
        if (!version.unreadableReason.empty()) {
            continue;
        }
        std::string reason;
        if (accept(version, reason)) {
            if (version.revision != newest) {
                Log::Warning("SaveFile: loaded '" + name + "' from revision " +
                             std::to_string(version.revision) + " saved at " + version.savedAt +
                             "; newer revisions are unreadable and kept aside");
            }
            return {version.revision == newest ? LoadStatus::Loaded : LoadStatus::Recovered,
                    std::move(version)};
        }
        if (reason.empty()) {
            reason = "rejected";
        }
        Log::Error("SaveFile: revision " + std::to_string(version.revision) + " of '" + name +
                   "' saved at " + version.savedAt + " is unreadable (" + reason +
                   "); kept aside, trying the previous one");
        MarkUnreadable(version.revision, reason);
    }
    Log::Error("SaveFile: no readable revision of '" + name + "' among " +
               std::to_string(versions.size()) + "; all are kept aside");
    return {LoadStatus::NothingReadable, std::nullopt};
}

bool SaveFile::MarkUnreadable(std::int64_t revision, const std::string& reason) {
    auto query = _database->Prepare("UPDATE documents SET unreadable = ?1 WHERE revision = ?2");
    if (!query) {
        return false;
    }
    query.BindText(1, reason);
    query.BindInt(2, revision);
    return query.Run();
}

void SaveFile::InOneTransaction(const std::function<void()>& body) {
    if (!_database->IsOpen()) {
        body();
        return;
    }
    _database->InTransaction([&] {
        body();
        return true;
    });
}

bool SaveFile::Save(std::string_view id, std::string_view text, int formatVersion) {
    if (!_database->IsOpen()) {
        Log::Error("SaveFile: database not open, '" + std::string(id) + "' not saved");
        return false;
    }
    const std::string savedAt = _clock->Now().ToIso8601();
    bool saved = _database->InTransaction([&] {
        auto insert = _database->Prepare(
            "INSERT INTO documents(id, format_version, saved_at, body) VALUES(?1, ?2, ?3, ?4)");
        if (!insert) {
            return false;
        }
        insert.BindText(1, id);
        insert.BindInt(2, formatVersion);
        insert.BindText(3, savedAt);
        insert.BindText(4, text);
        if (!insert.Run()) {
            return false;
        }
        // Unreadable versions are not counted and never pruned.
        auto prune = _database->Prepare(
            "DELETE FROM documents WHERE id = ?1 AND unreadable IS NULL AND revision NOT IN ("
            "SELECT revision FROM documents WHERE id = ?1 AND unreadable IS NULL "
            "ORDER BY revision DESC LIMIT ?2)");
        if (!prune) {
            return false;
        }
        prune.BindText(1, id);
        prune.BindInt(2, kKeptVersions);
        return prune.Run();
    });
    if (!saved) {
        Log::Error("SaveFile: could not save '" + std::string(id) + "'");
    }
    return saved;
}

}  // namespace vc::engine
