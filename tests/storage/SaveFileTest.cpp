/*
 * Exercises the versioned document store through a real database: what Load reports for missing,
 * good, damaged and wholly unreadable documents, how many versions survive, and how rows stored
 * without a checksum are taken over. Tests save through SaveFile or edit the documents table with
 * SQL, in some cases reopen storage, and load with AcceptJson as the judge of readability.
 * Reopening replaces the SaveFile object, so from then on the tests go through t.Saves().
 */
#include "engine/storage/SaveFile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/storage/Database.h"
#include "support/TestEngine.h"

namespace vc::engine {
namespace {

// Accepts JSON objects, as a document reader would.
bool AcceptJson(const StoredDocument& d, std::string& reason) {
    // The false argument turns exceptions off, so malformed text comes back as a discarded value.
    auto parsed = nlohmann::json::parse(d.text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        reason = "not a JSON object";
        return false;
    }
    return true;
}

std::string Doc(int n) {
    return "{\"n\":" + std::to_string(n) + "}";
}

class SaveFileTest : public ::testing::Test {
protected:
    test::TestEngine t;
    // Bound to the SaveFile that exists at construction. CloseStorage destroys that object, so
    // don't use this reference after closing or reopening storage.
    SaveFile& saves = t.Saves();
};

TEST_F(SaveFileTest, NothingStoredIsAFirstRun) {
    EXPECT_FALSE(saves.Exists("doc"));
    auto result = saves.Load("doc", AcceptJson);
    EXPECT_EQ(result.status, SaveFile::LoadStatus::NotFound);
    EXPECT_FALSE(result.document.has_value());
}

TEST_F(SaveFileTest, KeepsTheLastFiveVersionsWithFormatAndTime) {
    // Seven saves against a limit of five leave n = 3 to 7, listed newest first.
    for (int n = 1; n <= 7; ++n) {
        t.Clock().AdvanceWall(60);
        ASSERT_TRUE(saves.Save("doc", Doc(n), 3));
    }
    // Saved last under another id, so it would show up if versions were counted across documents.
    saves.Save("other", Doc(100), 1);
    t.ReopenStorage();

    auto versions = t.Saves().Versions("doc");
    ASSERT_EQ(versions.size(), 5u);
    EXPECT_EQ(versions.front().text, Doc(7));
    EXPECT_EQ(versions.back().text, Doc(3));
    EXPECT_EQ(versions.front().formatVersion, 3);
    EXPECT_EQ(versions.front().savedAt, t.Clock().Now().ToIso8601());
    auto result = t.Saves().Load("doc", AcceptJson);
    EXPECT_EQ(result.status, SaveFile::LoadStatus::Loaded);
    EXPECT_EQ(result.document->text, Doc(7));
    EXPECT_EQ(t.Saves().Load("other", AcceptJson).document->text, Doc(100));
}

TEST_F(SaveFileTest, UnreadableNewestIsKeptAsideAndTheEarlierOneLoads) {
    saves.Save("doc", Doc(1), 1);
    saves.Save("doc", Doc(2), 1);
    saves.Save("doc", "{\"n\": 3, trunc", 1);
    LogCapture log;

    auto result = saves.Load("doc", AcceptJson);
    EXPECT_EQ(result.status, SaveFile::LoadStatus::Recovered);
    EXPECT_EQ(result.document->text, Doc(2));
    EXPECT_TRUE(log.Contains("not a JSON object"));

    // The bad version stays, marked, and is neither retried nor pruned by later saves.
    EXPECT_EQ(saves.Load("doc", AcceptJson).document->text, Doc(2));
    // Seven good saves leave n = 6 to 10, and the marked version on top of those makes six.
    for (int n = 4; n <= 10; ++n) {
        saves.Save("doc", Doc(n), 1);
    }
    auto versions = saves.Versions("doc");
    ASSERT_EQ(versions.size(), 6u);
    EXPECT_EQ(versions.back().text, "{\"n\": 3, trunc");
    EXPECT_EQ(versions.back().unreadableReason, "not a JSON object");
    EXPECT_EQ(saves.Load("doc", AcceptJson).status, SaveFile::LoadStatus::Loaded);
}

TEST_F(SaveFileTest, NoReadableVersionIsNotAFirstRun) {
    saves.Save("doc", "garbage", 1);
    saves.Save("doc", "", 1);
    auto result = saves.Load("doc", AcceptJson);
    EXPECT_EQ(result.status, SaveFile::LoadStatus::NothingReadable);
    EXPECT_TRUE(saves.Exists("doc"));
    EXPECT_EQ(saves.Versions("doc").size(), 2u);
}

TEST_F(SaveFileTest, DamagedBodyThatStillParsesFallsBackToThePreviousVersion) {
    saves.Save("doc", Doc(1), 1);
    saves.Save("doc", Doc(2), 1);
    // Plain SQL changes the body but not its stored checksum. The new body is still a JSON object,
    // so AcceptJson alone would let it through.
    ASSERT_TRUE(t.Db().Execute(
        "UPDATE documents SET body = '{\"n\":9}' WHERE revision = (SELECT max(revision) FROM "
        "documents)"));
    LogCapture log;
    t.ReopenStorage();
    auto result = t.Saves().Load("doc", AcceptJson);
    EXPECT_EQ(result.status, SaveFile::LoadStatus::Recovered);
    EXPECT_EQ(result.document->text, Doc(1));
    EXPECT_TRUE(log.Contains("checksum mismatch"));
}

TEST_F(SaveFileTest, VersionsOfAnOlderSaveAreSignedOnce) {
    t.CloseStorage();
    {
        Database db;
        ASSERT_TRUE(db.Open(t.DataDir(), t.Clock().Now()));
        // The rebuilt table has no checksum column. Its two rows get revisions 1 and 2, which the
        // UPDATE further down relies on.
        ASSERT_TRUE(db.Execute(
            "DROP TABLE documents;"
            "CREATE TABLE documents(revision INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL, "
            "format_version INTEGER NOT NULL, saved_at TEXT NOT NULL, body TEXT NOT NULL, "
            "unreadable TEXT);"
            "INSERT INTO documents(id, format_version, saved_at, body) "
            "VALUES('doc', 1, 'then', '{\"n\":1}'), ('doc', 1, 'then', '{\"n\":2}')"));
    }
    LogCapture log;
    t.OpenStorage();
    EXPECT_TRUE(log.Contains("signed 2 stored versions"));
    EXPECT_EQ(t.Saves().Load("doc", AcceptJson).document->text, Doc(2));
    // If reopening signed the rows again, this edited body would be accepted; falling back to
    // Doc(1) shows that it doesn't.
    ASSERT_TRUE(t.Db().Execute("UPDATE documents SET body = '{\"n\":5}' WHERE revision = 2"));
    t.ReopenStorage();
    EXPECT_EQ(t.Saves().Load("doc", AcceptJson).document->text, Doc(1));
}

}  // namespace
}  // namespace vc::engine
