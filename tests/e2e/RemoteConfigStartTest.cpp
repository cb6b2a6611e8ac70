/*
 * Starts the game with a balance document that takes 300 ms to arrive, and checks that the first
 * session uses its values and can still earn money. SlowSource makes a named pipe and gives out
 * its file URL; a thread writes the document into it, and opening the pipe for writing blocks
 * until the game opens it for reading.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "DriverFixture.h"
#include "game/RemoteConfig/RemoteConfigManager.h"

namespace vc::test {
namespace {

// A balance source that answers late: a named pipe whose writer waits before it writes, as a
// slow network would. The driver's frames must not run ahead of it.
class SlowSource {
public:
    explicit SlowSource(std::string document)
        : _path(std::filesystem::temp_directory_path() /
                ("viewcount-slow-" + std::to_string(::getpid()) + ".json")) {
        // mkfifo fails when the path already exists, so a leftover is removed first.
        std::filesystem::remove(_path);
        _made = ::mkfifo(_path.c_str(), 0600) == 0;
        if (_made) {
            // The thread uses this object's path, so the destructor joins it before the members go
            // away.
            _writer = std::thread([this, document = std::move(document)] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                std::ofstream(_path) << document;
            });
        }
    }
    ~SlowSource() {
        if (_writer.joinable()) {
            _writer.join();
        }
        std::filesystem::remove(_path);
    }
    bool Made() const { return _made; }
    std::string Url() const { return "file://" + _path.string(); }

private:
    std::filesystem::path _path;
    bool _made = false;
    std::thread _writer;
};

TEST(RemoteConfigStart, TheFirstSessionRunsTheSameWhateverTheSourceTakes) {
    // Declared before the game and so destroyed after it; the pipe exists for as long as the game
    // does.
    SlowSource source(R"({"progressBalance": {"videoRewardPower": 3, "idleBaseIncome": 7}})");
    ASSERT_TRUE(source.Made());
    DriverFixture game({.remoteConfigUrl = source.Url()});
    for (const std::string& line : DriverFixture::SetUpAccountScript("Cozy Corner")) {
        ASSERT_NO_FATAL_FAILURE(game.Do(line));
    }
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    EXPECT_TRUE(game.PopUp("Pending").is_null());
    // The 7 comes from the document above, which shows that it was applied.
    EXPECT_FLOAT_EQ(RemoteConfigManager::GetConfigProgressData().idleBaseIncome, 7.0f);

    ASSERT_NO_FATAL_FAILURE(game.Tap(kRecordButton));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kFirstTopic));
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 40"));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollectButton));
    EXPECT_GT(game.State()["SoftCurrency"].get<double>(), 0.0);
}

}  // namespace
}  // namespace vc::test
