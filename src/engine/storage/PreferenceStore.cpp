/*
 * Keeps typed settings in the preferences table and in a memory cache. A written value is signed
 * with a checksum, and the value it replaced is kept beside it. Construction prepares the table
 * and loads the rows; one that fails its checksum falls back to the previous value or is kept as
 * an orphan. Reads go through Find, which uses the cache and, on a miss, tries to match an orphan
 * to the key. Writes go to the database first and then to the cache, which takes the new value
 * even when storing failed.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/log/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/InvariantNumber.h"
#include "engine/storage/RowChecksum.h"

namespace vc::engine {
namespace {

using StepResult = Database::Statement::StepResult;

// The kind column says which alternative a row holds; it is the index in Value.
enum Kind : std::int64_t { kInt = 0, kFloat = 1, kString = 2 };

// The text the checksum covers. A float is widened to double here just as it is when stored, so
// the text is the same after a round trip through the database.
template <typename V>
std::string ValueText(const V& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        return std::to_string(*i);
    }
    if (const auto* f = std::get_if<float>(&value)) {
        return InvariantNumber::ToText(static_cast<double>(*f));
    }
    return std::get<std::string>(value);
}

// Key, kind and value are all covered: the float 0.5 under "volume" is signed as "volume", "1",
// "0.5". The kind tells the integer 5 from the string "5", and the key makes a row fail when its
// key was altered.
template <typename V>
std::int64_t Checksum(std::string_view key, const V& value) {
    return RowChecksum({key, std::to_string(value.index()), ValueText(value)});
}

// Rebuilds a value from its kind and value columns. A null or unknown kind gives nullopt, which
// LoadRow treats as no value.
template <typename V>
std::optional<V> ReadValue(const Database::Statement& query, int kindColumn, int valueColumn) {
    if (query.ColumnIsNull(kindColumn)) {
        return std::nullopt;
    }
    switch (query.ColumnInt(kindColumn)) {
        case kInt:
            return V{static_cast<std::int32_t>(query.ColumnInt(valueColumn))};
        case kFloat:
            return V{static_cast<float>(query.ColumnDouble(valueColumn))};
        case kString:
            return V{query.ColumnText(valueColumn)};
        default:
            return std::nullopt;
    }
}

// Keeps a null checksum apart from a stored 0, since LoadRow takes a value without a checksum as
// unsigned, not as damaged.
std::optional<std::int64_t> ReadChecksum(const Database::Statement& query, int column) {
    if (query.ColumnIsNull(column)) {
        return std::nullopt;
    }
    return query.ColumnInt(column);
}

template <typename V>
void BindValue(Database::Statement& query, int index, const V& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        query.BindInt(index, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        query.BindDouble(index, *f);
    } else {
        query.BindText(index, std::get<std::string>(value));
    }
}

}  // namespace

// The schema comes first because LoadCache selects columns that CreateSchema may have to add. Only
// a pointer to the database is held, so it must outlive the store.
PreferenceStore::PreferenceStore(Database& database) : _database(&database) {
    CreateSchema();
    LoadCache();
}

bool PreferenceStore::CanWrite() const {
    return _database->IsOpen() && _database->IsWritable();
}

void PreferenceStore::CreateSchema() {
    if (!CanWrite()) {
        return;
    }
    _database->Execute(
        "CREATE TABLE IF NOT EXISTS preferences("
        "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, checksum INTEGER, "
        "previous_kind INTEGER, previous_value, previous_checksum INTEGER) WITHOUT ROWID");
    // A save from before rows were signed: add the columns; its rows are signed on load.
    bool signedRows = false;
    auto columns = _database->Prepare("SELECT name FROM pragma_table_info('preferences')");
    while (columns && columns.Step() == StepResult::Row) {
        signedRows = signedRows || columns.ColumnText(0) == "checksum";
    }
    // Releases the statement so that no read is open on the table when ALTER changes it.
    columns = {};
    if (!signedRows) {
        _database->Execute(
            "ALTER TABLE preferences ADD COLUMN checksum INTEGER;"
            "ALTER TABLE preferences ADD COLUMN previous_kind INTEGER;"
            "ALTER TABLE preferences ADD COLUMN previous_value;"
            "ALTER TABLE preferences ADD COLUMN previous_checksum INTEGER;");
    }
}

void PreferenceStore::LoadCache() {
    _cache.clear();
    _orphans.clear();
    if (!_database->IsOpen()) {
        Log::Error("PreferenceStore: database not open, settings will not be kept");
        return;
    }
    if (!_database->IsWritable()) {
        Log::Warning("PreferenceStore: the save is read-only, changed settings will not be kept");
    }
    std::vector<std::pair<std::string, Entry>> toSign;
    auto query = _database->Prepare(
        "SELECT key, kind, value, checksum, previous_kind, previous_value, previous_checksum "
        "FROM preferences");
    if (!query) {
        // A read-only save from before rows were signed.
        query =
            _database->Prepare("SELECT key, kind, value, NULL, NULL, NULL, NULL FROM preferences");
    }
    while (query && query.Step() == StepResult::Row) {
        // LoadRow only collects the rows to rewrite in toSign; they are written after the scan, so
        // that the table does not change under the running SELECT.
        LoadRow(query.ColumnText(0), ReadValue<Value>(query, 1, 2), ReadChecksum(query, 3),
                ReadValue<Value>(query, 4, 5), ReadChecksum(query, 6), toSign);
    }
    query = {};
    if (toSign.empty() || !CanWrite()) {
        return;
    }
    // The rows are signed in one transaction. After a failure the cache still holds their values,
    // and the rows in the file are as they were for the next load.
    bool stored = _database->InTransaction([&] {
        for (const auto& [key, entry] : toSign) {
            if (!WriteEntry(key, entry)) {
                return false;
            }
        }
        return true;
    });
    Log::Info("PreferenceStore: signed " + std::to_string(toSign.size()) + " rows" +
              (stored ? "" : " in memory only (could not store them)"));
}

// Sorts one row into the cache or the orphans by trying in turn an unsigned value, a value that
// matches its checksum and a previous value that matches its own; what is left becomes an orphan.
void PreferenceStore::LoadRow(const std::string& key, std::optional<Value> value,
                              std::optional<std::int64_t> checksum, std::optional<Value> previous,
                              std::optional<std::int64_t> previousChecksum,
                              std::vector<std::pair<std::string, Entry>>& toSign) {
    const bool previousGood =
        previous && previousChecksum && Checksum(key, *previous) == *previousChecksum;
    if (!checksum && value) {
        // Written before rows were signed (or by an older build): trusted as it is.
        Entry entry{*value, std::nullopt};
        toSign.emplace_back(key, entry);
        _cache.emplace(key, std::move(entry));
        return;
    }
    if (value && checksum && Checksum(key, *value) == *checksum) {
        _cache.emplace(key, Entry{std::move(*value), previousGood ? previous : std::nullopt});
        return;
    }
    if (previousGood) {
        Log::Error("PreferenceStore: the value of '" + key +
                   "' is damaged; using the value it held before its last write");
        // The good previous value takes both places: with "Bod" damaged and "Bob" before it, the
        // entry holds "Bob" twice. Through toSign it then replaces the damaged row in the file.
        Entry entry{*previous, previous};
        toSign.emplace_back(key, entry);
        _cache.emplace(key, std::move(entry));
        return;
    }
    Log::Error("PreferenceStore: the row stored as '" + key +
               "' is damaged (checksum mismatch); kept aside, its key may have been changed");
    // The row stays in the table until Adopt matches it to a key, or a write or delete uses its
    // stored key.
    _orphans.push_back({key, std::move(value), checksum.value_or(0), std::move(previous),
                        previousChecksum.value_or(0)});
}

// The result points into _cache, so use it before the next write or delete. Orphans are tried only
// when the key is not cached.
const PreferenceStore::Entry* PreferenceStore::Find(std::string_view key) const {
    auto it = _cache.find(key);
    if (it != _cache.end()) {
        return &it->second;
    }
    return _orphans.empty() ? nullptr : Adopt(key);
}

// Recovers a row whose key was damaged but whose value was not. The checksum covers the key, so
// testing an orphan with the requested key shows whether the row was signed for it: a row stored
// as "volumf" fits again when "volume" is asked for. Each version is tested against its own
// checksum, and a fitting current value wins over the previous one.
const PreferenceStore::Entry* PreferenceStore::Adopt(std::string_view key) const {
    for (auto it = _orphans.begin(); it != _orphans.end(); ++it) {
        const bool valueFits = it->value && Checksum(key, *it->value) == it->checksum;
        const bool previousFits =
            it->previous && Checksum(key, *it->previous) == it->previousChecksum;
        if (!valueFits && !previousFits) {
            continue;
        }
        Entry entry{valueFits ? *it->value : *it->previous,
                    previousFits ? it->previous : std::nullopt};
        Log::Warning("PreferenceStore: found '" + std::string(key) +
                     "' again in the damaged row stored as '" + it->storedKey + "'");
        if (CanWrite()) {
            const std::string storedKey = it->storedKey;
            // The row under the wrong key is removed and written under the right one in one
            // transaction, so a failure in between leaves the old row to be found at the next
            // load.
            _database->InTransaction([&] {
                auto remove = _database->Prepare("DELETE FROM preferences WHERE key = ?1");
                if (!remove) {
                    return false;
                }
                remove.BindText(1, storedKey);
                return remove.Run() && WriteEntry(key, entry);
            });
        }
        _orphans.erase(it);
        return &_cache.emplace(std::string(key), std::move(entry)).first->second;
    }
    return nullptr;
}

// Kinds are not converted: for a value stored by SetFloat, GetInt gives the default.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    if (const Entry* e = Find(key)) {
        if (const auto* v = std::get_if<std::int32_t>(&e->value)) {
            return *v;
        }
    }
    return defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    if (const Entry* e = Find(key)) {
        if (const auto* v = std::get_if<float>(&e->value)) {
            return *v;
        }
    }
    return defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return FindString(key).value_or(std::string(defaultValue));
}

// Tells a key that is missing or of another kind from one that holds an empty string.
std::optional<std::string> PreferenceStore::FindString(std::string_view key) const {
    if (const Entry* e = Find(key)) {
        if (const auto* v = std::get_if<std::string>(&e->value)) {
            return *v;
        }
    }
    return std::nullopt;
}

std::optional<std::string> PreferenceStore::GetPreviousString(std::string_view key) const {
    if (const Entry* e = Find(key); e != nullptr && e->previous) {
        if (const auto* v = std::get_if<std::string>(&*e->previous)) {
            return *v;
        }
    }
    return std::nullopt;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
    return Write(key, static_cast<std::int32_t>(value));
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    return Write(key, value);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, std::string(value));
}

// Replaces a string without making the old one the previous value, so the version before it stays
// available through GetPreviousString. The cache is changed even when nothing could be stored.
bool PreferenceStore::RepairString(std::string_view key, std::string_view value) {
    const bool stored = CanWrite() && WriteRow(key, std::string(value), false);
    Cache(key, std::string(value), false);
    return stored;
}

// The result tells whether the value reached the database; the cache takes it either way, so the
// rest of the run reads the new value. With 5 stored and 3 before it, writing 7 leaves 7 with 5 as
// its previous value.
bool PreferenceStore::Write(std::string_view key, Value value) {
    if (!CanWrite()) {
        Cache(key, std::move(value), true);
        return false;
    }
    // Only a value that was read intact becomes the previous value.
    const bool keepPrevious = _cache.find(key) != _cache.end();
    bool stored = WriteRow(key, value, keepPrevious);
    if (!stored) {
        Log::Error("PreferenceStore: could not store '" + std::string(key) + "'");
    }
    Cache(key, std::move(value), keepPrevious);
    return stored;
}

bool PreferenceStore::SetStrings(
    std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    return WriteStrings(values.begin(), values.end());
}

bool PreferenceStore::SetStrings(
    const std::vector<std::pair<std::string_view, std::string_view>>& values) {
    return WriteStrings(values.data(), values.data() + values.size());
}

// Stores the pairs together or not at all: the first failed row makes the body return false, which
// rolls the transaction back. The cache takes every pair in either case.
bool PreferenceStore::WriteStrings(const std::pair<std::string_view, std::string_view>* begin,
                                   const std::pair<std::string_view, std::string_view>* end) {
    bool stored = CanWrite() && _database->InTransaction([&] {
        for (auto* it = begin; it != end; ++it) {
            if (!WriteRow(it->first, std::string(it->second),
                          _cache.find(it->first) != _cache.end())) {
                return false;
            }
        }
        return true;
    });
    // A save that cannot be written gets no message here, as LoadCache already reported it.
    if (!stored && CanWrite()) {
        Log::Error("PreferenceStore: could not store " + std::to_string(end - begin) + " values");
    }
    for (auto* it = begin; it != end; ++it) {
        Cache(it->first, std::string(it->second), true);
    }
    return stored;
}

bool PreferenceStore::WriteRow(std::string_view key, const Value& value, bool keepPrevious) const {
    // The value being replaced becomes the previous one in the same statement.
    auto query = _database->Prepare(
        keepPrevious
            ? "INSERT INTO preferences(key, kind, value, checksum) VALUES(?1, ?2, ?3, ?4) "
              "ON CONFLICT(key) DO UPDATE SET previous_kind = kind, previous_value = value, "
              "previous_checksum = checksum, kind = excluded.kind, value = excluded.value, "
              "checksum = excluded.checksum"
            : "INSERT INTO preferences(key, kind, value, checksum) VALUES(?1, ?2, ?3, ?4) "
              "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value, "
              "checksum = excluded.checksum");
    if (!query) {
        return false;
    }
    // Both SQL texts number their parameters alike. In the update the right-hand sides read the
    // row as it was, so previous_value gets the old value although value is assigned in the same
    // statement. Without keepPrevious the previous columns are left alone.
    query.BindText(1, key);
    query.BindInt(2, static_cast<std::int64_t>(value.index()));
    BindValue(query, 3, value);
    query.BindInt(4, Checksum(key, value));
    return query.Run();
}

// Writes an entry with its own previous value, unlike WriteRow, which takes that from the table.
// It serves signing and adopting, where the row in the table is unsigned, damaged or under another
// key, so the checksums are computed anew for `key`.
bool PreferenceStore::WriteEntry(std::string_view key, const Entry& entry) const {
    auto query = _database->Prepare(
        "INSERT OR REPLACE INTO preferences(key, kind, value, checksum, previous_kind, "
        "previous_value, previous_checksum) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    if (!query) {
        return false;
    }
    query.BindText(1, key);
    query.BindInt(2, static_cast<std::int64_t>(entry.value.index()));
    BindValue(query, 3, entry.value);
    query.BindInt(4, Checksum(key, entry.value));
    if (entry.previous) {
        query.BindInt(5, static_cast<std::int64_t>(entry.previous->index()));
        BindValue(query, 6, *entry.previous);
        query.BindInt(7, Checksum(key, *entry.previous));
    }
    return query.Run();
}

void PreferenceStore::Cache(std::string_view key, Value value, bool keepPrevious) {
    // A damaged row under this key is replaced by the write.
    std::erase_if(_orphans, [key](const Orphan& o) { return o.storedKey == key; });
    auto it = _cache.find(key);
    if (it == _cache.end()) {
        _cache.emplace(std::string(key), Entry{std::move(value), std::nullopt});
        return;
    }
    // The old value must move before the new one is assigned. Without keepPrevious the earlier
    // previous value stays, as it does in the row.
    if (keepPrevious) {
        it->second.previous = std::move(it->second.value);
    }
    it->second.value = std::move(value);
}

// Drops the key from the cache first, even when the save cannot be written; false then means that
// the row may still be in the file. Deleting a key that has no row succeeds.
bool PreferenceStore::DeleteKey(std::string_view key) {
    if (auto it = _cache.find(key); it != _cache.end()) {
        _cache.erase(it);
    }
    std::erase_if(_orphans, [key](const Orphan& o) { return o.storedKey == key; });
    if (!CanWrite()) {
        return false;
    }
    auto query = _database->Prepare("DELETE FROM preferences WHERE key = ?1");
    if (!query) {
        Log::Error("PreferenceStore: could not delete '" + std::string(key) + "'");
        return false;
    }
    query.BindText(1, key);
    return query.Run();
}

}  // namespace vc::engine
