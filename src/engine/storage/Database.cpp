/*
 * Keeps one SQLite database open, hands out prepared statements for it and runs transactions. Open
 * moves odd files out of the way and picks the writable or the read-only route; both go through
 * OpenAndCheck, which leaves _db set only when the integrity check passed. On the writable route
 * an unreadable file goes to SalvageDamaged, and the open is then tried once more. Prepare caches
 * statements by SQL text in _statements and lends each to one Statement at a time through an inUse
 * flag. Borrowed Statements must be released before Close, which finalizes the cache.
 */
#include "engine/storage/Database.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/DatabaseSalvage.h"

namespace vc::engine {
namespace {

// The low byte is the primary code and higher bits add detail: 267 & 0xff is 11, SQLITE_CORRUPT.
// Locks, I/O errors and lack of memory return false, so a file that is merely busy is not sent to
// salvage.
bool IsUnreadableCode(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

// Local time, zero-padded from year down to second, so names sort by time. Two calls in the same
// second give the same text; AsidePath deals with that.
std::string Timestamp(const WallTime& now) {
    WallTime::Fields f = now.Local();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", f.year, f.month, f.day, f.hour,
                  f.minute, f.second);
    return buf;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    // Appends to the file name itself, where the / operator would add a path component: a.db
    // becomes a.db-wal.
    result += suffix;
    return result;
}

}  // namespace

// ---- Statement ----------------------------------------------------------------------------

Database::Statement::Statement(Statement&& other) noexcept
    : _db(other._db), _stmt(other._stmt), _inUse(other._inUse) {
    // The source is left empty, so its destructor neither frees the handle nor clears the flag
    // that now belong to this object.
    other._db = nullptr;
    other._stmt = nullptr;
    other._inUse = nullptr;
}

Database::Statement& Database::Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // Gives back the statement held so far; without this a cached one would stay marked in use
        // and a private one would leak.
        Release();
        _db = other._db;
        _stmt = other._stmt;
        _inUse = other._inUse;
        other._db = nullptr;
        other._stmt = nullptr;
        other._inUse = nullptr;
    }
    return *this;
}

Database::Statement::~Statement() {
    Release();
}

// A non-null _inUse means the handle belongs to the cache and is only returned to it; a null one
// means this object owns the handle and finalizes it.
void Database::Statement::Release() {
    if (_stmt == nullptr) {
        return;
    }
    if (_inUse != nullptr) {
        sqlite3_reset(_stmt);
        // A reset keeps the bound values. Without this, the next borrower that skips a parameter
        // would run with the previous caller's value.
        sqlite3_clear_bindings(_stmt);
        *_inUse = false;
    } else {
        sqlite3_finalize(_stmt);
    }
    _stmt = nullptr;
    _db = nullptr;
    _inUse = nullptr;
}

// SQLite numbers parameters from 1, here and in the other Bind methods, while the Column methods
// count from 0.
void Database::Statement::BindInt(int index, std::int64_t value) {
    sqlite3_bind_int64(_stmt, index, value);
}

void Database::Statement::BindDouble(int index, double value) {
    sqlite3_bind_double(_stmt, index, value);
}

void Database::Statement::BindText(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not live until Step. The
    // length is passed, so no terminating NUL is needed. A view whose data pointer is null binds
    // NULL, not empty text.
    sqlite3_bind_text(_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

void Database::Statement::BindNull(int index) {
    sqlite3_bind_null(_stmt, index);
}

Database::Statement::StepResult Database::Statement::Step() {
    // Prepare returns an empty statement when it fails, so that failure also surfaces here as
    // Error.
    if (_stmt == nullptr) {
        return StepResult::Error;
    }
    int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) {
        return StepResult::Row;
    }
    if (rc == SQLITE_DONE) {
        return StepResult::Done;
    }
    _db->LogSqliteError(sqlite3_sql(_stmt));
    return StepResult::Error;
}

// Steps to the end and drops any rows, so SQL that returns some still runs in full. True only when
// SQLite reports it is done.
bool Database::Statement::Run() {
    StepResult result = Step();
    while (result == StepResult::Row) {
        result = Step();
    }
    return result == StepResult::Done;
}

// Ask for the type before reading the value: a Column read may convert the value in place, after
// which SQLite leaves the reported type undefined.
bool Database::Statement::ColumnIsNull(int column) const {
    return sqlite3_column_type(_stmt, column) == SQLITE_NULL;
}

bool Database::Statement::ColumnIsInteger(int column) const {
    return sqlite3_column_type(_stmt, column) == SQLITE_INTEGER;
}

bool Database::Statement::ColumnIsFloat(int column) const {
    return sqlite3_column_type(_stmt, column) == SQLITE_FLOAT;
}

std::int64_t Database::Statement::ColumnInt(int column) const {
    // NULL reads as 0 here and in ColumnDouble; ColumnIsNull tells it from a stored 0.
    return sqlite3_column_int64(_stmt, column);
}

double Database::Statement::ColumnDouble(int column) const {
    return sqlite3_column_double(_stmt, column);
}

std::string Database::Statement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
    if (text == nullptr) {
        return {};
    }
    // The byte count is taken after the text call, which may convert the value and change its
    // length. Using it keeps any NUL characters inside the text.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_stmt, column)));
}

