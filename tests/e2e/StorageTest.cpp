/*
 * Checks what the player is told when the save folder cannot be created or written, and when
 * stored values reach the disk. The notice tests boot their own driver with chosen options and
 * read the toaster from its state. The read-only case runs in a child process, which reports
 * through its exit code. The idle income test compares the running game's balance with the one
 * read from the database.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "e2e/DriverFixture.h"
#include "engine/log/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/PreferenceStore.h"
#include "game/Managers/DataManager.h"

namespace vc::test {
namespace {

namespace fs = std::filesystem;

// The toaster's texts while it is shown; empty when it is not.
std::string ToasterText(app::HeadlessDriver& driver) {
    const auto state = nlohmann::json::parse(driver.State());
    for (const auto& popUp : state["PopUps"]) {
        if (popUp["name"] == "Toaster") {
            return popUp["texts"].dump();
        }
    }
    return {};
}

TEST(StorageNotice, WithoutADataFolderTheGamePlaysInMemoryAndSaysSo) {
    DriverFixture folder;
    // A file where the folder should be: no one, not even root, can create the folder.
    const fs::path blocker = folder.DataDir() / "blocker";
    // The temporary stream closes at the end of this statement, so the file is there before the
    // game boots.
    std::ofstream(blocker) << "a file";
    app::ServicesOptions options;
    options.dataDir = (blocker / "viewcount").string();
    options.seed = 7;
    options.language = "en";
    // In place before Boot, since the message is logged during the start.
    engine::LogCapture log;
    app::HeadlessDriver driver(options);
    driver.Boot();

    EXPECT_TRUE(log.Contains("playing on storage in memory"));
    EXPECT_NE(ToasterText(driver).find("Progress can't be saved on this device"), std::string::npos)
        << driver.State();
    // An empty reply means the line was accepted, so the account can be set up without a data
    // folder.
    for (const auto& line : DriverFixture::SetUpAccountScript("Offline")) {
        bool quit = false;
        EXPECT_EQ(driver.Execute(line, quit), "") << line;
    }
    EXPECT_NE(driver.State().find("Offline"), std::string::npos);
    EXPECT_FALSE(fs::exists(blocker / "viewcount"));
}

TEST(StorageNotice, AReadOnlySaveIsPlayedFromAndSaysSo) {
    std::filesystem::path dir;
    {
        DriverFixture game;
        ASSERT_NO_FATAL_FAILURE(game.SetUpAccount("Kept Channel"));
        // Keep the folder when the fixture goes: copy the save out first.
        dir = game.DataDir().string() + "-readonly";
        fs::create_directories(dir);
        // The restart comes before the copy, because a balance may be held in memory only until
        // then, as the idle income test shows.
        game.Driver().Restart(0);
        fs::copy_file(game.DataDir() / "save.db", dir / "save.db");
    }
    // The bytes from before the child runs, compared at the end to show that playing did not alter
    // the save.
    const std::string before = [&] {
        std::ifstream in(dir / "save.db", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // Others may enter and read the folder, which the child needs once it is no longer root.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dir / "save.db", fs::perms::owner_read | fs::perms::owner_write |
                                         fs::perms::group_read | fs::perms::others_read);
    // Root ignores permissions: the game runs as nobody in a child.
    pid_t child = fork();
    if (child == 0) {
        // The group is dropped first: after setuid the process has lost the right to change it.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            // A code of its own, so failing to drop root is not mistaken for a failed check. _exit
            // also keeps the child from running the test program's own exit handlers.
            _exit(90);
        }
        // Matters when the tests were not started by root: the user then owns the folder and has
        // to take away its own write permission. A child that was root does not own the folder and
        // could not write to it anyway.
        if (::getuid() != 0) {
            ::chmod(dir.c_str(), 0555);
        }
        app::ServicesOptions options;
        options.dataDir = dir.string();
        options.seed = 7;
        options.language = "en";
        app::HeadlessDriver driver(options);
        driver.Boot();
        // Exit code 1 means the notice was not shown, 2 that the channel name was not loaded; the
        // parent prints the status.
        if (ToasterText(driver).find("Your save is read-only") == std::string::npos)
            _exit(1);
        if (driver.Scene().Get<DataManager>()->ChannelName() != "Kept Channel")
            _exit(2);
        _exit(0);
    }
    int status = 0;
    // Waits for the child before the folder is made writable again, which the clean-up at the end
    // needs.
    waitpid(child, &status, 0);
    ::chmod(dir.c_str(), 0755);
    // The exit code has a meaning only if the child ended by itself, so that is tested first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    std::ifstream in(dir / "save.db", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
    fs::remove_all(dir);
}

TEST(StorageNotice, AWritableFolderShowsNoNotice) {
    DriverFixture f;
    EXPECT_EQ(ToasterText(f.Driver()), "");
}

// The soft balance as stored, read through a second connection.
double StoredSoft(const fs::path& dir) {
    engine::Database db;
    // Opens the same folder while the game still runs, so it sees what is on disk and not what the
    // game holds in memory.
    db.Open(dir, engine::WallTime{});
    engine::PreferenceStore prefs(db);
    return std::stod(prefs.GetString(DataManager::kSoftCurrencyKey, "0"));
}

TEST(IdleIncomeStorage, IsWrittenBehindAndKeptOverARestart) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    const double collected = game.Get<DataManager>().SoftCurrency();
    // Collecting a video is stored at once, unlike the idle income earned below.
    EXPECT_EQ(StoredSoft(game.DataDir()), collected);

    game.Do("advance 3");
    const double earned = game.Get<DataManager>().SoftCurrency();
    ASSERT_GT(earned, collected);
    EXPECT_EQ(StoredSoft(game.DataDir()), collected);  // still only in memory

    // No time passes while the game is closed, so the balance must equal what was earned before,
    // with nothing lost or added.
    game.Driver().Restart(0);
    EXPECT_EQ(game.Get<DataManager>().SoftCurrency(), earned);
}

}  // namespace
}  // namespace vc::test
