#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vc::engine {

class Database;

// Typed key-value settings and scalars. Reads come from a cache loaded at construction;
// every write goes straight to the database as its own transaction. A key holds one type:
// reading it as another type yields the default.
//
// Each row carries a checksum of its key, type and value, and the value it held before its
// last write. A row whose checksum fails falls back to that previous value; a row that fits
// neither is kept aside and, if its key was what got damaged, found again when its real key
// is read.
class PreferenceStore {
public:
    explicit PreferenceStore(Database& database);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The string under `key`; none when it is absent or holds another type.
    std::optional<std::string> FindString(std::string_view key) const;
    // The string the key held before its last write, when that is known and intact.
    std::optional<std::string> GetPreviousString(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    // False (logged) when the value could not be stored; the cache holds it either way, so
    // the running game stays consistent.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    // Replaces a stored value found to be bad without keeping it as the previous value.
    bool RepairString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    // Several strings that belong together, written in one transaction: after a crash either
    // all of them or none have their new values.
    bool SetStrings(std::initializer_list<std::pair<std::string_view, std::string_view>> values);
    bool SetStrings(const std::vector<std::pair<std::string_view, std::string_view>>& values);

    const Database& Storage() const { return *_database; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    struct Entry {
        Value value;
        std::optional<Value> previous;
    };
    // A row whose checksum fits neither its value nor its previous value under its own key.
    struct Orphan {
        std::string storedKey;
        std::optional<Value> value;
        std::int64_t checksum = 0;
        std::optional<Value> previous;
        std::int64_t previousChecksum = 0;
    };

    void CreateSchema();
    void LoadCache();
    void LoadRow(const std::string& key, std::optional<Value> value,
                 std::optional<std::int64_t> checksum, std::optional<Value> previous,
                 std::optional<std::int64_t> previousChecksum,
                 std::vector<std::pair<std::string, Entry>>& toSign);
    // Looks among the damaged rows for one whose checksum fits `key`; moves it back under it.
    const Entry* Find(std::string_view key) const;
    const Entry* Adopt(std::string_view key) const;
    bool Write(std::string_view key, Value value);
    bool WriteStrings(const std::pair<std::string_view, std::string_view>* begin,
                      const std::pair<std::string_view, std::string_view>* end);
    bool WriteRow(std::string_view key, const Value& value, bool keepPrevious) const;
    bool WriteEntry(std::string_view key, const Entry& entry) const;
    bool CanWrite() const;
    void Cache(std::string_view key, Value value, bool keepPrevious);

    Database* _database;
    mutable std::map<std::string, Entry, std::less<>> _cache;
    mutable std::vector<Orphan> _orphans;
};

}  // namespace vc::engine