// ---- Database -----------------------------------------------------------------------------

Database::Database() = default;

Database::~Database() {
    Close();
}

bool Database::Open(const std::filesystem::path& dataDirectory, const WallTime& now) {
    Close();
    _movedAside.clear();
    std::error_code ec;
    std::filesystem::create_directories(dataDirectory, ec);
    // Judged by the outcome, because a folder that was already there is as good as a new one.
    if (!std::filesystem::is_directory(dataDirectory, ec)) {
        Log::Error("Database: cannot create the data directory '" + dataDirectory.string() + "'");
        return false;
    }
    _path = dataDirectory / kFileName;
    // Write access to the folder matters even for a writable file, since SQLite creates the -wal
    // and -shm beside it.
    const bool folderWritable = ::access(dataDirectory.c_str(), W_OK | X_OK) == 0;
    if (folderWritable && !MoveAsideOddFiles(now)) {
        return false;
    }
    const bool exists = std::filesystem::exists(_path, ec);
    if (folderWritable && (!exists || ::access(_path.c_str(), W_OK) == 0)) {
        return OpenWritable(now);
    }
    if (!exists) {
        Log::Error("Database: the data directory '" + dataDirectory.string() +
                   "' cannot be written, no save can be made there");
        return false;
    }
    return OpenReadOnly();
}

bool Database::OpenInMemory() {
    Close();
    _movedAside.clear();
    _path.clear();
    if (sqlite3_open_v2(":memory:", &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        Log::Error("Database: cannot open a database in memory");
        // SQLite can hand back a connection even when opening fails, and it still has to be
        // closed.
        sqlite3_close_v2(_db);
        _db = nullptr;
        return false;
    }
    sqlite3_extended_result_codes(_db, 1);
    _mode = Mode::Memory;
    return true;
}

bool Database::OpenWritable(const WallTime& now) {
    // SQLite may reset or delete the -wal while it opens a damaged file; keep its bytes until
    // the file has passed the check. A -wal exists at open only after a crash.
    std::error_code ec;
    const std::filesystem::path wal = WithSuffix(_path, "-wal");
    const std::filesystem::path walCopy = WithSuffix(_path, "-wal.before-open");
    // A copy left by an earlier run would make copy_file fail, as it does not overwrite by
    // default.
    std::filesystem::remove(walCopy, ec);
    bool walCopied = false;
    if (std::filesystem::exists(wal, ec)) {
        walCopied = std::filesystem::copy_file(wal, walCopy, ec) && !ec;
    }

    std::string reason;
    OpenResult result = TryOpen(reason);
    // Only unreadable content leads to salvage. A Failed result, such as a lock held elsewhere,
    // leaves the file where it is.
    if (result == OpenResult::Unreadable) {
        if (!SalvageDamaged(now, reason, walCopied ? &walCopy : nullptr)) {
            std::filesystem::remove(walCopy, ec);
            return false;
        }
        // Opens the rebuilt file or, if nothing was saved, creates a new one. There is no third
        // attempt.
        result = TryOpen(reason);
    }
    std::filesystem::remove(walCopy, ec);
    if (result != OpenResult::Ok) {
        Log::Error("Database: cannot open '" + _path.string() + "': " + reason);
        return false;
    }
    _mode = Mode::ReadWrite;
    return true;
}

bool Database::OpenReadOnly() {
    std::string reason;
    if (TryOpenReadOnly(reason) != OpenResult::Ok) {
        Log::Error("Database: '" + _path.string() + "' is read-only and cannot be read (" + reason +
                   "); it is left as it is");
        return false;
    }
    _mode = Mode::ReadOnly;
    Log::Error("Database: '" + _path.string() +
               "' cannot be written; it is read as it is and nothing played now will be kept");
    return true;
}

std::filesystem::path Database::AsidePath(const std::filesystem::path& file,
                                          const WallTime& now) const {
    std::filesystem::path aside = WithSuffix(file, ".corrupt-" + Timestamp(now));
    std::error_code ec;
    // The first file in a given second has no number, the next ends in -2, then -3. symlink_status
    // makes a dangling link count as a taken name too.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
        aside = WithSuffix(file, ".corrupt-" + Timestamp(now) + "-" + std::to_string(n));
    }
    return aside;
}

