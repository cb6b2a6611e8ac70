/*
 * Keeps a history of text documents in one SQLite table: a save appends a row, and a load walks
 * back from the newest row to the first usable one. Each new row carries a checksum over its id,
 * format version and body, which lets a load tell damaged text from text the caller rejects. A row
 * that fails gets a reason written beside it, and that mark takes it out of later loads and of the
 * pruning done by each save. The table is created, or given its checksum column, at construction,
 * before any other call.
 */
#include "engine/storage/SaveFile.h"

#include "engine/log/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/RowChecksum.h"
#include "engine/time/Clock.h"

namespace vc::engine {

using StepResult = Database::Statement::StepResult;

namespace {

// The separators in RowChecksum keep the parts apart: id "a" with version 12 and id "a1" with
// version 2 give different sums. Changing the parts or their order would make every signed row
// fail its check. The unreadable mark is not covered, so marking a row needs no new sum.
std::int64_t DocumentChecksum(std::string_view id, int formatVersion, std::string_view body) {
    return RowChecksum({id, std::to_string(formatVersion), body});
}

}  // namespace

// Only the addresses are kept, so the database and the clock must outlive this object.
SaveFile::SaveFile(Database& database, const Clock& clock) : _database(&database), _clock(&clock) {
    CreateSchema();
}

void SaveFile::CreateSchema() {
    if (!_database->IsOpen()) {
        Log::Error("SaveFile: database not open, documents will not be kept");
        return;
    }
    // A read-only file keeps whatever columns it has; Versions copes with a table that lacks the
    // checksum.
    if (!_database->IsWritable()) {
        return;
    }
    // IF NOT EXISTS leaves an older table as it is, without the checksum column, which is why
    // SignOlderVersions has to follow. AUTOINCREMENT keeps a pruned revision number from being
    // used again, so a higher revision is a later save.
    _database->Execute(
        "CREATE TABLE IF NOT EXISTS documents("
        "revision INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL, "
        "format_version INTEGER NOT NULL, saved_at TEXT NOT NULL, body TEXT NOT NULL, "
        "unreadable TEXT, checksum INTEGER);"
        "CREATE INDEX IF NOT EXISTS documents_by_id ON documents(id, revision);");
    SignOlderVersions();
}

void SaveFile::SignOlderVersions() {
    bool signedRows = false;
    auto columns = _database->Prepare("SELECT name FROM pragma_table_info('documents')");
    while (columns && columns.Step() == StepResult::Row) {
        signedRows = signedRows || columns.ColumnText(0) == "checksum";
    }
    // Releases the query on the table's columns before the table is altered.
    columns = {};
    // The column itself is the record that signing was done. It must therefore be committed
    // together with the sums: a column without them would end here on the next start and leave the
    // old rows unsigned.
    if (signedRows) {
        return;
    }
    // A save from before versions were signed: sign what it holds once.
    _database->InTransaction([&] {
        if (!_database->Execute("ALTER TABLE documents ADD COLUMN checksum INTEGER")) {
            return false;
        }
        auto query = _database->Prepare("SELECT revision, id, format_version, body FROM documents");
        // Sums are collected first and written after the query is released, so no row is updated
        // while the same table is being read.
        std::vector<std::pair<std::int64_t, std::int64_t>> sums;
        while (query && query.Step() == StepResult::Row) {
            sums.emplace_back(
                query.ColumnInt(0),
                DocumentChecksum(query.ColumnText(1), static_cast<int>(query.ColumnInt(2)),
                                 query.ColumnText(3)));
        }
        query = {};
        for (const auto& [revision, sum] : sums) {
            auto update =
                _database->Prepare("UPDATE documents SET checksum = ?1 WHERE revision = ?2");
            if (!update) {
                return false;
            }
            update.BindInt(1, sum);
            update.BindInt(2, revision);
            if (!update.Run()) {
                return false;
            }
        }
        Log::Info("SaveFile: signed " + std::to_string(sums.size()) + " stored versions");
        return true;
    });
}

// Counts unreadable versions too, so true does not promise that Load will find a usable one.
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
        "SELECT revision, format_version, saved_at, body, unreadable, checksum FROM documents "
        "WHERE id = ?1 ORDER BY revision DESC");
    if (!query) {
        // A read-only save from before versions were signed.
        query = _database->Prepare(
            "SELECT revision, format_version, saved_at, body, unreadable, NULL FROM documents "
            "WHERE id = ?1 ORDER BY revision DESC");
    }
    if (!query) {
        return versions;
    }
    query.BindText(1, id);
    while (query.Step() == StepResult::Row) {
        StoredDocument version{query.ColumnInt(0),  static_cast<int>(query.ColumnInt(1)),
                               query.ColumnText(2), query.ColumnText(3),
                               query.ColumnText(4), std::nullopt};
        // Null means the row was never signed, which must stay distinct from any number, as Load
        // compares whatever number it finds. The fallback query selects a literal NULL to keep
        // this column in place.
        if (!query.ColumnIsNull(5)) {
            version.checksum = query.ColumnInt(5);
        }
        versions.push_back(std::move(version));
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
    // The newest revision counts even if an earlier load marked it. With revisions 9, 7 and 4
    // where 9 is marked, loading 7 reports Recovered each time, until a new save becomes the
    // newest.
    const std::int64_t newest = versions.front().revision;
    for (StoredDocument& version : versions) {
        // A mark is final: the version is not offered to `accept` again, even if the validator has
        // changed since.
        if (!version.unreadableReason.empty()) {
            continue;
        }
        std::string reason;
        // Damage that leaves the body parseable is caught by its checksum.
        if (version.checksum &&
            *version.checksum != DocumentChecksum(id, version.formatVersion, version.text)) {
            // Being first in the chain, this keeps damaged text away from `accept`. An unsigned
            // version skips the comparison and is judged by `accept` alone.
            reason = "checksum mismatch, the stored text is damaged";
        } else if (accept(version, reason)) {
            if (version.revision != newest) {
                Log::Warning("SaveFile: loaded '" + name + "' from revision " +
                             std::to_string(version.revision) + " saved at " + version.savedAt +
                             "; newer revisions are unreadable and kept aside");
            }
            return {version.revision == newest ? LoadStatus::Loaded : LoadStatus::Recovered,
                    std::move(version)};
        }
        // An empty reason would look like no mark at all to the check above, so a silent rejection
        // gets a word of its own.
        if (reason.empty()) {
            reason = "rejected";
        }
        Log::Error("SaveFile: revision " + std::to_string(version.revision) + " of '" + name +
                   "' saved at " + version.savedAt + " is unreadable (" + reason +
                   "); kept aside, trying the previous one");
        // The result is not needed: if the mark cannot be written, as in a read-only save, the
        // next load simply judges this version again.
        MarkUnreadable(version.revision, reason);
    }
    Log::Error("SaveFile: no readable revision of '" + name + "' among " +
               std::to_string(versions.size()) + "; all are kept aside");
    return {LoadStatus::NothingReadable, std::nullopt};
}

