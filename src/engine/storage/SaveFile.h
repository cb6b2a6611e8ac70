#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vc::engine {

class Clock;
class Database;

// One stored version of a document.
struct StoredDocument {
    std::int64_t revision = 0;  // grows with every save, across all documents
    int formatVersion = 0;
    std::string savedAt;  // ISO 8601 with offset
    std::string text;
    std::string unreadableReason;          // empty unless a load rejected this version
    std::optional<std::int64_t> checksum;  // none for a version stored before versions were signed
};

// Documents by identifier over the documents table. Every Save appends a version; the newest
// kKeptVersions readable versions are kept. A version a load finds unreadable is marked and
// kept for inspection, never deleted, and the load falls back to the newest readable one.
class SaveFile {
public:
    static constexpr int kKeptVersions = 5;

    // Returns true when the caller can use the document; otherwise sets `reason`.
    using Validator = std::function<bool(const StoredDocument& document, std::string& reason)>;

    enum class LoadStatus {
        Loaded,           // the newest version
        Recovered,        // a newer version was unreadable; an earlier one was loaded
        NotFound,         // no version was ever stored: a genuine first run
        NothingReadable,  // versions exist but none is readable (all are kept)
    };
    struct LoadResult {
        LoadStatus status = LoadStatus::NotFound;
        std::optional<StoredDocument> document;
    };

    SaveFile(Database& database, const Clock& clock);

    bool Exists(std::string_view id) const;
    LoadResult Load(std::string_view id, const Validator& accept);
    // False (logged) when the version could not be stored; the previous versions stay.
    bool Save(std::string_view id, std::string_view text, int formatVersion);

    // Runs `body` as one write: every save and preference write it makes reaches the file
    // together or not at all. Runs `body` alone when the database is closed.
    void InOneTransaction(const std::function<void()>& body);

    // Every stored version, newest first, including the unreadable ones (diagnostics, tests).
    std::vector<StoredDocument> Versions(std::string_view id) const;

private:
    void CreateSchema();
    void SignOlderVersions();
    bool MarkUnreadable(std::int64_t revision, const std::string& reason);

    Database* _database;
    const Clock* _clock;
};

}  // namespace vc::engine
