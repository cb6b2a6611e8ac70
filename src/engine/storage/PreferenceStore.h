#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vc::engine {

class Database;

// Typed key-value settings and scalars. Reads come from a cache loaded at construction;
// every write goes straight to the database as its own transaction. A key holds one type:
// reading it as another type yields the default.
class PreferenceStore {
public:
    explicit PreferenceStore(Database& database);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    // False (logged) when the value could not be stored; the cache holds it either way, so
    // the running game stays consistent.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    // Several strings that belong together, written in one transaction: after a crash either
    // all of them or none have their new values.
    bool SetStrings(std::initializer_list<std::pair<std::string_view, std::string_view>> values);

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    void CreateSchema();
    void LoadCache();
    bool Write(std::string_view key, Value value);
    bool WriteRow(std::string_view key, const Value& value);
    void Cache(std::string_view key, Value value);

    Database* _database;
    std::map<std::string, Value, std::less<>> _cache;
};

}  // namespace vc::engine
