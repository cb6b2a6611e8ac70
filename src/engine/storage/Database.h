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
// A damaged file found at open is kept aside byte for byte and what can be read of it is
// carried into a fresh one; it is never overwritten.
class Database {
public:
    static constexpr std::string_view kFileName = "save.db";

    enum class Mode {
        Closed,
        ReadWrite,
        ReadOnly,  // the save is read but nothing is written: the folder or file is read-only
        Memory,    // no save file at all: nothing outlives the run
    };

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

    // Opens or creates save.db in `dataDirectory` (created if missing). A file that fails the
    // integrity check is copied to save.db.corrupt-YYYYMMDD-HHMMSS (local time of `now`), with
    // its -wal, and replaced by a database holding every row that could be read from it. A
    // save.db that is not a regular file is moved there and a fresh database is started. A
    // save in a folder that cannot be written is opened read-only. False when no save can be
    // opened or made there; nothing is moved then.
    bool Open(const std::filesystem::path& dataDirectory, const WallTime& now);
    // A database that lives in memory only, for when there is no folder to keep a save in.
    bool OpenInMemory();
    void Close();
    bool IsOpen() const { return _db != nullptr; }
    Mode StorageMode() const { return _mode; }
    bool IsWritable() const { return _mode == Mode::ReadWrite || _mode == Mode::Memory; }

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
    OpenResult TryOpenReadOnly(std::string& reason);
    OpenResult OpenAndCheck(const std::string& name, int flags, std::string& reason);
    bool OpenWritable(const WallTime& now);
    bool OpenReadOnly();
    // Moves away a save.db, -wal or -shm that is not a regular file (a FIFO would block the
    // open for ever); false when one is there and cannot be moved.
    bool MoveAsideOddFiles(const WallTime& now);
    std::filesystem::path AsidePath(const std::filesystem::path& file, const WallTime& now) const;
    // Keeps the damaged file aside and puts what can be read of it in its place. `walCopy`: the
    // -wal as it was before SQLite touched it, kept aside instead of the -wal.
    bool SalvageDamaged(const WallTime& now, const std::string& reason,
                        const std::filesystem::path* walCopy);
    void LogSqliteError(std::string_view what) const;
    void FinalizeAll();

    sqlite3* _db = nullptr;
    Mode _mode = Mode::Closed;
    std::filesystem::path _path;
    std::filesystem::path _movedAside;
    std::unordered_map<std::string, CachedStatement> _statements;
};

}  // namespace vc::engine
