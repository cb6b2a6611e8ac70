#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ApplicationService.h"

namespace vc::app {

// The game's requests to the program around it, collected during a frame and acted on by the
// frame loop or the headless driver once the frame is over.
class AppControl final : public engine::ApplicationService {
public:
    using Opener = std::function<bool(const std::string& url)>;

    // Null: addresses are only logged (headless runs).
    explicit AppControl(Opener opener = {}) : _opener(std::move(opener)) {}

    bool OpenURL(std::string_view url) override;
    void Quit() override { _quit = true; }
    void RequestRestart(Restart restart) override { _restart = std::move(restart); }

    bool QuitRequested() const { return _quit; }
    std::optional<Restart> TakeRestart();
    // Every address the game asked to open, in order (tests, the console).
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    Opener _opener;
    bool _quit = false;
    std::optional<Restart> _restart;
    std::vector<std::string> _opened;
};

}  // namespace vc::app
