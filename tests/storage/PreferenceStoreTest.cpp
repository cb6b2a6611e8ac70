/*
 * Checks that preferences keep their value and type across a restart, which is played by closing
 * and reopening the storage. Reads with the wrong type or a missing key must give the caller's
 * default.
 */
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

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
    // Exact equality is intended: the float has to come back without any rounding.
    EXPECT_EQ(t.Prefs().GetFloat("progress"), 0.1f);
    EXPECT_EQ(t.Prefs().GetString("name"), "Канал \"1\"");
    EXPECT_TRUE(t.Prefs().HasKey("empty"));
    // A stored empty string counts as a value, so the default "x" must not replace it.
    EXPECT_EQ(t.Prefs().GetString("empty", "x"), "");
}

TEST(PreferenceStore, DefaultsForMissingKeysAndOtherTypes) {
    test::TestEngine t;
    t.Prefs().SetInt("number", 7);
    EXPECT_EQ(t.Prefs().GetInt("missing", 5), 5);
    EXPECT_EQ(t.Prefs().GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(t.Prefs().GetString("missing", "d"), "d");
    // The stored type must match; the integer 7 is not converted to "7".
    EXPECT_EQ(t.Prefs().GetString("number", "d"), "d");
    EXPECT_EQ(t.Prefs().GetFloat("number", 2.0f), 2.0f);
    EXPECT_FALSE(t.Prefs().HasKey("missing"));
}

TEST(PreferenceStore, OverwriteChangesTypeAndDeleteRemovesForGood) {
    test::TestEngine t;
    t.Prefs().SetInt("key", 1);
    // A key has one value of one type, so this replaces the integer and GetInt later returns its
    // default.
    t.Prefs().SetString("key", "text");
    t.Prefs().SetInt("gone", 3);
    EXPECT_TRUE(t.Prefs().DeleteKey("gone"));
    t.ReopenStorage();
    EXPECT_EQ(t.Prefs().GetString("key"), "text");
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

}  // namespace
}  // namespace vc::engine
