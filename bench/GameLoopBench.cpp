#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "app/HeadlessDriver.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UITree.h"
#include "game/Controllers/FlyingCurrencyController.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/GameScene.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"

namespace {

constexpr float kFrame = vc::app::HeadlessDriver::kFrameDelta;

const std::vector<std::string> kStartRecording = {
    "tap BottomMenu/Bar/Record",
    "tap Topics/Sheet/Scroll/Content/LivingRoom/Cells/Music/Back",
};
constexpr const char* kCollect = "tap VideoEndPanel/Card/CollectButton";
constexpr const char* kTap = "tap MainScreen/TapArea/TapButton";
constexpr const char* kCloseComments = "Comments/Card/Close";
constexpr const char* kDeclineRating = "RateUs/Card/Decline";
// The tutorial opens the first room item's card once the player can afford it.
constexpr const char* kUnlockItem = "EquipmentInfo/Card/Closed/UnlockSoft";
constexpr const char* kCloseItem = "EquipmentInfo/Close";

// A headless game on a fresh data folder with its account set up.
class Session {
public:
    Session() : _game("loop") { Run(BenchGame::AccountSetup()); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    vc::app::HeadlessDriver& Driver() { return _game.Driver(); }
    vc::GameScene& Scene() { return _game.Driver().Scene(); }
    const std::string& Error() const { return _error; }
    // 60 Hz frames run since the account was set up.
    long long Frames() const { return _frames; }

    // Runs driver taps and typing (one frame each); the first error is kept for the report.
    bool Run(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            if (!Run(line)) {
                return false;
            }
        }
        return true;
    }
    bool Run(const std::string& line) {
        bool quit = false;
        std::string out = _game.Driver().Execute(line, quit);
        ++_frames;
        if (!out.empty() && _error.empty()) {
            _error = line + " -> " + out;
        }
        return out.empty();
    }
    void Step() {
        Scene().Step(kFrame);
        ++_frames;
    }
    void Advance(double seconds) {
        auto frames = std::llround(seconds * 60.0);
        _game.Driver().Advance(seconds);
        _frames += frames;
    }

    bool Recording() {
        auto* video = Scene().Get<vc::VideoProgressManager>();
        return video != nullptr && video->IsVideoRecording();
    }

    // Runs frames until the recording ends; recordings grow longer with every video, so the
    // limit is an hour of game time.
    void FinishRecording() {
        for (int frame = 0; Recording() && frame < 60 * 60 * 60; ++frame) {
            if (frame % 15 == 0) {
                // The tap area may be hidden for a moment; a missed tap is still a frame.
                bool quit = false;
                _game.Driver().Execute(kTap, quit);
                ++_frames;
            } else {
                Step();
            }
        }
    }

    // Taps once the element can be reached: panels open and close with animations, and award
    // pop-ups may cover the screen for a while.
    bool TapWhenReady(const std::string& line) {
        for (int attempt = 0; attempt < 40; ++attempt) {
            bool quit = false;
            const std::string out = _game.Driver().Execute(line, quit);
            ++_frames;
            if (out.empty()) {
                return true;
            }
            if (!DismissPopUps()) {
                return false;
            }
            CloseInterruptions();
            Advance(0.25);
        }
        if (!Run(line)) {
            _error += " state: " + _game.Driver().State();
            return false;
        }
        return true;
    }
    bool TapWhenReady(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            if (!TapWhenReady(line)) {
                return false;
            }
        }
        return true;
    }

    // Channel awards and similar pop-ups cover the screen: press what a player would press.
    bool DismissPopUps() {
        auto* popUps = Scene().Get<vc::PopUpUniversal>();
        for (int guard = 0; popUps != nullptr && !popUps->OpenPopUps().empty(); ++guard) {
            if (guard == 10) {
                _error = "pop-ups stay open: " + _game.Driver().State();
                return false;
            }
            const auto state = nlohmann::json::parse(_game.Driver().State());
            for (const auto& button : state.value("Buttons", nlohmann::json::array())) {
                const std::string path = button.get<std::string>();
                if (path.rfind("PopUps/", 0) == 0) {
                    Run("tap " + path);
                    break;
                }
            }
            Advance(1.0);
        }
        return true;
    }

    // Viewers' comments and the rating request open over the screen between videos: the
    // player closes them without an answer. The first item's card is taken up as the tutorial
    // asks, then closed.
    void CloseInterruptions() {
        for (const char* wanted : {kCloseComments, kDeclineRating, kUnlockItem, kCloseItem}) {
            const auto state = nlohmann::json::parse(_game.Driver().State());
            for (const auto& button : state.value("Buttons", nlohmann::json::array())) {
                if (button.get<std::string>() == wanted) {
                    Run(std::string("tap ") + wanted);
                    break;
                }
            }
        }
    }

private:
    BenchGame _game;
    std::string _error;
    long long _frames = 0;
};

