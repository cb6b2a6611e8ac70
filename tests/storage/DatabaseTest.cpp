/*
 * Covers how the save database opens when its file is damaged, is not a regular file, lies in a
 * read-only folder or is healthy. The damage tests share one path: fill through TestEngine, close
 * the storage, alter the file on disk, start a LogCapture, reopen, then compare the rows, the
 * files and the log. Closing comes first so that the alteration hits a file no connection is
 * using. The read-only cases run in a forked child, because giving up write access must not affect
 * the rest of the test process.
 */
#include "engine/storage/Database.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <tuple>

#include "engine/log/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "support/TestEngine.h"

namespace vc::engine {
namespace {

namespace fs = std::filesystem;

// Returns an empty string when the file cannot be opened, so a missing file shows up as a content
// mismatch.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller goes on.
void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Enough preferences to spread the file over many pages.
void FillPreferences(test::TestEngine& t) {
    // The value follows from the index, so it can be recomputed on reading: key27 holds a hundred
    // times 'b', as 27 % 26 is 1.
    for (int i = 0; i < 300; ++i) {
        t.Prefs().SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    }
}

// One way to spoil a closed save file, with what the reopening is expected to rescue.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
    bool partlyReadable;  // rows on the pages left intact are carried over
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const Damage& c, std::ostream* os) {
    *os << c.name;
}

// How many of FillPreferences' rows read back with their own value.
int IntactPreferences(test::TestEngine& t) {
    int intact = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string key = "key" + std::to_string(i);
        // A lost row merely lowers the count, while a row that is present with a wrong value fails
        // the test.
        if (t.Prefs().HasKey(key)) {
            EXPECT_EQ(t.Prefs().GetString(key), std::string(100, 'a' + i % 26)) << key;
            ++intact;
        }
    }
    return intact;
}

class DatabaseDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(DatabaseDamage, DamagedFileIsKeptAsideAndItsReadableRowsCarriedOver) {
    test::TestEngine t;
    FillPreferences(t);
    t.CloseStorage();
    const fs::path file = t.DataDir() / "save.db";
    GetParam().apply(file);
    // The += works on a temporary copy, so `file` itself keeps its name. The leftover -wal belongs
    // to the damaged file and has to move aside with it.
    WriteAll(fs::path(file) += "-wal", "stale wal");
    const std::string damaged = ReadAll(file);

    // Must exist before the storage opens, since the messages are logged during the opening.
    LogCapture log;
    t.OpenStorage();

    // The stamp comes from the test clock, which is why the full name can be written out here.
    const fs::path aside = t.DataDir() / "save.db.corrupt-20260105-090000";
    EXPECT_EQ(t.Db().MovedAsidePath(), aside);
    EXPECT_TRUE(t.Db().IsOpen());
    EXPECT_EQ(ReadAll(aside), damaged);
    EXPECT_EQ(ReadAll(fs::path(aside) += "-wal"), "stale wal");
    EXPECT_FALSE(fs::exists(fs::path(file) += "-wal.before-open"));
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_TRUE(log.Contains(aside.string()));
    const int intact = IntactPreferences(t);
    if (GetParam().partlyReadable) {
        EXPECT_GT(intact, 0);
        EXPECT_TRUE(log.Contains("table 'preferences': saved " + std::to_string(intact)));
    } else {
        EXPECT_EQ(intact, 0);
        EXPECT_TRUE(log.Contains("nothing could be saved"));
    }
    // The replacement database must accept writes as well as hold the rescued rows.
    EXPECT_TRUE(t.Prefs().SetInt("fresh", 1));

    // A second damaged file in the same second gets its own name.
    t.CloseStorage();
    // The clock has not moved, so the stamped name is already taken; the suffix keeps the first
    // rescued file from being overwritten.
    WriteAll(file, std::string(5000, 'x'));
    t.OpenStorage();
    EXPECT_EQ(t.Db().MovedAsidePath(), fs::path(aside) += "-2");
    EXPECT_TRUE(fs::exists(aside));
}

