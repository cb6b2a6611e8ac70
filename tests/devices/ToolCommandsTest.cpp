/*
 * Runs the command-line tools inside the test process and checks their exit codes and the files
 * they leave. Save folders are made by playing the first steps of the game with a HeadlessDriver,
 * and the result of an import is read by booting another driver on the same folder. Across the
 * tests 0 means done, 1 means the work could not be done and 2 means the arguments made no sense.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/HeadlessDriver.h"
#include "app/ToolCommands.h"
#include "engine/scene/EngineContext.h"
#include "engine/storage/PreferenceStore.h"

namespace vc::test {
namespace {

// Only a free name is prepared: the folder is removed and not created. The tests use the path as a
// missing folder, as the place for a file that blocks a folder, or as the start of a file name.
std::filesystem::path FreshDir(const char* name) {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("viewcount-" + std::string(name) + "-" + std::to_string(::getpid()) + "-" +
                std::to_string(counter++));
    std::filesystem::remove_all(dir);
    return dir;
}

// Calls the tool entry point the way main would, with the program name put in front, so {"save",
// "backups"} arrives as three arguments. An empty result, meaning that no tool was asked for,
// becomes -1, which keeps it apart from the exit codes 0, 1 and 2.
int RunTool(std::vector<std::string> args) {
    args.insert(args.begin(), "viewcount");
    std::vector<char*> argv;
    argv.reserve(args.size());
    for (std::string& arg : args) {
        // The pointers lead into the strings of args, so args must not change between here and the
        // call.
        argv.push_back(arg.data());
    }
    auto code = app::RunToolCommand(static_cast<int>(argv.size()), argv.data());
    return code.value_or(-1);
}

// A file that cannot be opened reads as an empty string, so the content checks fail on it.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// A data folder where a game ran: privacy accepted, channel named.
std::filesystem::path PlayedSave(const std::string& channel) {
    auto dir = FreshDir("tools-save");
    app::ServicesOptions options;
    options.dataDir = dir.string();
    // The driver lives only until this function returns, so the game no longer runs on the folder
    // when a tool opens it.
    app::HeadlessDriver driver(options);
    driver.Boot();
    bool quit = false;
    for (const std::string& line : {std::string("tap PrivacyPolicy/Card/Accept"),
                                    std::string("tap AccountSettings/StartPage/Start"),
                                    "type AccountSettings/NamePage/Card/ChannelInput " + channel,
                                    std::string("tap AccountSettings/Navigation/Next")}) {
        driver.Execute(line, quit);
    }
    return dir;
}

// Boots the whole game on the folder, so the name is what a player would find at the next start,
// not just what the tool wrote.
std::string Channel(const std::filesystem::path& dir) {
    app::ServicesOptions options;
    options.dataDir = dir.string();
    app::HeadlessDriver driver(options);
    driver.Boot();
    return driver.Services().Context().prefs->GetString("channelNameKey");
}

}  // namespace

TEST(ToolCommands, TheGameItselfIsNotATool) {
    EXPECT_EQ(RunTool({}), -1);
    EXPECT_EQ(RunTool({"--headless"}), -1);
}

TEST(ToolCommands, NonsenseGetsAClearMessageAndExitCodeTwo) {
    const auto out = FreshDir("sim-out").string();
    // The hours are refused when they are zero, negative or not a number. Leaving out the output
    // folder, an unknown strategy, an unknown option and an unknown save action are refused in the
    // same way.
    const std::vector<std::vector<std::string>> cases = {
        {"simulate"},
        {"simulate", "--strategy", "lucky", "--hours", "1", "--out", out},
        {"simulate", "--strategy", "idle", "--hours", "-3", "--out", out},
        {"simulate", "--strategy", "idle", "--hours", "many", "--out", out},
        {"simulate", "--strategy", "idle", "--hours", "1"},
        {"simulate", "--strategy", "idle", "--hours", "1", "--out", out, "--frame", "7"},
        {"simulate", "--bogus"},
        {"simulate", "--strategy", "greedy", "--hours", "0", "--out", out},
        {"simulate", "--strategy", "greedy", "--hours", "1", "--out", out, "--stop-at-end=maybe"},
        {"save"},
        {"save", "import"},
        {"save", "teleport", "x"},
        {"notifications", "--now"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_EQ(RunTool(args), 2);
    }
    // The refused runs were given this folder, and none may get as far as writing a report there.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(out) / "report.html"));
}

TEST(ToolCommands, ASaveTravelsThroughAFileAndAnImportKeepsABackup) {
    const auto from = PlayedSave("Travelling Channel");
    const auto to = PlayedSave("Staying Channel");
    // The folder itself does not exist, so adding .json to its path gives a file name of its own
    // in the temporary directory.
    const auto file = FreshDir("save-file").string() + ".json";
    ASSERT_EQ(RunTool({"save", "export", file, "--data-dir", from.string()}), 0);
    ASSERT_EQ(RunTool({"save", "import", file, "--data-dir", to.string()}), 0);
    EXPECT_EQ(Channel(to), "Travelling Channel");
    // A folder that cannot exist (a file is in the way) is said so; nothing is written.
    const auto blocked = FreshDir("blocked-import");
    // The temporary stream closes at the end of the statement, so the file is in place before the
    // tool tries to make a folder beneath it.
    std::ofstream(blocked.string()) << "a file";
    EXPECT_EQ(RunTool({"save", "import", file, "--data-dir", (blocked / "data").string()}), 1);
    std::filesystem::remove(blocked);
    ASSERT_EQ(RunTool({"save", "backups", "--data-dir", to.string()}), 0);
    // One import leaves one backup, and listing the backups adds none.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(to / "backups"),
                            std::filesystem::directory_iterator{}),
              1);
    std::filesystem::remove(file);
}

TEST(ToolCommands, ARefusedImportChangesNothing) {
    const auto to = PlayedSave("Staying Channel");
    const auto file = FreshDir("bad-save").string() + ".json";
    // A save cut off in the middle, one with a version above the current one, and text that is not
    // JSON at all.
    const std::string texts[] = {
        R"({"format":"viewcount-save","version":1,"preferences":[{"key":"x","kind")",
        R"({"format":"viewcount-save","version":9,"preferences":[],"documents":[]})",
        "just some notes, not a save",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::ofstream(file) << text;
        // The code is 1 and not 2 because the arguments are well formed; it is the content of the
        // file that is refused.
        EXPECT_EQ(RunTool({"save", "import", file, "--data-dir", to.string()}), 1);
        EXPECT_EQ(Channel(to), "Staying Channel");
        // Not even the backup folder appears, so the text is checked before the import touches the
        // data folder.
        EXPECT_FALSE(std::filesystem::exists(to / "backups"));
    }
    EXPECT_EQ(RunTool({"save", "import", "/nonexistent/save.json", "--data-dir", to.string()}), 1);
    std::filesystem::remove(file);
}

TEST(ToolCommands, NotificationToolsNeedASave) {
    const auto none = FreshDir("no-save");
    EXPECT_EQ(RunTool({"notifications", "--data-dir", none.string()}), 1);
    EXPECT_EQ(RunTool({"notify-due", "--data-dir", none.string()}), 1);
    // Asking about notifications must not create a save where there was none.
    EXPECT_FALSE(std::filesystem::exists(none / "save.db"));
    // A data folder that cannot exist (a file is in the way).
    const auto blocked = FreshDir("blocked");
    std::ofstream(blocked.string()) << "a file";
    EXPECT_EQ(RunTool({"notify-due", "--data-dir", (blocked / "data").string()}), 1);
    std::filesystem::remove(blocked);

    const auto played = PlayedSave("Listing Channel");
    EXPECT_EQ(RunTool({"notifications", "--data-dir", played.string()}), 0);
    // Nothing is due yet: nothing is shown, which needs no desktop.
    EXPECT_EQ(RunTool({"notify-due", "--data-dir", played.string()}), 0);
}

TEST(ToolCommands, AShortSimulationWritesItsTimelineAndReport) {
    const auto out = FreshDir("sim");
    ASSERT_EQ(RunTool({"simulate", "--strategy", "video-only", "--hours", "0.1", "--out",
                       out.string(), "--sample", "30", "--quiet"}),
              0);
    const std::string csv = Read(out / "timeline.csv");
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the file begins with exactly this header.
    EXPECT_EQ(csv.rfind("game_seconds,soft,hard,subscribers,income_per_tick,rooms_open,videos,"
                        "purchases,level_FootballRoom,level_LivingRoom\n",
                        0),
              0u);
    // 0.1 hours are 360 game seconds. One row for every 30 of them makes 12 rows, and the header
    // brings it to 13 lines.
    EXPECT_GE(std::count(csv.begin(), csv.end(), '\n'), 13);
    const std::string html = Read(out / "report.html");
    EXPECT_EQ(std::count(html.begin(), html.end(), '\n'), 1);
    // This strategy buys nothing in the run, so the file holds its header alone.
    EXPECT_EQ(Read(out / "purchases.csv"), "game_seconds,room,item,kind,price\n");
    for (const char* part : {"<svg", "Income per tick", "Soft currency and subscribers",
                             "Hard currency", "When each room opened", "Time between purchases"}) {
        EXPECT_NE(html.find(part), std::string::npos) << part;
    }
    std::filesystem::remove_all(out);
}

}  // namespace vc::test
