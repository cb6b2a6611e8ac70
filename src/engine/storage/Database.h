#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/time/WallTime.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vc::engine {

// The game's one SQLite file, save.db, in the data directory. WAL journal: a write is
// either wholly in the file or not at all, even when the process is killed mid-write.
// An unreadable file found at open is moved aside, never overwritten.
class Database {
public:
    static constexpr std::string_view kFileName = "save.db";

    // A cached prepared statement, reset when the handle goes out of scope.
    class Statement {
    public:
        enum class StepResult { Row, Done, Error };

        Statement() = default;
        Statement(Statement&& other) noexcept;
        Statement& operator=(Statement&& other) noexcept;
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        ~Statement();

        explicit operator bool() const { return _stmt != nullptr; }

        // Parameters are numbered from 1.
        void BindInt(int index, std::int64_t value);
        void BindDouble(int index, double value);
        void BindText(int index, std::string_view value);
        void BindNull(int index);

        StepResult Step();
        // Runs a statement that returns no rows; false (logged) on failure.
        bool Run();

        // Columns are numbered from 0.
        bool ColumnIsNull(int column) const;
        bool ColumnIsInteger(int column) const;
        bool ColumnIsFloat(int column) const;
        std::int64_t ColumnInt(int column) const;
        double ColumnDouble(int column) const;
        std::string ColumnText(int column) const;

    private:
        friend class Database;
        Statement(Database* db, sqlite3_stmt* stmt, bool* inUse)
            : _db(db), _stmt(stmt), _inUse(inUse) {}
        void Release();

        Database* _db = nullptr;
        sqlite3_stmt* _stmt = nullptr;
        bool* _inUse = nullptr;  // the cache entry's flag; null: not cached, finalized on release
    };

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens or creates save.db in `dataDirectory` (created if missing). A file that is not a
    // readable database is moved to save.db.corrupt-YYYYMMDD-HHMMSS (local time of `now`), with
    // its -wal and -shm, and a fresh database is started. False when the file cannot be opened
    // for another reason (permissions, disk); nothing is moved then.
    bool Open(const std::filesystem::path& dataDirectory, const WallTime& now);
    void Close();
    bool IsOpen() const { return _db != nullptr; }

    const std::filesystem::path& FilePath() const { return _path; }
    // Where the last Open moved an unreadable file; empty when it did not.
    const std::filesystem::path& MovedAsidePath() const { return _movedAside; }

    // Prepared once per SQL text and kept for the life of the connection. An empty handle
    // (logged) when the database is closed or the SQL is invalid. Handles must not outlive
    // Close.
    Statement Prepare(std::string_view sql);
    // Runs one or more statements without results (schema, pragmas).
    bool Execute(std::string_view sql);
    // Runs `body` in one transaction: committed when it returns true, rolled back otherwise.
    bool InTransaction(const std::function<bool()>& body);

private:
    enum class OpenResult { Ok, Unreadable, Failed };
    struct CachedStatement {
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
    };

    OpenResult TryOpen(std::string& reason);
    // `walCopy`: the -wal as it was before SQLite touched it, moved aside instead of the -wal.
    bool MoveAside(const WallTime& now, const std::string& reason,
                   const std::filesystem::path* walCopy);
    void LogSqliteError(std::string_view what) const;
    void FinalizeAll();

    sqlite3* _db = nullptr;
    std::filesystem::path _path;
    std::filesystem::path _movedAside;
    std::unordered_map<std::string, CachedStatement> _statements;
};

}  // namespace vc::engine
