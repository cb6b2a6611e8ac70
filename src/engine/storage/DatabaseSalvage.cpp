/*
 * Rebuilds a damaged SQLite file in two attempts, both made on a work copy beside the target. Run
 * first lets TryReindex repair the copy in place and renames it to the target when the whole file
 * checks out. If that fails, it copies the damaged bytes again, and CopyRows recreates the tables,
 * moves over the rows that ReachableRows can still read and adds the other schema entries last. An
 * unreadable schema fails the run, while a damaged table costs only what cannot be read from it.
 */
#include "engine/storage/DatabaseSalvage.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"

namespace vc::engine {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// A -wal left under a name that is used again could be taken for part of the new database, so the
// side files go with the file. Missing files are no error.
void RemoveWithSides(const fs::path& path) {
    std::error_code ec;
    for (std::string_view suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::remove(WithSuffix(path, suffix), ec);
    }
}

// A connection closed when it goes out of scope.
struct Connection {
    sqlite3* db = nullptr;
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Close(); }
    void Close() {
        if (db != nullptr) {
            // With close_v2 a statement that is still alive keeps the connection until it is
            // finalized, so the order of destruction does not matter.
            sqlite3_close_v2(db);
            db = nullptr;
        }
    }
    bool Open(const fs::path& path, int flags) {
        if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
            // SQLite usually hands back a handle even when the open fails, and it has to be closed
            // too.
            Close();
            return false;
        }
        sqlite3_extended_result_codes(db, 1);
        return true;
    }
    bool Exec(const std::string& sql) const {
        return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
};

struct StatementDeleter {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

StatementPtr Prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        return nullptr;
    }
    return StatementPtr(stmt);
}

struct ValueDeleter {
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
using ValuePtr = std::unique_ptr<sqlite3_value, ValueDeleter>;

// Makes an SQL identifier of a name by doubling the quotes inside it: a"b becomes "a""b".
std::string Quoted(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return out + "\"";
}

// Text that tells keys apart across types, for the set of keys already found.
std::string KeyText(sqlite3_value* value) {
    // The integer 5 gives "1:5" and the text '5' gives "3:5".
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return std::to_string(sqlite3_value_type(value)) + ":" + (text != nullptr ? text : "");
}

// Gives "ok" for a healthy database, else the first problem found or the SQLite error. One row is
// enough because the caller only compares with "ok".
std::string Verdict(sqlite3* db) {
    StatementPtr check = Prepare(db, "PRAGMA integrity_check");
    if (!check) {
        return sqlite3_errmsg(db);
    }
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) {
        return sqlite3_errmsg(db);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    return text != nullptr ? text : "";
}

// A cut-off file: SQLite refuses a schema whose tables start past the end, so the missing
// pages come back as zeros (damaged pages, which cost only their own rows).
void PadToHeaderLength(const fs::path& file) {
    // Bytes 16-17 hold the page size and bytes 28-31 the page count, both big-endian. If the file
    // cannot be opened the zeros stay, and the size check below prevents any change.
    unsigned char header[32] = {};
    if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
        const std::size_t read = std::fread(header, 1, sizeof header, f);
        std::fclose(f);
        if (read < sizeof header) {
            return;
        }
    }
    std::uintmax_t pageSize = (header[16] << 8) | header[17];
    // 65536 does not fit in two bytes, so the file format writes it as 1.
    if (pageSize == 1) {
        pageSize = 65536;
    }
    const std::uintmax_t pages =
        (std::uintmax_t{header[28]} << 24) | (header[29] << 16) | (header[30] << 8) | header[31];
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    // A page count beyond 1 GiB of saves is itself damage, not a length to restore.
    if (!ec && pageSize >= 512 && pages * pageSize > size && pages * pageSize < (1u << 30)) {
        // With 10 pages of 4096 bytes the file should have 40960 bytes; one cut off at 30000 gets
        // 10960 zero bytes.
        fs::resize_file(file, pages * pageSize, ec);
    }
}

