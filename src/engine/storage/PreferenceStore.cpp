/*
 * Keeps typed settings in an SQLite table and mirrors them in a map in memory. Construction
 * creates the table and fills the map; after that the getters read only the map. A single set runs
 * through Write, which tries WriteRow and then updates the map through Cache, while SetStrings
 * does the same for several pairs with the row writes grouped in one transaction. When a row
 * cannot be written, the map is therefore ahead of the table until the store is next built.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/log/Log.h"
#include "engine/storage/Database.h"

namespace vc::engine {
namespace {

// The kind column says which alternative a row holds; it is the index in Value.
enum Kind : std::int64_t { kInt = 0, kFloat = 1, kString = 2 };

}  // namespace

// The table must exist before LoadCache selects from it. Only a pointer is kept, so the database
// has to outlive the store.
PreferenceStore::PreferenceStore(Database& database) : _database(&database) {
    CreateSchema();
    LoadCache();
}

void PreferenceStore::CreateSchema() {
    if (_database->IsOpen()) {
        // The value column declares no type, so SQLite applies no conversion and integers, reals
        // and text stay as they were bound.
        _database->Execute(
            "CREATE TABLE IF NOT EXISTS preferences("
            "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
    }
}

void PreferenceStore::LoadCache() {
    _cache.clear();
    // With no open database the store works from memory alone: getters give defaults until
    // something is set.
    if (!_database->IsOpen()) {
        Log::Error("PreferenceStore: database not open, settings will not be kept");
        return;
    }
    auto query = _database->Prepare("SELECT key, kind, value FROM preferences");
    while (query && query.Step() == Database::Statement::StepResult::Row) {
        std::string key = query.ColumnText(0);
        switch (query.ColumnInt(1)) {
            case kInt:
                _cache[key] = static_cast<std::int32_t>(query.ColumnInt(2));
                break;
            case kFloat:
                // The float was widened to a double when bound, which is exact, so narrowing it
                // here restores the same float.
                _cache[key] = static_cast<float>(query.ColumnDouble(2));
                break;
            case kString:
                _cache[key] = query.ColumnText(2);
                break;
            // The row stays in the table but HasKey reports false for it; a later set of the same
            // key replaces it.
            default:
                Log::Warning("PreferenceStore: unknown kind for key '" + key + "', ignored");
                break;
        }
    }
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    // The map's transparent comparator lets find take the string_view without building a
    // std::string.
    auto it = _cache.find(key);
    if (it != _cache.end()) {
        // A stored 0.5f asked for with GetInt(key, 3) fails this test and yields 3.
        if (const auto* v = std::get_if<std::int32_t>(&it->second)) {
            return *v;
        }
    }
    return defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = _cache.find(key);
    if (it != _cache.end()) {
        if (const auto* v = std::get_if<float>(&it->second)) {
            return *v;
        }
    }
    return defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _cache.find(key);
    if (it != _cache.end()) {
        if (const auto* v = std::get_if<std::string>(&it->second)) {
            return *v;
        }
    }
    return std::string(defaultValue);
}

// True for a value of any type, so it does not promise that a particular getter will find one.
bool PreferenceStore::HasKey(std::string_view key) const {
    return _cache.find(key) != _cache.end();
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

bool PreferenceStore::Write(std::string_view key, Value value) {
    // The row is written first because the value is moved into the cache afterwards.
    bool stored = WriteRow(key, value);
    if (!stored) {
        Log::Error("PreferenceStore: could not store '" + std::string(key) + "'");
    }
    Cache(key, std::move(value));
    return stored;
}

bool PreferenceStore::SetStrings(
    std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    bool stored = _database->IsOpen() && _database->InTransaction([&] {
        for (const auto& [key, value] : values) {
            if (!WriteRow(key, std::string(value))) {
                return false;
            }
        }
        return true;
    });
    if (!stored) {
        Log::Error("PreferenceStore: could not store " + std::to_string(values.size()) + " values");
    }
    // If a key appears twice in the list, the later pair wins here, just as its row replaces the
    // earlier one.
    for (const auto& [key, value] : values) {
        Cache(key, std::string(value));
    }
    return stored;
}

bool PreferenceStore::WriteRow(std::string_view key, const Value& value) {
    if (!_database->IsOpen()) {
        return false;
    }
    // Replacing the whole row also replaces its kind, so a key can change type on any write.
    auto query = _database->Prepare(
        "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)");
    if (!query) {
        return false;
    }
    query.BindText(1, key);
    // The variant index is what LoadCache compares with Kind. Reordering the alternatives of Value
    // would make rows already stored load as the wrong type.
    query.BindInt(2, static_cast<std::int64_t>(value.index()));
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        query.BindInt(3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        query.BindDouble(3, *f);
    } else {
        query.BindText(3, std::get<std::string>(value));
    }
    return query.Run();
}

void PreferenceStore::Cache(std::string_view key, Value value) {
    auto it = _cache.find(key);
    if (it != _cache.end()) {
        it->second = std::move(value);
    } else {
        _cache.emplace(std::string(key), std::move(value));
    }
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    // The key leaves memory before the table is touched, so it is gone for this run even if the
    // row cannot be deleted.
    if (auto it = _cache.find(key); it != _cache.end()) {
        _cache.erase(it);
    }
    // An empty Statement stands for a closed database, so that case and a failed Prepare share the
    // check below.
    auto query = _database->IsOpen() ? _database->Prepare("DELETE FROM preferences WHERE key = ?1")
                                     : Database::Statement{};
    if (!query) {
        Log::Error("PreferenceStore: could not delete '" + std::string(key) + "'");
        return false;
    }
    query.BindText(1, key);
    return query.Run();
}

}  // namespace vc::engine
