/*
 * Keeps the game's quit and restart requests for the caller to collect between frames, while a web
 * address goes to the opener at once.
 */
#include "app/AppControl.h"

#include "engine/log/Log.h"
#include "engine/services/LinkSettings.h"

namespace vc::app {

bool AppControl::OpenURL(std::string_view url) {
    const std::string address(url);
    if (!engine::LinkSettings::IsWebAddress(address)) {
        engine::Log::Warning("Not opening '" + address + "': only http(s) addresses are opened");
        return false;
    }
    _opened.push_back(address);
    if (!_opener) {
        engine::Log::Info("Open " + address + " (no browser in this run)");
        return true;
    }
    return _opener(address);
}

std::optional<engine::ApplicationService::Restart> AppControl::TakeRestart() {
    std::optional<Restart> restart = std::move(_restart);
    // A moved-from optional still holds a value; without this the next call would return the
    // restart again.
    _restart.reset();
    return restart;
}

}  // namespace vc::app
