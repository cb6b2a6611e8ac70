/*
 * Tests typed key-value preferences across restarts, with ReopenStorage standing in for the
 * restart so that values are read from the file again. The damage tests go round the store and
 * change its table by SQL, leaving the row's checksum out of step with its content. On the next
 * opening the store then falls back to the previous value, recovers the key, or treats the key as
 * absent. Rows of a table without checksums are signed on opening, after which they get the same
 * protection.
 */
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "support/TestEngine.h"

namespace vc::engine {
namespace {

TEST(PreferenceStore, TypedValuesSurviveARestart) {
    test::TestEngine t;
    t.Prefs().SetInt("count", -42);
    t.Prefs().SetFloat("progress", 0.1f);
    t.Prefs().SetString("name", "Канал \"1\"");
    t.Prefs().SetString("empty", "");
    t.ReopenStorage();

    EXPECT_EQ(t.Prefs().GetInt("count"), -42);
    EXPECT_EQ(t.Prefs().GetFloat("progress"), 0.1f);
    EXPECT_EQ(t.Prefs().GetString("name"), "Канал \"1\"");
    EXPECT_TRUE(t.Prefs().HasKey("empty"));
    // A stored empty string is a value, so the given default must not replace it.
    EXPECT_EQ(t.Prefs().GetString("empty", "x"), "");
}

TEST(PreferenceStore, DefaultsForMissingKeysAndOtherTypes) {
    test::TestEngine t;
    t.Prefs().SetInt("number", 7);
    EXPECT_EQ(t.Prefs().GetInt("missing", 5), 5);
    EXPECT_EQ(t.Prefs().GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(t.Prefs().GetString("missing", "d"), "d");
    // Values are not converted between types: asking for another type than the stored one gives
    // the default, even from int to float.
    EXPECT_EQ(t.Prefs().GetString("number", "d"), "d");
    EXPECT_EQ(t.Prefs().GetFloat("number", 2.0f), 2.0f);
    EXPECT_FALSE(t.Prefs().HasKey("missing"));
}

TEST(PreferenceStore, OverwriteChangesTypeAndDeleteRemovesForGood) {
    test::TestEngine t;
    t.Prefs().SetInt("key", 1);
    t.Prefs().SetString("key", "text");
    t.Prefs().SetInt("gone", 3);
    EXPECT_TRUE(t.Prefs().DeleteKey("gone"));
    t.ReopenStorage();
    EXPECT_EQ(t.Prefs().GetString("key"), "text");
    // The later write replaced the type along with the value, so the integer is gone.
    EXPECT_EQ(t.Prefs().GetInt("key", -1), -1);
    EXPECT_FALSE(t.Prefs().HasKey("gone"));
}

TEST(PreferenceStore, StringsWrittenTogetherAreStoredTogether) {
    test::TestEngine t;
    EXPECT_TRUE(t.Prefs().SetStrings({{"a", "1"}, {"b", "2"}}));
    t.ReopenStorage();
    EXPECT_EQ(t.Prefs().GetString("a"), "1");
    EXPECT_EQ(t.Prefs().GetString("b"), "2");
}

// Damage done to the stored row of "coins" behind the store's back, as a disk would do it.
struct RowDamage {
    const char* name;
    const char* sql;
    const char* expectedValue;  // what "coins" reads as afterwards
    const char* logged;
};

class PreferenceRowDamage : public ::testing::TestWithParam<RowDamage> {};

TEST_P(PreferenceRowDamage, IsDetectedAndTheBestKnownValueRead) {
    test::TestEngine t;
    t.Prefs().SetString("coins", "100");
    // The second write moves "100" into the previous value, giving the store something to fall
    // back on when "250" is damaged.
    t.Prefs().SetString("coins", "250");
    t.Prefs().SetInt("other", 3);
    ASSERT_TRUE(t.Db().Execute(GetParam().sql));
    LogCapture log;
    t.ReopenStorage();

    EXPECT_EQ(t.Prefs().GetString("coins", "absent"), GetParam().expectedValue);
    EXPECT_EQ(t.Prefs().GetInt("other"), 3);
    EXPECT_TRUE(log.Contains(GetParam().logged)) << GetParam().name;
    // The healed row reads back without complaint.
    log.Clear();
    // The first reopening repaired the row, so a second one must find the same value and nothing
    // to complain about.
    t.ReopenStorage();
    EXPECT_EQ(t.Prefs().GetString("coins", "absent"), GetParam().expectedValue);
    EXPECT_FALSE(log.Contains("the value of 'coins' is damaged"));
}

// Damage to value, kind or checksum falls back to the previous "100". A changed key leaves the
// value intact, so "250" comes back under its old name. With both values altered nothing can be
// verified, and the key reads as absent.
INSTANTIATE_TEST_SUITE_P(
    Storage, PreferenceRowDamage,
    ::testing::Values(
        RowDamage{"Value", "UPDATE preferences SET value = '999' WHERE key = 'coins'", "100",
                  "the value of 'coins' is damaged"},
        RowDamage{"Kind", "UPDATE preferences SET kind = 0 WHERE key = 'coins'", "100",
                  "the value of 'coins' is damaged"},
        RowDamage{"Checksum", "UPDATE preferences SET checksum = checksum + 1 WHERE key = 'coins'",
                  "100", "the value of 'coins' is damaged"},
        RowDamage{"Key", "UPDATE preferences SET key = 'coinz' WHERE key = 'coins'", "250",
                  "found 'coins' again in the damaged row stored as 'coinz'"},
        RowDamage{"ValueAndPrevious",
                  "UPDATE preferences SET value = '1', previous_value = '2' WHERE key = 'coins'",
                  "absent", "the row stored as 'coins' is damaged"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PreferenceStore, KeptDamagedRowStaysUntilTheKeyIsWritten) {
    test::TestEngine t;
    // A single write leaves no previous value to fall back on, so the damage cannot be healed.
    t.Prefs().SetString("coins", "250");
    ASSERT_TRUE(t.Db().Execute("UPDATE preferences SET value = '1' WHERE key = 'coins'"));
    t.ReopenStorage();
    auto count = [&] {
        auto q = t.Db().Prepare("SELECT count(*) FROM preferences WHERE key = 'coins'");
        // -1 tells a failed query from a table without the row.
        return q.Step() == Database::Statement::StepResult::Row ? q.ColumnInt(0) : -1;
    };
    EXPECT_FALSE(t.Prefs().HasKey("coins"));
    // The row is hidden from readers but stays in the table; the write below then replaces it.
    EXPECT_EQ(count(), 1);
    t.Prefs().SetString("coins", "7");
    t.ReopenStorage();
    EXPECT_EQ(t.Prefs().GetString("coins"), "7");
}

TEST(PreferenceStore, RowsOfAnOlderSaveAreSignedOnce) {
    test::TestEngine t;
    t.CloseStorage();
    {
        // A bare Database without the store around it lets the table be swapped for the older
        // layout; the block closes it before the engine opens the same file.
        Database db;
        ASSERT_TRUE(db.Open(t.DataDir(), t.Clock().Now()));
        // This layout has neither checksum nor previous value. Kinds 0, 1 and 2 are read back
        // below as integer, float and string.
        ASSERT_TRUE(db.Execute(
            "DROP TABLE preferences;"
            "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
            "value) WITHOUT ROWID;"
            "INSERT INTO preferences VALUES('name', 2, 'Old'), ('count', 0, 5), "
            "('progress', 1, 0.5)"));
    }
    LogCapture log;
    t.OpenStorage();
    EXPECT_TRUE(log.Contains("signed 3 rows"));
    EXPECT_EQ(t.Prefs().GetString("name"), "Old");
    EXPECT_EQ(t.Prefs().GetInt("count"), 5);
    EXPECT_EQ(t.Prefs().GetFloat("progress"), 0.5f);
    log.Clear();
    t.ReopenStorage();
    // Signing happens once: rows that already carry a checksum are left alone on later openings.
    EXPECT_FALSE(log.Contains("signed"));
    // Signed rows now catch damage.
    ASSERT_TRUE(t.Db().Execute("UPDATE preferences SET value = 'New' WHERE key = 'name'"));
    t.ReopenStorage();
    EXPECT_FALSE(t.Prefs().HasKey("name"));
}

TEST(PreferenceStore, PreviousValueIsTheOneBeforeTheLastWrite) {
    test::TestEngine t;
    EXPECT_EQ(t.Prefs().GetPreviousString("coins"), std::nullopt);
    t.Prefs().SetString("coins", "1");
    // Writing in a batch shifts the old value into the previous slot just as a single write does.
    t.Prefs().SetStrings({{"coins", "2"}});
    t.ReopenStorage();
    EXPECT_EQ(t.Prefs().GetPreviousString("coins"), "1");
    // A repair replaces the current value without shifting it, so the previous one stays "1" and
    // does not become the replaced "2".
    t.Prefs().RepairString("coins", "3");
    t.ReopenStorage();
    EXPECT_EQ(t.Prefs().GetString("coins"), "3");
    EXPECT_EQ(t.Prefs().GetPreviousString("coins"), "1");
}

}  // namespace
}  // namespace vc::engine