bool SaveFile::MarkUnreadable(std::int64_t revision, const std::string& reason) {
    if (!_database->IsWritable()) {
        return false;
    }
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
        // The body still runs without a database, since it may do more than write.
        body();
        return;
    }
    _database->InTransaction([&] {
        // The body has no result to report, so its return alone asks for the commit.
        body();
        return true;
    });
}

bool SaveFile::Save(std::string_view id, std::string_view text, int formatVersion) {
    if (!_database->IsOpen()) {
        Log::Error("SaveFile: database not open, '" + std::string(id) + "' not saved");
        return false;
    }
    if (!_database->IsWritable()) {
        return false;  // a read-only save: said once when it was opened
    }
    const std::string savedAt = _clock->Now().ToIso8601();
    // The insert and the pruning share a transaction, so an old version goes only if the new one
    // is stored.
    bool saved = _database->InTransaction([&] {
        auto insert = _database->Prepare(
            "INSERT INTO documents(id, format_version, saved_at, body, checksum) "
            "VALUES(?1, ?2, ?3, ?4, ?5)");
        if (!insert) {
            return false;
        }
        insert.BindText(1, id);
        insert.BindInt(2, formatVersion);
        insert.BindText(3, savedAt);
        insert.BindText(4, text);
        // Must be computed from the same id, format version and text that are bound above, because
        // Load recomputes it from the stored columns.
        insert.BindInt(5, DocumentChecksum(id, formatVersion, text));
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
        // The new row is already in the table and counts towards the limit. With readable
        // revisions 2, 3, 5, 8 and 9 and a new 12, the five kept are 12, 9, 8, 5 and 3, and 2 is
        // deleted.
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