bool CopyWithWal(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    RemoveWithSides(to);
    if (!fs::copy_file(from, to, ec) || ec) {
        return false;
    }
    PadToHeaderLength(to);
    // The -wal must carry the copy's name for SQLite to find it, and it may hold writes that are
    // not yet in the main file. The -shm is left out because SQLite rebuilds it.
    if (fs::exists(WithSuffix(from, "-wal"), ec)) {
        fs::copy_file(WithSuffix(from, "-wal"), WithSuffix(to, "-wal"), ec);
    }
    return true;
}

// Damage confined to indexes: rebuilding them gives back every row.
bool TryReindex(const fs::path& copy) {
    Connection c;
    if (!c.Open(copy, SQLITE_OPEN_READWRITE)) {
        return false;
    }
    // Damage outside the indexes survives REINDEX and shows up in the check that follows.
    if (!c.Exec("REINDEX") || Verdict(c.db) != "ok") {
        return false;
    }
    // Fold the -wal into the file so that the file alone is the whole save.
    return c.Exec("PRAGMA wal_checkpoint(TRUNCATE)") && c.Exec("PRAGMA journal_mode=DELETE");
}

struct SchemaEntry {
    std::string type;
    std::string name;
    std::string sql;
};

// Entries without sql are the automatic indexes, which come back with their tables, and sqlite_
// names cannot be created by hand. Returns false when the listing breaks off, so that a partial
// schema is not taken for a whole one.
bool ReadSchema(sqlite3* db, std::vector<SchemaEntry>& entries) {
    StatementPtr query =
        Prepare(db,
                "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND "
                "name NOT LIKE 'sqlite_%' ORDER BY type = 'index'");
    if (!query) {
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(query.get())) == SQLITE_ROW) {
        auto text = [&](int column) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), column));
            return std::string(t != nullptr ? t : "");
        };
        entries.push_back({text(0), text(1), text(2)});
    }
    return rc == SQLITE_DONE;
}

// The column rows are looked up by: the primary key of a table without rowid, else rowid.
std::string KeyColumn(sqlite3* db, const SchemaEntry& table) {
    std::string upper = table.sql;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (upper.find("WITHOUT ROWID") == std::string::npos) {
        return "rowid";
    }
    StatementPtr info = Prepare(db, "PRAGMA table_info(" + Quoted(table.name) + ")");
    while (info && sqlite3_step(info.get()) == SQLITE_ROW) {
        // Column 5 of table_info is the column's place in the primary key, counted from 1; it is 0
        // outside the key.
        if (sqlite3_column_int(info.get(), 5) == 1) {
            return Quoted(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1)));
        }
    }
    return {};
}

using Row = std::vector<ValuePtr>;

// Every row that can be reached, read whole while scanning (a point lookup could pass through
// the damaged page again): scanned from both ends, so that one damaged page stops each scan
// only at its own rows. Sets `cut` when a scan met damage.
std::vector<Row> ReachableRows(sqlite3* db, const std::string& table, const std::string& key,
                               bool& cut) {
    // Of rows 1 to 100 with 41 to 60 on a damaged page, the ascending scan gives 1 to 40 and
    // stops, and the descending one gives 100 down to 61.
    std::vector<Row> rows;
    std::set<std::string> seen;
    for (const char* order : {"ASC", "DESC"}) {
        // NOT INDEXED keeps the scan on the table itself, as an index may be damaged or disagree
        // with it.
        StatementPtr scan = Prepare(db, "SELECT " + key + ", * FROM " + table +
                                            " NOT INDEXED ORDER BY " + key + " " + order);
        if (!scan) {
            cut = true;
            return rows;
        }
        const int columns = sqlite3_column_count(scan.get());
        int rc;
        bool met = false;
        while ((rc = sqlite3_step(scan.get())) == SQLITE_ROW) {
            if (!seen.insert(KeyText(sqlite3_column_value(scan.get(), 0))).second) {
                met = true;  // the scans from both ends have met
                break;
            }
            Row row;
            for (int i = 1; i < columns; ++i) {
                // A column value is valid only until the next step, so each one is duplicated.
                row.emplace_back(sqlite3_value_dup(sqlite3_column_value(scan.get(), i)));
            }
            rows.push_back(std::move(row));
        }
        if (met || rc == SQLITE_DONE) {
            return rows;
        }
        cut = true;
    }
    return rows;
}