bool Database::MoveAsideOddFiles(const WallTime& now) {
    namespace fs = std::filesystem;
    for (std::string_view suffix : {"", "-wal", "-shm"}) {
        const fs::path file = WithSuffix(_path, suffix);
        std::error_code ec;
        // Looks at the link itself, so a dangling one is still seen; following it would report
        // that nothing is there.
        const fs::file_status own = fs::symlink_status(file, ec);
        if (!fs::exists(own)) {
            continue;
        }
        // A link to a regular file is fine; a dangling one or one to anything else is not.
        if (fs::is_regular_file(own) || fs::is_regular_file(fs::status(file, ec))) {
            continue;
        }
        const fs::path aside = AsidePath(file, now);
        fs::rename(file, aside, ec);
        if (ec) {
            Log::Error("Database: '" + file.string() + "' is not a regular file and could not be " +
                       "moved to '" + aside.string() + "': " + ec.message());
            return false;
        }
        // Only a move of the database itself is recorded in _movedAside; without a side file the
        // save is still in use.
        if (suffix.empty()) {
            _movedAside = aside;
            Log::Error("Database: '" + file.string() + "' is not a regular file; moved it to '" +
                       aside.string() + "' and started a fresh database");
        } else {
            Log::Error("Database: '" + file.string() + "' is not a regular file; moved it to '" +
                       aside.string() + "'; the save is read without it");
        }
    }
    return true;
}

Database::OpenResult Database::TryOpen(std::string& reason) {
    // A file without the SQLite header is refused before SQLite opens it, so that its -wal is
    // kept aside as it was rather than reset by recovery.
    std::error_code ec;
    // An empty file is let through, because SQLite treats it as a new database.
    if (std::filesystem::exists(_path, ec) && std::filesystem::file_size(_path, ec) > 0) {
        static constexpr char kHeader[] = "SQLite format 3";  // with its terminating NUL
        char header[sizeof kHeader] = {};
        // If the file cannot be opened here, the check is skipped and SQLite's own open supplies
        // the reason.
        if (std::FILE* file = std::fopen(_path.c_str(), "rb")) {
            std::size_t read = std::fread(header, 1, sizeof header, file);
            std::fclose(file);
            if (read < sizeof header || std::memcmp(header, kHeader, sizeof header) != 0) {
                reason = "no SQLite header";
                return OpenResult::Unreadable;
            }
        }
    }
    OpenResult result =
        OpenAndCheck(_path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, reason);
    if (result != OpenResult::Ok) {
        return result;
    }
    // WAL keeps every commit atomic across a killed process. NORMAL syncs at checkpoints
    // only: a power cut may drop the last commits but never tears one.
    char* error = nullptr;
    int rc = sqlite3_exec(_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr,
                          nullptr, &error);
    if (rc != SQLITE_OK) {
        // The message is copied into reason before SQLite's buffer is freed.
        reason = error != nullptr ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        sqlite3_close_v2(_db);
        _db = nullptr;
        return IsUnreadableCode(rc) ? OpenResult::Unreadable : OpenResult::Failed;
    }
    return OpenResult::Ok;
}