INSTANTIATE_TEST_SUITE_P(
    Storage, DatabaseDamage,
    ::testing::Values(
        Damage{"Truncated",
               [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }, true},
        Damage{"Garbage",
               [](const fs::path& file) {
                   // Replaces the whole content, header and schema included, so there is no table
                   // left to copy rows from.
                   WriteAll(file, std::string(8192, '\x5a') + "definitely not sqlite");
               },
               false},
        Damage{"OverwrittenPage",
               [](const fs::path& file) {
                   // Opening for both reading and writing keeps the existing content; output mode
                   // alone would empty the file.
                   std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
                   // Skips two pages of 4096 bytes and so hits the third, leaving the first page
                   // with the schema readable.
                   f.seekp(4096 * 2);
                   f << std::string(4096, '\xff');
               },
               true}),
    [](const auto& test) { return std::string(test.param.name); });

// The number of the first page of a table or index.
int RootPage(Database& db, const std::string& name) {
    // SQLite numbers pages from 1, so the 0 returned for an unknown name cannot be mistaken for a
    // page.
    auto query = db.Prepare("SELECT rootpage FROM sqlite_master WHERE name = ?1");
    query.BindText(1, name);
    return query.Step() == Database::Statement::StepResult::Row
               ? static_cast<int>(query.ColumnInt(0))
               : 0;
}

TEST(Database, ZeroedIndexPageLosesNoRow) {
    test::TestEngine t;
    FillPreferences(t);
    // Three saves under one id leave three versions, the newest with n = 2.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(t.Saves().Save("doc", "{\"n\":" + std::to_string(i) + "}", 1));
    }
    const int page = RootPage(t.Db(), "documents_by_id");
    // Page 1 carries the file header and the schema; zeroing it would test a different kind of
    // damage.
    ASSERT_GT(page, 1);
    t.CloseStorage();
    {
        std::fstream f(t.DataDir() / "save.db", std::ios::in | std::ios::out | std::ios::binary);
        // Page numbers start at 1 and offsets at 0: page 5, for example, begins at 4096 * 4 =
        // 16384. The enclosing block closes the stream before the storage reopens.
        f.seekp(4096L * (page - 1));
        f << std::string(4096, '\0');
    }
    LogCapture log;
    t.OpenStorage();
    EXPECT_FALSE(t.Db().MovedAsidePath().empty());
    // REINDEX cannot clear a zeroed page; the rows are copied and the index built anew.
    EXPECT_TRUE(log.Contains("table 'documents': saved 3 rows"));
    EXPECT_FALSE(log.Contains("lost"));
    EXPECT_EQ(IntactPreferences(t), 300);
    // The callback accepts any document, so the load settles on the newest version.
    auto load = t.Saves().Load("doc", [](const StoredDocument&, std::string&) { return true; });
    ASSERT_TRUE(load.document);
    EXPECT_EQ(load.document->text, "{\"n\":2}");
    EXPECT_EQ(t.Saves().Versions("doc").size(), 3u);
}

// Something that is not a regular file where the save or its -wal should be.
struct OddFile {
    const char* name;
    // Name inside the data folder; whatever was there is removed before `make` runs.
    const char* file;
    void (*make)(const fs::path& path);
    bool saveKept;  // the save itself is read (only its -wal was odd)
};

void PrintTo(const OddFile& c, std::ostream* os) {
    *os << c.name;
}

class OddSaveFile : public ::testing::TestWithParam<OddFile> {};

// The odd entry is set aside under a stamped name and a writable save takes its place, whether the
// entry was a pipe, a folder or a link.
TEST_P(OddSaveFile, IsMovedAsideAndStartUpGoesOn) {
    test::TestEngine t;
    t.Prefs().SetString("coins", "5");
    t.CloseStorage();
    const fs::path path = t.DataDir() / GetParam().file;
    // Removing a path that does not exist is no error, so this also serves the -wal case when
    // closing left no such file.
    fs::remove(path);
    GetParam().make(path);
    LogCapture log;
    t.OpenStorage();  // a FIFO opened for reading would block here for ever

    EXPECT_EQ(t.Db().StorageMode(), Database::Mode::ReadWrite);
    EXPECT_TRUE(log.Contains("'" + path.string() + "' is not a regular file"));
    const fs::path aside = fs::path(path) += ".corrupt-20260105-090000";
    // Looks at the entry itself: a plain exists() follows links and would report the dangling one
    // as missing.
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
    EXPECT_EQ(t.Prefs().HasKey("coins"), GetParam().saveKept);
    EXPECT_TRUE(t.Prefs().SetInt("fresh", 1));
}

