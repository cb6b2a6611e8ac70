/*
 * Takes a save through export, import and reset on a real database in a temporary folder. The
 * fixture fills it with three preferences and one player document; most of the work is then
 * turning that into text, changing the text or the save, and checking what an import leaves. After
 * an import or a reset the preferences are read through a new PreferenceStore, so the values come
 * from the database and not from what the fixture's own store may hold.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/StorageChange.h"
#include "engine/storage/Database.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveTransfer.h"
#include "engine/time/Clock.h"
#include "game/Data/PlayerDataSerializer.h"

namespace vc::test {
namespace {

using Problem = engine::SaveTransfer::Problem;

// The process id keeps test processes running at the same time apart, and the counter keeps calls
// within one process apart, as in viewcount-transfer-4242-0.
std::filesystem::path FreshDir(const char* name) {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("viewcount-" + std::string(name) + "-" + std::to_string(::getpid()) + "-" +
                std::to_string(counter++));
    // An earlier process with the same id may have left a folder of this name.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A save.db with a few preferences and a player document.
class SaveTransferTest : public ::testing::Test {
protected:
    SaveTransferTest() : dir(FreshDir("transfer")) {
        // The database has to be open before the store, the save file and the transfer are built
        // on it.
        database.Open(dir, clock.Now());
        prefs = std::make_unique<engine::PreferenceStore>(database);
        file = std::make_unique<engine::SaveFile>(database, clock);
        saves = std::make_unique<engine::SaveTransfer>(database, dir);
        app::CheckPlayerDocuments(*saves);
        prefs->SetInt("SoundSetting", 0);
        prefs->SetFloat("someFloat", 2.5f);
        prefs->SetString("channelNameKey", "Cozy Corner");
        file->Save("playerData", PlayerDataSerializer::ToJson(PlayerData{}),
                   PlayerDataSerializer::kFormatVersion);
    }
    ~SaveTransferTest() override {
        // Everything that refers to the database goes first, then the database closes, and only
        // then is its folder deleted.
        saves.reset();
        file.reset();
        prefs.reset();
        database.Close();
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;
    // No test here moves this clock, so two exports of an unchanged save can be compared as text.
    engine::ManualClock clock;
    engine::Database database;
    std::unique_ptr<engine::PreferenceStore> prefs;
    std::unique_ptr<engine::SaveFile> file;
    std::unique_ptr<engine::SaveTransfer> saves;
};

}  // namespace

TEST_F(SaveTransferTest, AnExportIsOneVersionedLineWithEverything) {
    const std::string line = saves->Export(clock.Now(), true);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const auto json = nlohmann::json::parse(line);
    EXPECT_EQ(json["format"], "viewcount-save");
    EXPECT_EQ(json["version"], 1);
    EXPECT_EQ(json["preferences"].size(), 3u);
    ASSERT_EQ(json["documents"].size(), 1u);
    EXPECT_EQ(json["documents"][0]["id"], "playerData");
    std::string reason;
    EXPECT_TRUE(saves->Validate(line, reason)) << reason;
}

TEST_F(SaveTransferTest, AnImportReplacesTheSaveAndKeepsABackup) {
    const std::string exported = saves->Export(clock.Now(), false);
    // One value is changed and one key is added after the export. The import has to overwrite the
    // first and drop the second; a mere merge would leave onlyHere behind.
    prefs->SetString("channelNameKey", "Other Channel");
    prefs->SetInt("onlyHere", 1);
    std::string reason;
    ASSERT_TRUE(saves->Import(exported, clock.Now(), reason)) << reason;

    engine::PreferenceStore reread(database);
    EXPECT_EQ(reread.GetString("channelNameKey"), "Cozy Corner");
    // The fallback 1 differs from the stored 0, so a lost key fails here and does not pass for a
    // zero.
    EXPECT_EQ(reread.GetInt("SoundSetting", 1), 0);
    EXPECT_FLOAT_EQ(reread.GetFloat("someFloat"), 2.5f);
    EXPECT_FALSE(reread.HasKey("onlyHere"));
    const auto backups = saves->Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].path, saves->LastBackup());
    EXPECT_GT(backups[0].bytes, 0u);

    // The backup is the save as it was before the import.
    engine::Database old;
    ASSERT_TRUE(old.Open(FreshDir("backup-open"), clock.Now()));
    old.Close();
    const auto restoreDir = FreshDir("restore");
    // Open takes a folder, so the backup is copied in under the name save.db before the database
    // is opened there.
    std::filesystem::copy_file(backups[0].path, restoreDir / "save.db");
    ASSERT_TRUE(old.Open(restoreDir, clock.Now()));
    engine::PreferenceStore before(old);
    EXPECT_EQ(before.GetString("channelNameKey"), "Other Channel");
}

TEST_F(SaveTransferTest, ABadSaveIsRefusedWithItsReasonAndNothingChanges) {
    const std::string good = saves->Export(clock.Now(), true);
    auto newer = nlohmann::json::parse(good);
    newer["version"] = 2;
    auto badDocument = nlohmann::json::parse(good);
    // Only the inner document is cut short. The save around it still parses, so the refusal is
    // BadDocument and not NotJson.
    badDocument["documents"][0]["text"] = "{\"RoomDatas\": 12";
    auto newerDocument = nlohmann::json::parse(good);
    // Only the version number changes, so the refusal comes from it and not from the document's
    // text.
    newerDocument["documents"][0]["formatVersion"] = 99;
    auto badPreference = nlohmann::json::parse(good);
    // Value and kind are set together, so the first preference is a text marked as an int whatever
    // it was before.
    badPreference["preferences"][0]["value"] = "not a number";
    badPreference["preferences"][0]["kind"] = "int";
    struct Case {
        const char* name;
        std::string text;
        Problem problem;
    };
    // Half of a real export counts as Truncated, while text that never was JSON is NotJson. Valid
    // JSON without the right format mark is NotASave, and a save that lacks its version or its
    // lists is Incomplete.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2), Problem::Truncated},
        {"not json", "hello, world", Problem::NotJson},
        {"another json", R"({"format":"something-else","version":1})", Problem::NotASave},
        {"an array", "[1, 2, 3]", Problem::NotASave},
        {"newer", newer.dump(), Problem::Newer},
        {"no version", R"({"format":"viewcount-save"})", Problem::Incomplete},
        {"no lists", R"({"format":"viewcount-save","version":1})", Problem::Incomplete},
        {"bad preference", badPreference.dump(), Problem::Incomplete},
        {"broken document", badDocument.dump(), Problem::BadDocument},
        {"newer document", newerDocument.dump(), Problem::BadDocument},
    };
    // The save now differs from the good export, so an import that got through in part would show
    // up in the comparison below.
    prefs->SetString("channelNameKey", "Current");
    const std::string before = saves->Export(clock.Now(), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reason;
        EXPECT_FALSE(saves->Import(c.text, clock.Now(), reason));
        EXPECT_EQ(saves->LastProblem(), c.problem);
        EXPECT_FALSE(reason.empty());
    }
    // One comparison covers the preferences and the document together. The empty backup list shows
    // that a save is refused before a backup is made.
    EXPECT_EQ(saves->Export(clock.Now(), true), before);
    EXPECT_TRUE(saves->Backups().empty());
}

TEST_F(SaveTransferTest, AResetBacksUpThenStartsOver) {
    std::string reason;
    ASSERT_TRUE(saves->Reset(clock.Now(), reason)) << reason;
    engine::PreferenceStore reread(database);
    EXPECT_FALSE(reread.HasKey("channelNameKey"));
    EXPECT_FALSE(file->Exists("playerData"));
    EXPECT_EQ(saves->Backups().size(), 1u);
}

}  // namespace vc::test