Database::OpenResult Database::TryOpenReadOnly(std::string& reason) {
    // Percent-encode the path for the URI.
    std::string uri = "file:";
    // Unsigned, so that a byte above 127 is valid for isalnum and prints as two hex digits. A
    // space becomes %20, and a question mark %3F, which would otherwise start the URI's query.
    for (unsigned char c : _path.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            uri += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            uri += buf;
        }
    }
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    OpenResult result = OpenAndCheck(uri + "?mode=ro", flags, reason);
    if (result == OpenResult::Ok) {
        return result;
    }
    // A WAL save needs its -shm; when it cannot be made, read the file alone.
    result = OpenAndCheck(uri + "?immutable=1", flags, reason);
    std::error_code ec;
    const std::filesystem::path wal = WithSuffix(_path, "-wal");
    // The immutable mode ignores the -wal, so commits that are only there go unseen; an empty or
    // absent one costs nothing and gives no warning.
    if (result == OpenResult::Ok && std::filesystem::exists(wal, ec) &&
        std::filesystem::file_size(wal, ec) > 0) {
        Log::Warning("Database: '" + wal.string() +
                     "' cannot be read alongside the save; its last commits may be unseen");
    }
    return result;
}

Database::OpenResult Database::OpenAndCheck(const std::string& name, int flags,
                                            std::string& reason) {
    int rc = sqlite3_open_v2(name.c_str(), &_db, flags, nullptr);
    // Takes the text by value because sqlite3_errmsg points into the connection, which is closed
    // here. Every failure thus leaves _db null, ready for another attempt.
    auto fail = [&](int code, std::string why) {
        reason = std::move(why);
        sqlite3_close_v2(_db);
        _db = nullptr;
        return IsUnreadableCode(code) ? OpenResult::Unreadable : OpenResult::Failed;
    };
    if (rc != SQLITE_OK) {
        return fail(rc, _db != nullptr ? sqlite3_errmsg(_db) : sqlite3_errstr(rc));
    }
    sqlite3_extended_result_codes(_db, 1);
    // Waits up to 2000 milliseconds for another connection's lock before giving up.
    sqlite3_busy_timeout(_db, 2000);

    // The full check reads every page and compares every index with its table: a truncated or
    // overwritten file fails here, before any of its content is trusted.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(_db, "PRAGMA integrity_check", -1, &check, nullptr);
    // Opening does not yet read the file, so damage to its header or schema can first show here.
    if (rc != SQLITE_OK) {
        return fail(rc, sqlite3_errmsg(_db));
    }
    std::string verdict;
    // A sound file gives the single row ok. Only the first problem is kept for the message, but
    // stepping goes on so that rc tells how the check ended.
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        if (verdict.empty()) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            verdict = text != nullptr ? text : "";
        }
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE) {
        return fail(rc, sqlite3_errmsg(_db));
    }
    if (verdict != "ok") {
        // The check itself ran without error, so a corrupt code is passed by hand to make the
        // result Unreadable.
        return fail(SQLITE_CORRUPT, "integrity_check: " + verdict);
    }
    return OpenResult::Ok;
}

// Changes nothing at _path until a copy of it exists. False means that copy failed; true tells
// OpenWritable to try again, with the rebuilt file or with none.
bool Database::SalvageDamaged(const WallTime& now, const std::string& reason,
                              const std::filesystem::path* walCopy) {
    namespace fs = std::filesystem;
    const fs::path aside = AsidePath(_path, now);
    const fs::path wal = WithSuffix(_path, "-wal");
    std::error_code ec;
    fs::copy_file(_path, aside, ec);
    if (ec) {
        Log::Error("Database: '" + _path.string() + "' is damaged (" + reason +
                   ") and could not be copied to '" + aside.string() + "': " + ec.message());
        return false;
    }
    if (walCopy != nullptr) {
        // SQLite finds a write-ahead log by name, so it must be called after the copied database
        // for its commits to be read with it.
        fs::rename(*walCopy, WithSuffix(aside, "-wal"), ec);
    } else if (fs::exists(wal, ec)) {
        fs::copy_file(wal, WithSuffix(aside, "-wal"), ec);
    }
    _movedAside = aside;
    Log::Error("Database: '" + _path.string() + "' is damaged (" + reason + "); kept it as '" +
               aside.string() + "', saving what can be read");

    const fs::path rebuilt = WithSuffix(_path, ".salvaged");
    const bool salvaged = DatabaseSalvage::Run(aside, rebuilt);
    // The old -wal belongs to the damaged file; it must not be replayed into the new one.
    for (std::string_view suffix : {"-wal", "-shm"}) {
        fs::remove(WithSuffix(_path, suffix), ec);
    }
    if (salvaged) {
        // The rebuild is written under its own name and renamed only when finished, so a partial
        // result never stands at _path.
        fs::rename(rebuilt, _path, ec);
    }
    // When salvage succeeded, ec holds the result of the rename, which overwrote that of the
    // removals above.
    if (!salvaged || ec) {
        fs::remove(rebuilt, ec);
        fs::remove(_path, ec);
        Log::Error("Database: nothing could be saved from '" + aside.string() +
                   "'; started a fresh database");
    }
    return true;
}

