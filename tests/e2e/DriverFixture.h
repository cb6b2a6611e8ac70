#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/HeadlessDriver.h"
#include "game/GameScene.h"

namespace vc::engine {
class NullAdsService;
}

namespace vc::test {

// Paths of the controls the end-to-end tests press most.
inline constexpr std::string_view kRecordButton = "BottomMenu/Bar/Record";
inline constexpr std::string_view kFirstTopic =
    "Topics/Sheet/Scroll/Content/LivingRoom/Cells/Music/Back";
inline constexpr std::string_view kTapButton = "MainScreen/TapArea/TapButton";
inline constexpr std::string_view kCollectButton = "VideoEndPanel/Card/CollectButton";
inline constexpr std::string_view kPauseButton = "RecordingWidget/PauseState/PauseButton";

// Whether a JSON list of the state (buttons, panels, texts) holds the item.
inline bool Lists(const nlohmann::json& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// A headless game on a fresh data folder, driven through the same driver `--headless` uses.
class DriverFixture {
public:
    DriverFixture();
    // What a test sets differently from the shipped game.
    struct Options {
        std::string remoteConfigUrl{};       // a balance source: http://, https:// or file://
        std::vector<std::string> links{};    // web addresses as on the command line (NAME=URL)
        std::filesystem::path modelsRoot{};  // where model addresses resolve; empty: the content
        // A player who has been through the tutorial before: it never shows. Tests of anything
        // after the first video that is not the tutorial itself start so.
        bool tutorialDone = false;
    };
    // The options of a player who has been through the tutorial.
    static Options TutorialDone() { return {.tutorialDone = true}; }
    explicit DriverFixture(const Options& options);
    ~DriverFixture();

    app::HeadlessDriver& Driver() { return *_driver; }
    nlohmann::json State() const { return nlohmann::json::parse(_driver->State()); }
    // Runs one driver command line and returns what it printed.
    std::string Run(const std::string& line);
    const std::filesystem::path& DataDir() const { return _dataDir; }

    // A component of the running scene. A restart builds a new scene: look it up again.
    template <typename T>
    T& Get() const {
        T* found = _driver->Scene().Get<T>();
        if (found == nullptr) {
            throw std::logic_error("the scene has no such component");
        }
        return *found;
    }

    // Helpers that fail the test (fatally; wrap them in ASSERT_NO_FATAL_FAILURE) when a
    // command is refused.
    // Runs a command that must print nothing (every input command on success).
    void Do(const std::string& line);
    void Tap(std::string_view path);
    // Presses without running a frame, so that the press's own effect can be read.
    void TapNow(std::string_view path);
    // The new player's channel set-up: name, gender, then through to the finish page.
    void SetUpAccount(const std::string& channelName = "Cozy Corner");
    // The same set-up as driver command lines.
    static std::vector<std::string> SetUpAccountScript(const std::string& channelName);
    // Opens the topics from the bottom menu and picks the first topic of the living room.
    void RecordFirstTopic();
    // Records the first topic to the end and collects the reward.
    void FinishOneVideo();

    // Runs 60 Hz frames until `done` holds; false when `maxSeconds` pass first.
    bool AdvanceUntil(const std::function<bool()>& done, double maxSeconds = 120.0);

    // From the full state report: for single checks, too slow to poll every frame.
    bool HasPanel(std::string_view name) const { return Lists(State()["Panels"], name); }
    // Cheap enough to poll.
    bool VideoEndOpen() const;
    // The open pop-up of that name ({"name", "texts"}), or null.
    nlohmann::json PopUp(std::string_view name) const;
    std::size_t OpenPopUpCount() const { return State()["PopUps"].size(); }
    // The headless advertising service, whose outcome tests choose.
    engine::NullAdsService& Ads() const;

private:
    std::filesystem::path _dataDir;
    std::unique_ptr<app::HeadlessDriver> _driver;
};

}  // namespace vc::test