// Game CPU of one main-screen frame while recording, with the balance counting up and coins
// flying: the scene step plus the UI layout and draw list the renderer would read.
void BM_GameLoopRecordingFrame(benchmark::State& state) {
    Session session;
    if (!session.Error().empty() || !session.Run(kStartRecording) || !session.Recording()) {
        state.SkipWithError(("cannot start recording: " + session.Error()).c_str());
        return;
    }
    auto* flying = session.Scene().Get<vc::FlyingCurrencyController>();
    auto* data = session.Scene().Get<vc::DataManager>();
    auto* video = session.Scene().Get<vc::VideoProgressManager>();
    if (flying == nullptr || data == nullptr || video == nullptr) {
        state.SkipWithError("scene without flying coins, data or video manager");
        return;
    }
    vc::engine::UITree& ui = *session.Driver().Services().Context().ui;
    vc::engine::DrawList list;
    // A flight and a count take about a second; re-triggering every second keeps both running.
    constexpr int kRetriggerFrames = 60;
    int frame = 0;
    long long restarts = 0;
    std::size_t fewest = SIZE_MAX;
    std::size_t most = 0;
    for (auto _ : state) {
        if (frame % kRetriggerFrames == 0 || !video->IsVideoRecording()) {
            state.PauseTiming();
            if (!video->IsVideoRecording()) {
                // Only recording frames count: collect and start the next video untimed.
                if (!session.TapWhenReady(kCollect) || !session.TapWhenReady(kStartRecording)) {
                    state.SkipWithError(("cannot restart recording: " + session.Error()).c_str());
                    break;
                }
                ++restarts;
                frame = 0;
            }
            data->AddCurrecy(125.0, vc::CurrencyEnum::Soft);
            flying->AddCurrency(vc::engine::Vector2{540.0f, 900.0f}, vc::CurrencyEnum::Soft, 0,
                                nullptr);
            state.ResumeTiming();
        }
        session.Step();
        ui.RunLayout();
        ui.BuildDrawList(list);
        // The spread of draw commands shows the coins coming and going.
        fewest = std::min(fewest, list.Size());
        most = std::max(most, list.Size());
        ++frame;
    }
    state.counters["commands_min"] = static_cast<double>(fewest);
    state.counters["commands_max"] = static_cast<double>(most);
    state.counters["restarts"] = static_cast<double>(restarts);
}
BENCHMARK(BM_GameLoopRecordingFrame)->Unit(benchmark::kMicrosecond);

// Headless play: record a video with taps, collect, idle three minutes, repeat. Reports game
// time simulated per wall-clock second (as hours and as a multiple of real time).
void BM_GameLoopHeadlessPlay(benchmark::State& state) {
    Session session;
    if (!session.Error().empty()) {
        state.SkipWithError(("cannot set up the account: " + session.Error()).c_str());
        return;
    }
    constexpr double kIdleSeconds = 180.0;
    const long long firstFrame = session.Frames();
    long long videos = 0;
    for (auto _ : state) {
        if (!session.TapWhenReady(kStartRecording)) {
            state.SkipWithError(("cannot start recording: " + session.Error()).c_str());
            break;
        }
        session.FinishRecording();
        if (!session.TapWhenReady(kCollect)) {
            state.SkipWithError(
                ("cannot collect after " + std::to_string(videos) + " videos: " + session.Error())
                    .c_str());
            break;
        }
        session.Advance(kIdleSeconds);
        ++videos;
    }
    const auto frames = session.Frames() - firstFrame;
    const double gameSeconds = static_cast<double>(frames) / 60.0;
    state.counters["game_h_per_s"] =
        benchmark::Counter(gameSeconds / 3600.0, benchmark::Counter::kIsRate);
    state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["videos"] = static_cast<double>(videos);
}
BENCHMARK(BM_GameLoopHeadlessPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

// One second of idle game time on the main screen after the first video, when the channel
// earns every second: 60 frames and one income tick.
void BM_GameLoopIdleSecond(benchmark::State& state) {
    Session session;
    if (!session.Error().empty() || !session.TapWhenReady(kStartRecording)) {
        state.SkipWithError(("cannot start recording: " + session.Error()).c_str());
        return;
    }
    session.FinishRecording();
    if (!session.TapWhenReady(kCollect)) {
        state.SkipWithError(("cannot collect: " + session.Error()).c_str());
        return;
    }
    session.Advance(5.0);
    for (auto _ : state) {
        session.Advance(1.0);
    }
}
BENCHMARK(BM_GameLoopIdleSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
