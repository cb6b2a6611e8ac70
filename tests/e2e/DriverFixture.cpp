/*
 * Builds a headless game on a temporary data folder and drives it for the end-to-end tests. The
 * constructor prepares the folder, writes the finished-tutorial mark if asked, and then boots the
 * driver. Most input helpers come down to Run, which passes one command line to the driver, while
 * waiting steps the game frame by frame.
 */
#include "DriverFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "engine/scene/EngineContext.h"
#include "engine/services/NullAdsService.h"
#include "engine/storage/Database.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/UITree.h"
#include "game/Managers/TutorialManager.h"
#include "game/UI/Panels/VideoEndPanel.h"

namespace vc::test {
namespace {
// The process id keeps parallel test runs apart and the counter keeps fixtures within one run
// apart. Process ids get reused, so a leftover folder of the same name is cleared first.
std::filesystem::path FreshDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("viewcount-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Written before the game starts, as a finished tutorial leaves it.
void MarkTutorialDone(const std::filesystem::path& dir) {
    engine::Database database;
    ASSERT_TRUE(database.Open(dir, engine::ManualClock::DefaultStart()));
    ASSERT_TRUE(engine::PreferenceStore(database).SetInt(TutorialManager::_tutorialCompleteKey, 1));
}
}  // namespace

DriverFixture::DriverFixture() : DriverFixture(Options{}) {}

DriverFixture::DriverFixture(const Options& fixture) : _dataDir(FreshDir()) {
    // Amounts are compared as texts: the same number format on every machine.
    ::setenv("LC_ALL", "C", 1);
    app::ServicesOptions options;
    options.dataDir = _dataDir.string();
    // A fixed seed gives the tests the same starting point for random choices on each run.
    options.seed = 7;
    options.remoteConfigUrl = fixture.remoteConfigUrl;
    options.links = fixture.links;
    options.modelsRoot = fixture.modelsRoot.string();
    if (fixture.tutorialDone) {
        // Has to come before the driver boots on this folder, so that the game starts with the
        // mark in place. The helper's own database object is gone by then.
        MarkTutorialDone(_dataDir);
    }
    _driver = std::make_unique<app::HeadlessDriver>(options);
    _driver->Boot();
}

DriverFixture::~DriverFixture() {
    // The driver goes first, while its data folder still exists. The error_code overload keeps a
    // failed removal from throwing out of the destructor.
    _driver.reset();
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
}

std::string DriverFixture::Run(const std::string& line) {
    bool quit = false;
    return _driver->Execute(line, quit);
}

void DriverFixture::Do(const std::string& line) {
    ASSERT_EQ(Run(line), "") << line;
}

void DriverFixture::Tap(std::string_view path) {
    Do("tap " + std::string(path));
}

// Goes straight to the UI tree instead of through a driver command, so the outcome is checked here
// and no frame follows.
void DriverFixture::TapNow(std::string_view path) {
    engine::InputOutcome outcome = _driver->Services().Context().ui->Tap(path);
    ASSERT_TRUE(outcome.Ok()) << path << ": " << engine::ToString(outcome.result) << " "
                              << outcome.detail;
}

// The order follows the pages. The second Next in a row passes the page after the gender choice
// without changing anything on it.
std::vector<std::string> DriverFixture::SetUpAccountScript(const std::string& channelName) {
    return {
        "tap PrivacyPolicy/Card/Accept",
        "tap AccountSettings/StartPage/Start",
        "type AccountSettings/NamePage/Card/ChannelInput " + channelName,
        "tap AccountSettings/Navigation/Next",
        "tap AccountSettings/GenderPage/Cards/Female",
        "tap AccountSettings/Navigation/Next",
        "tap AccountSettings/Navigation/Next",
        "tap AccountSettings/FinishPage/Finish",
    };
}

void DriverFixture::SetUpAccount(const std::string& channelName) {
    for (const std::string& line : SetUpAccountScript(channelName)) {
        ASSERT_NO_FATAL_FAILURE(Do(line));
    }
}

void DriverFixture::RecordFirstTopic() {
    ASSERT_NO_FATAL_FAILURE(Tap(kRecordButton));
    ASSERT_NO_FATAL_FAILURE(Tap(kFirstTopic));
}

void DriverFixture::FinishOneVideo() {
    ASSERT_NO_FATAL_FAILURE(SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(RecordFirstTopic());
    ASSERT_TRUE(AdvanceUntil([this] { return VideoEndOpen(); }));
    ASSERT_NO_FATAL_FAILURE(Tap(kCollectButton));
    ASSERT_TRUE(AdvanceUntil([this] { return !VideoEndOpen(); }));
}

// The condition is tested before each frame and once more after the last, so a change made by the
// final frame still counts. For 0.5 seconds that is 30 frames and up to 31 checks.
bool DriverFixture::AdvanceUntil(const std::function<bool()>& done, double maxSeconds) {
    const auto frames = static_cast<long long>(maxSeconds * 60.0);
    for (long long i = 0; i < frames; ++i) {
        if (done()) {
            return true;
        }
        _driver->Advance(app::HeadlessDriver::kFrameDelta);
    }
    return done();
}

bool DriverFixture::VideoEndOpen() const {
    return Get<VideoEndPanel>().IsCanvasEnable();
}

engine::NullAdsService& DriverFixture::Ads() const {
    // The cast gives null both for a missing service and for one of another type, so either case
    // throws.
    auto* ads = dynamic_cast<engine::NullAdsService*>(_driver->Services().Context().ads);
    if (ads == nullptr) {
        throw std::logic_error("the headless driver runs without the null advertising service");
    }
    return *ads;
}

nlohmann::json DriverFixture::PopUp(std::string_view name) const {
    const nlohmann::json state = State();
    for (const auto& popUp : state["PopUps"]) {
        if (popUp["name"] == name) {
            return popUp;
        }
    }
    return nullptr;
}

}  // namespace vc::test
