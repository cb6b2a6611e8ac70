/*
 * Plays the game from text commands, one line at a time, on a manual clock. Run reads the lines,
 * Execute parses each one, RunCommand carries it out, and HandleAppRequests then acts on a restart
 * or quit the game itself asked for. Services and scene live from Boot to Shutdown; a restart
 * drops both and builds them again from _options, with manualStart carrying the clock time across.
 * Commands use the scene and services without a null check, so Boot has to come first, which Run
 * sees to when nobody else has.
 */
#include "app/HeadlessDriver.h"

#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/AppControl.h"
#include "app/StateReport.h"
#include "app/StorageChange.h"
#include "engine/format/ValidUtf8.h"
#include "engine/log/Log.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/time/Clock.h"
#include "engine/ui/UITree.h"
#include "game/GameScene.h"

namespace vc::app {
namespace {

// One answer line. The text may carry whatever bytes the command line had.
std::string ErrorLine(std::string_view text) {
    // Indent -1 keeps the JSON on one line. The replace handler makes dump substitute bad bytes
    // instead of throwing, which matters because Execute calls this from inside its catch blocks.
    return nlohmann::json{{"error", engine::ValidUtf8(text)}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

HeadlessDriver::HeadlessDriver(ServicesOptions options) : _options(std::move(options)) {
    // Set whatever the caller passed, because Away, Restart and HandleAppRequests all work through
    // Manual().
    _options.manualClock = true;
    _options.simulatedAds = false;
}

HeadlessDriver::~HeadlessDriver() {
    Shutdown();
}

void HeadlessDriver::Boot() {
    // The services come first, since the scene is built on their context. They are new on each
    // Boot, so the renderer and the measurer the driver holds are handed over again, before the
    // scene is made.
    _services = std::make_unique<EngineServices>(_options);
    _services->Context().snapshots = _snapshots;
    if (_measurer != nullptr) {
        _services->SetTextMeasurer(_measurer);
    }
    _scene = std::make_unique<GameScene>(_services->Context());
    _scene->Begin();
    // The new scene has not been paused yet, so a later Quit must pause it again.
    _quitPaused = false;
    Frame();
}

void HeadlessDriver::Frame() {
    // The frame that would handle a fetch in flight waits for it, so a run on the manual clock
    // does not depend on how fast the source answers.
    if (engine::RemoteConfigService* remote = _services->Context().remoteConfig) {
        remote->AwaitFetch();
    }
    _scene->Step(kFrameDelta);
}

void HeadlessDriver::Quit() {
    // Both the "quit" command and the end of Run come here; the flag keeps the second call from
    // pausing the game again.
    if (_scene && !_quitPaused) {
        // As on a phone: the game is paused before it goes, so the exit time is written.
        _scene->ApplicationPause(true);
        _quitPaused = true;
    }
}

void HeadlessDriver::Shutdown() {
    // The scene goes before the services whose context it was built with.
    _scene.reset();
    _services.reset();
}

void HeadlessDriver::Advance(double seconds) {
    // Rounded to the nearest frame: 0.5 s gives 30 frames, 0.01 s (0.6) gives one and 0.008 s
    // (0.48) gives none. A negative time runs no frame.
    auto frames = std::llround(seconds * 60.0);
    for (long long i = 0; i < frames; ++i) {
        Frame();
    }
}

void HeadlessDriver::Away(double seconds) {
    _scene->ApplicationPause(true);
    // The clock moves between pause and resume, so the game meets the whole absence when it
    // resumes.
    _services->Manual()->AdvanceWall(seconds);
    _scene->ApplicationPause(false);
    Frame();
}

void HeadlessDriver::Restart(double secondsAway) {
    _scene->ApplicationPause(true);
    _services->Manual()->AdvanceWall(secondsAway);
    // Read before Shutdown, which destroys the services the clock is reached through.
    engine::WallTime now = _services->Manual()->Now();
    Shutdown();
    _options.manualStart = now;
    Boot();
}

bool HeadlessDriver::HandleAppRequests() {
    AppControl& control = _services->Control();
    // A quit is looked at first, so a restart asked for during the same command is not carried
    // out.
    if (control.QuitRequested()) {
        return true;
    }
    if (auto restart = control.TakeRestart()) {
        _scene->ApplicationPause(true);
        engine::WallTime now = _services->Manual()->Now();
        Shutdown();
        // Has to sit between Shutdown and Boot: the old scene and services are gone when the
        // stored data changes, and the new ones start from the result.
        ApplyStorageChange(_options.dataDir, *restart, now);
        _options.manualStart = now;
        Boot();
    }
    return false;
}

std::string HeadlessDriver::State() const {
    return StateReport::Build(*_scene);
}

std::string HeadlessDriver::Execute(const std::string& line, bool& quit) {
    // The driver is the boundary to a script or a tester: whatever a command runs into is
    // answered as one error line, never a crash.
    try {
        std::string error;
        auto command = DriverCommand::Parse(line, error);
        if (!command) {
            engine::Log::Warning("Driver: " + error);
            return ErrorLine(error);
        }
        // The output is made before any restart the game asked for, so "state" describes the scene
        // the command ran against.
        std::string output = RunCommand(*command, quit);
        if (HandleAppRequests()) {
            quit = true;
        }
        return output;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Driver: command failed: ") + e.what());
        return ErrorLine(std::string("command failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("Driver: command failed");
        return ErrorLine("command failed");
    }
}

std::string HeadlessDriver::RunCommand(const DriverCommand& command, bool& quit) {
    using K = DriverCommand::Kind;
    // Fetched anew for each command, because a restart builds new services.
    auto* ui = _services->Context().ui;
    // Success answers with nothing; a failure gives an error line such as "tap Some/Path: result
    // (detail)", without the brackets when there is no detail.
    auto outcome = [](std::string_view verb, const std::string& path, bool ok,
                      const std::string& why) {
        if (ok) {
            return std::string();
        }
        return ErrorLine(std::string(verb) + " " + path + ": " + why);
    };
    switch (command.kind) {
        case K::Comment:
            return {};
        case K::Advance:
            Advance(command.seconds);
            return {};
        case K::Away:
            Away(command.seconds);
            return {};
        case K::Restart:
            Restart(command.seconds);
            return {};
        case K::State:
            return State();
        case K::Quit:
            Quit();
            quit = true;
            return {};
        case K::Tap: {
            auto result = ui->Tap(command.path);
            // The frame runs whether or not the tap found its target, so a failed command takes
            // the same game time as a successful one.
            Frame();
            return outcome("tap", command.path, result.Ok(),
                           std::string(engine::ToString(result.result)) +
                               (result.detail.empty() ? "" : " (" + result.detail + ")"));
        }
        case K::Type: {
            auto result = ui->TypeText(command.path, command.text);
            Frame();
            return outcome("type", command.path, result.Ok(),
                           std::string(engine::ToString(result.result)) +
                               (result.detail.empty() ? "" : " (" + result.detail + ")"));
        }
        case K::Drag: {
            auto result = ui->Drag(command.path, command.dx, command.dy);
            Frame();
            return outcome("drag", command.path, result.Ok(),
                           std::string(engine::ToString(result.result)) +
                               (result.detail.empty() ? "" : " (" + result.detail + ")"));
        }
        case K::TapScene: {
            // Here dx and dy are the point itself, not a distance as in Drag. Press and release
            // both happen before the next step.
            ui->PointerDown({command.dx, command.dy});
            ui->PointerUp({command.dx, command.dy});
            _scene->Step(kFrameDelta);
            return {};
        }
    }
    return {};
}

int HeadlessDriver::Run(std::istream& in, std::ostream& out) {
    if (!_scene) {
        Boot();
    }
    std::string line;
    bool quit = false;
    // The flag is tested before reading, so no line after "quit" is taken from the input.
    while (!quit && std::getline(in, line)) {
        std::string text = Execute(line, quit);
        if (!text.empty()) {
            // Flushed at once, so a script that waits for the answer before sending its next
            // command does not hang.
            out << text << '\n' << std::flush;
        }
    }
    Quit();  // end of input quits too
    return 0;
}

}  // namespace vc::app