// `saved` and `lost` count rows that were read; rows that were never reached have no count and are
// only marked by `cut`.
struct TableResult {
    int saved = 0;
    int lost = 0;
    bool cut = false;
};

TableResult CopyTable(sqlite3* from, sqlite3* to, const SchemaEntry& table) {
    TableResult result;
    const std::string name = Quoted(table.name);
    const std::string key = KeyColumn(from, table);
    if (key.empty()) {
        result.cut = true;
        return result;
    }
    std::vector<Row> rows = ReachableRows(from, name, key, result.cut);
    for (const Row& row : rows) {
        std::string placeholders;
        for (std::size_t i = 0; i < row.size(); ++i) {
            placeholders += i == 0 ? "?" : ", ?";
        }
        // Each row is inserted on its own, so one that breaks a constraint counts as lost and the
        // others still go in.
        StatementPtr write = Prepare(to, "INSERT INTO " + name + " VALUES(" + placeholders + ")");
        bool copied = false;
        if (write) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                sqlite3_bind_value(write.get(), static_cast<int>(i) + 1, row[i].get());
            }
            copied = sqlite3_step(write.get()) == SQLITE_DONE;
        }
        ++(copied ? result.saved : result.lost);
    }
    return result;
}

bool CopyRows(const fs::path& copy, const fs::path& target) {
    Connection from;
    if (!from.Open(copy, SQLITE_OPEN_READONLY)) {
        return false;
    }
    std::vector<SchemaEntry> schema;
    if (!ReadSchema(from.db, schema)) {
        Log::Error("DatabaseSalvage: the list of tables is unreadable; nothing could be saved");
        return false;
    }
    Connection to;
    // One transaction spans the whole copy, so the target gets all of it at COMMIT or nothing.
    if (!to.Open(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) || !to.Exec("BEGIN")) {
        return false;
    }
    for (const SchemaEntry& entry : schema) {
        if (entry.type != "table") {
            continue;
        }
        if (!to.Exec(entry.sql)) {
            Log::Error("DatabaseSalvage: could not recreate table '" + entry.name + "'");
            continue;
        }
        TableResult r = CopyTable(from.db, to.db, entry);
        std::string line = "DatabaseSalvage: table '" + entry.name + "': saved " +
                           std::to_string(r.saved) + " rows";
        if (r.lost > 0) {
            line += ", lost " + std::to_string(r.lost) + " that could not be written";
        }
        if (r.cut) {
            line += ", lost the rows on its damaged pages";
        }
        (r.lost > 0 || r.cut ? Log::Error : Log::Info)(line);
    }
    // Indexes, triggers and views follow the rows: a trigger created earlier would fire on the
    // copied rows, and a unique index that the rows break now costs only itself.
    for (const SchemaEntry& entry : schema) {
        if (entry.type != "table" && !to.Exec(entry.sql)) {
            Log::Warning("DatabaseSalvage: could not recreate " + entry.type + " '" + entry.name +
                         "'");
        }
    }
    return to.Exec("COMMIT");
}

}  // namespace

bool DatabaseSalvage::Run(const fs::path& damaged, const fs::path& target) {
    // The work copy lies beside the target so that the rename stays within one directory.
    const fs::path work = WithSuffix(target, "-work");
    if (!CopyWithWal(damaged, work)) {
        Log::Error("DatabaseSalvage: could not copy '" + damaged.string() + "'");
        return false;
    }
    std::error_code ec;
    bool done = false;
    if (TryReindex(work)) {
        RemoveWithSides(target);
        // The main file can be renamed alone because TryReindex folded the -wal into it and closed
        // its connection.
        fs::rename(work, target, ec);
        done = !ec;
        if (done) {
            Log::Warning(
                "DatabaseSalvage: only indexes were damaged; rebuilt them, every row kept");
        }
    }
    if (!done) {
        // REINDEX may have changed the copy; start again from the damaged bytes.
        RemoveWithSides(target);
        done = CopyWithWal(damaged, work) && CopyRows(work, target);
        if (!done) {
            // A half-made target must not be left for the caller to open.
            RemoveWithSides(target);
        }
    }
    RemoveWithSides(work);
    return done;
}

}  // namespace vc::engine
