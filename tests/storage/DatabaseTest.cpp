#include "engine/storage/Database.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/Log.h"
#include "support/TestEngine.h"

namespace vc::engine {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Enough preferences to spread the file over many pages.
void FillPreferences(test::TestEngine& t) {
    for (int i = 0; i < 300; ++i) {
        t.Prefs().SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    }
}

struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

void PrintTo(const Damage& c, std::ostream* os) {
    *os << c.name;
}

class DatabaseDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(DatabaseDamage, UnreadableFileIsMovedAsideAndAFreshOneStarts) {
    test::TestEngine t;
    FillPreferences(t);
    t.CloseStorage();
    const fs::path file = t.DataDir() / "save.db";
    GetParam().apply(file);
    WriteAll(fs::path(file) += "-wal", "stale wal");
    const std::string damaged = ReadAll(file);

    LogCapture log;
    t.OpenStorage();

    const fs::path aside = t.DataDir() / "save.db.corrupt-20260105-090000";
    EXPECT_EQ(t.Db().MovedAsidePath(), aside);
    EXPECT_TRUE(t.Db().IsOpen());
    EXPECT_EQ(ReadAll(aside), damaged);
    EXPECT_EQ(ReadAll(fs::path(aside) += "-wal"), "stale wal");
    EXPECT_FALSE(fs::exists(fs::path(file) += "-wal.before-open"));
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_TRUE(log.Contains(aside.string()));
    EXPECT_FALSE(t.Prefs().HasKey("key0"));
    EXPECT_TRUE(t.Prefs().SetInt("fresh", 1));

    // A second damaged file in the same second gets its own name.
    t.CloseStorage();
    WriteAll(file, std::string(5000, 'x'));
    t.OpenStorage();
    EXPECT_EQ(t.Db().MovedAsidePath(), fs::path(aside) += "-2");
    EXPECT_TRUE(fs::exists(aside));
}

INSTANTIATE_TEST_SUITE_P(
    Storage, DatabaseDamage,
    ::testing::Values(
        Damage{"Truncated",
               [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
        Damage{"Garbage",
               [](const fs::path& file) {
                   WriteAll(file, std::string(8192, '\x5a') + "definitely not sqlite");
               }},
        Damage{"OverwrittenPage",
               [](const fs::path& file) {
                   std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
                   f.seekp(4096 * 2);
                   f << std::string(4096, '\xff');
               }}),
    [](const auto& test) { return std::string(test.param.name); });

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
        auto inner = db.Prepare("SELECT v FROM n ORDER BY v");
        ASSERT_EQ(inner.Step(), Database::Statement::StepResult::Row);
        EXPECT_EQ(inner.ColumnInt(0), 1);
    }
    EXPECT_EQ(outer.ColumnInt(0), 1);
    ASSERT_EQ(outer.Step(), Database::Statement::StepResult::Row);
    EXPECT_EQ(outer.ColumnInt(0), 2);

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