INSTANTIATE_TEST_SUITE_P(
    Storage, OddSaveFile,
    ::testing::Values(
        OddFile{"Fifo", "save.db",
                [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, false},
        OddFile{"Directory", "save.db", [](const fs::path& p) { fs::create_directory(p); }, false},
        OddFile{"DanglingLink", "save.db",
                [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); }, false},
        OddFile{"FifoWal", "save.db-wal",
                [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, true}),
    [](const auto& test) { return std::string(test.param.name); });

// Runs `checks` in a forked child that cannot write the data folder: as nobody when the tests
// run as root (root ignores permissions). Returns the child's exit code (0: all checks held).
int InChildWithoutWriteAccess(const fs::path& dir, const std::function<int()>& checks) {
    // Others may enter and read but not write, which is what a child running as nobody needs.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    pid_t child = fork();
    if (child == 0) {
        // The group has to go first: once the user id is no longer root, changing the group is
        // refused. Code 90 marks a failed switch, apart from the checks' own small numbers.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            _exit(90);
        }
        // Takes away the owner's write permission for a run that was not root. A child that
        // dropped from root does not own root's folder and is already kept out by the mode set
        // above.
        if (::getuid() != 0) {
            ::chmod(dir.c_str(), 0555);
        }
        // _exit skips the destructors and exit handlers copied from the parent, so the child does
        // not tear down the parent's test state.
        _exit(checks());
    }
    int status = 0;
    waitpid(child, &status, 0);
    ::chmod(dir.c_str(), 0755);
    // 99 stands for a child that did not exit by itself, for instance one killed by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST(Database, SaveInAReadOnlyFolderIsReadAndNeverWritten) {
    test::TestEngine t;
    t.Prefs().SetString("coins", "5");
    ASSERT_TRUE(t.Saves().Save("doc", "{\"n\":1}", 1));
    t.CloseStorage();
    const fs::path file = t.DataDir() / "save.db";
    const std::string before = ReadAll(file);

    // A failed expectation in the child would not reach the parent, so each check reports through
    // its own exit code.
    int code = InChildWithoutWriteAccess(t.DataDir(), [&] {
        LogCapture log;
        Database db;
        if (!db.Open(t.DataDir(), t.Clock().Now()))
            return 1;
        if (db.StorageMode() != Database::Mode::ReadOnly)
            return 2;
        PreferenceStore prefs(db);
        SaveFile saves(db, t.Clock());
        if (prefs.GetString("coins") != "5")
            return 3;
        auto load = saves.Load("doc", [](const StoredDocument&, std::string&) { return true; });
        if (!load.document || load.document->text != "{\"n\":1}")
            return 4;
        // Both writes must report failure, yet the preference still reads back with its new value
        // for the rest of the run.
        if (prefs.SetString("coins", "6") || saves.Save("doc", "{}", 1))
            return 5;
        if (prefs.GetString("coins") != "6")
            return 6;  // the run itself goes on
        if (!log.Contains("cannot be written; it is read as it is"))
            return 7;
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadAll(file), before);
    EXPECT_FALSE(fs::exists(t.DataDir() / "save.db.corrupt-20260105-090000"));
}

TEST(Database, NoSaveInAReadOnlyFolderIsNotOpenedAndInMemoryWorks) {
    test::TestEngine t;
    t.CloseStorage();
    fs::remove(t.DataDir() / "save.db");
    int code = InChildWithoutWriteAccess(t.DataDir(), [&] {
        Database db;
        // With no file to read and no permission to create one, Open has to fail; falling back to
        // memory is a separate call by the caller.
        if (db.Open(t.DataDir(), t.Clock().Now()))
            return 1;
        if (!db.OpenInMemory() || db.StorageMode() != Database::Mode::Memory)
            return 2;
        PreferenceStore prefs(db);
        if (!prefs.SetString("coins", "6") || prefs.GetString("coins") != "6")
            return 3;
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(fs::exists(t.DataDir() / "save.db"));
}

TEST(Database, AZeroedPageInTheMiddleOfATableCostsOnlyItsOwnRows) {
    test::TestEngine t;
    FillPreferences(t);
    // A leaf page of the table that holds neither its first nor its last row.
    int page = 0;
    int rowsOnPage = 0;
    {
        // dbstat lists the pages of a table; ordering by path puts the leaves in key order, and
        // ncell tells how many rows a leaf holds. The block ends the statement before the storage
        // closes.
        auto leaves = t.Db().Prepare(
            "SELECT pageno, ncell FROM dbstat WHERE name = 'preferences' AND pagetype = 'leaf' "
            "ORDER BY path");
        std::vector<std::pair<int, int>> found;
        while (leaves.Step() == Database::Statement::StepResult::Row) {
            found.emplace_back(static_cast<int>(leaves.ColumnInt(0)),
                               static_cast<int>(leaves.ColumnInt(1)));
        }
        // With three or more leaves the middle index is neither end: for three it is 1.
        ASSERT_GE(found.size(), 3u);
        std::tie(page, rowsOnPage) = found[found.size() / 2];
    }
    t.CloseStorage();
    {
        std::fstream f(t.DataDir() / "save.db", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096L * (page - 1));
        f << std::string(4096, '\0');
    }
    LogCapture log;
    t.OpenStorage();
    // Rows on both sides of the gap must survive, so the loss equals the cell count taken before
    // the damage.
    EXPECT_EQ(IntactPreferences(t), 300 - rowsOnPage);
    EXPECT_TRUE(log.Contains("table 'preferences': saved " + std::to_string(300 - rowsOnPage) +
                             " rows, lost the rows on its damaged pages"));
}

TEST(Database, HealthyFileIsKept) {
    test::TestEngine t;
    FillPreferences(t);
    LogCapture log;
    t.ReopenStorage();
    EXPECT_TRUE(t.Db().MovedAsidePath().empty());
    EXPECT_EQ(t.Prefs().GetString("key299"), std::string(100, 'a' + 299 % 26));
    EXPECT_FALSE(log.Contains("corrupt"));
}

TEST(Database, StatementsAreReusedAndNestedUseIsSafe) {
    test::TestEngine t;
    Database& db = t.Db();
    ASSERT_TRUE(db.Execute("CREATE TABLE n(v INTEGER); INSERT INTO n VALUES (1), (2);"));
    auto outer = db.Prepare("SELECT v FROM n ORDER BY v");
    ASSERT_EQ(outer.Step(), Database::Statement::StepResult::Row);
    {
        // Same SQL text while the outer statement is halfway through: the inner one needs a cursor
        // of its own, or the outer would lose its place and not go on to 2.
        auto inner = db.Prepare("SELECT v FROM n ORDER BY v");
        ASSERT_EQ(inner.Step(), Database::Statement::StepResult::Row);
        EXPECT_EQ(inner.ColumnInt(0), 1);
    }
    EXPECT_EQ(outer.ColumnInt(0), 1);
    ASSERT_EQ(outer.Step(), Database::Statement::StepResult::Row);
    EXPECT_EQ(outer.ColumnInt(0), 2);

    // Returning false rolls the insert back, so the count below is still 2.
    EXPECT_FALSE(db.InTransaction([&] {
        db.Execute("INSERT INTO n VALUES (3)");
        return false;
    }));
    auto count = db.Prepare("SELECT count(*) FROM n");
    ASSERT_EQ(count.Step(), Database::Statement::StepResult::Row);
    EXPECT_EQ(count.ColumnInt(0), 2);
}

}  // namespace
}  // namespace vc::engine