void Database::Close() {
    if (_db == nullptr) {
        return;
    }
    FinalizeAll();
    // If a caller still holds a private statement, sqlite3_close_v2 keeps the connection alive
    // until that one is finalized.
    sqlite3_close_v2(_db);
    _db = nullptr;
    _mode = Mode::Closed;
}

void Database::FinalizeAll() {
    for (auto& [sql, cached] : _statements) {
        sqlite3_finalize(cached.stmt);
    }
    _statements.clear();
}

Database::Statement Database::Prepare(std::string_view sql) {
    if (_db == nullptr) {
        Log::Error("Database: not open");
        return {};
    }
    std::string key(sql);
    auto it = _statements.find(key);
    // Sharing the handle would reset or advance the outer caller's rows.
    if (it != _statements.end() && it->second.inUse) {
        // The same SQL is already being stepped (a nested use): give this caller its own.
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(_db, key.c_str(), static_cast<int>(key.size()), &stmt, nullptr) !=
            SQLITE_OK) {
            LogSqliteError(key);
            return {};
        }
        // The null flag makes Release finalize this one, as the cache does not know it.
        return Statement(this, stmt, nullptr);
    }
    if (it == _statements.end()) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(_db, key.c_str(), static_cast<int>(key.size()),
                               SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
            LogSqliteError(key);
            return {};
        }
        it = _statements.emplace(std::move(key), CachedStatement{stmt, false}).first;
    }
    it->second.inUse = true;
    // The Statement keeps a pointer to the entry's flag, so _statements must not move its entries
    // as it grows.
    return Statement(this, it->second.stmt, &it->second.inUse);
}

// Accepts several statements separated by semicolons and bypasses the cache. It takes no
// parameters; values go through Prepare and the Bind methods.
bool Database::Execute(std::string_view sql) {
    if (_db == nullptr) {
        Log::Error("Database: not open");
        return false;
    }
    std::string text(sql);
    char* error = nullptr;
    if (sqlite3_exec(_db, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        Log::Error("Database: " + std::string(error != nullptr ? error : "error") + " in: " + text);
        sqlite3_free(error);
        return false;
    }
    return true;
}

bool Database::InTransaction(const std::function<bool()>& body) {
    if (_db == nullptr) {
        Log::Error("Database: not open");
        return false;
    }
    // Autocommit is off inside a transaction, so a nested call joins the outer one. Its false
    // undoes nothing by itself: the outer body must return false as well.
    if (sqlite3_get_autocommit(_db) == 0) {
        return body();  // already inside one
    }
    // Takes the write lock at once, so a conflict with another writer shows before the body has
    // done any work.
    if (!Execute("BEGIN IMMEDIATE")) {
        return false;
    }
    // A false body skips the COMMIT, and a failed COMMIT may leave the transaction open; both go
    // on to the ROLLBACK.
    if (body() && Execute("COMMIT")) {
        return true;
    }
    Execute("ROLLBACK");
    return false;
}

// SQLite keeps the message of the latest call only, so this has to come before any other call on
// the connection.
void Database::LogSqliteError(std::string_view what) const {
    Log::Error("Database: " + std::string(_db != nullptr ? sqlite3_errmsg(_db) : "not open") +
               " (" + std::string(what) + ")");
}

}  // namespace vc::engine
