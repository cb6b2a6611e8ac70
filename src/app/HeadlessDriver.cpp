#include "app/HeadlessDriver.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/StateReport.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/ui/UITree.h"
#include "game/GameScene.h"

namespace vc::app {

HeadlessDriver::HeadlessDriver(ServicesOptions options) : _options(std::move(options)) {
    _options.manualClock = true;
    _options.simulatedAds = false;
}

HeadlessDriver::~HeadlessDriver() {
    Shutdown();
}

void HeadlessDriver::Boot() {
    _services = std::make_unique<EngineServices>(_options);
    _services->Context().snapshots = _snapshots;
    if (_measurer != nullptr) {
        _services->SetTextMeasurer(_measurer);
    }
    _scene = std::make_unique<GameScene>(_services->Context());
    _scene->Begin();
    _scene->Step(kFrameDelta);
}

void HeadlessDriver::Shutdown() {
    _scene.reset();
    _services.reset();
}

void HeadlessDriver::Advance(double seconds) {
    auto frames = static_cast<long long>(seconds * 60.0 + 0.5);
    for (long long i = 0; i < frames; ++i) {
        _scene->Step(kFrameDelta);
    }
}

void HeadlessDriver::Away(double seconds) {
    _scene->ApplicationPause(true);
    _services->Manual()->AdvanceWall(seconds);
    _scene->ApplicationPause(false);
    _scene->Step(kFrameDelta);
}

void HeadlessDriver::Restart(double secondsAway) {
    _scene->ApplicationPause(true);
    _services->Manual()->AdvanceWall(secondsAway);
    engine::WallTime now = _services->Manual()->Now();
    Shutdown();
    _options.manualStart = now;
    Boot();
}

std::string HeadlessDriver::State() const {
    return StateReport::Build(*_scene);
}

std::string HeadlessDriver::Execute(const std::string& line, bool& quit) {
    std::string error;
    auto command = DriverCommand::Parse(line, error);
    if (!command) {
        engine::Log::Warning("Driver: " + error);
        return nlohmann::json{{"error", error}}.dump();
    }
    return RunCommand(*command, quit);
}

std::string HeadlessDriver::RunCommand(const DriverCommand& command, bool& quit) {
    using K = DriverCommand::Kind;
    auto* ui = _services->Context().ui;
    auto outcome = [](std::string_view verb, const std::string& path, bool ok,
                      const std::string& why) {
        if (ok) {
            return std::string();
        }
        return nlohmann::json{{"error", std::string(verb) + " " + path + ": " + why}}.dump();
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
            quit = true;
            return {};
        case K::Tap: {
            auto result = ui->Tap(command.path);
            _scene->Step(kFrameDelta);
            return outcome("tap", command.path, result.Ok(),
                           std::string(engine::ToString(result.result)) +
                               (result.detail.empty() ? "" : " (" + result.detail + ")"));
        }
        case K::Type: {
            auto result = ui->TypeText(command.path, command.text);
            _scene->Step(kFrameDelta);
            return outcome("type", command.path, result.Ok(),
                           std::string(engine::ToString(result.result)) +
                               (result.detail.empty() ? "" : " (" + result.detail + ")"));
        }
        case K::Drag: {
            auto result = ui->Drag(command.path, command.dx, command.dy);
            _scene->Step(kFrameDelta);
            return outcome("drag", command.path, result.Ok(),
                           std::string(engine::ToString(result.result)) +
                               (result.detail.empty() ? "" : " (" + result.detail + ")"));
        }
        case K::TapScene: {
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
    while (!quit && std::getline(in, line)) {
        std::string text = Execute(line, quit);
        if (!text.empty()) {
            out << text << '\n' << std::flush;
        }
    }
    return 0;
}

}  // namespace vc::app
