#include "game/Managers/ServicesStarter.h"

#include "engine/log/Log.h"
#include "engine/services/RemoteConfigService.h"
#include "game/RemoteConfig/RemoteConfigManager.h"

namespace vc {

void ServicesStarter::OnDestroy() {
    _alive.reset();
}

void ServicesStarter::PrepareServices() {
    PrepareRemoteConfig();
    PrepareAnalyticsServices();
}

void ServicesStarter::PrepareRemoteConfig() {
    if (_isInit || _checkPending) {
        return;
    }
    engine::RemoteConfigService* service = HasEngine() ? Engine().remoteConfig : nullptr;
    if (service == nullptr) {
        // No service at all is the offline build: the fetch takes its offline path.
        _isInit = true;
        _remoteConfigManager->FetchConfigDataAsync();
        return;
    }
    _checkPending = true;
    service->CheckDependencies([this, alive = std::weak_ptr<bool>(_alive)](bool available) {
        if (alive.lock()) {
            OnDependenciesChecked(available);
        }
    });
}

void ServicesStarter::OnDependenciesChecked(bool available) {
    _checkPending = false;
    _isInit = true;
    if (available) {
        _remoteConfigManager->FetchConfigDataAsync();
    } else {
        // Without this the ready event never comes and start-up waits forever.
        _remoteConfigManager->UseDefaultConfig(
            "remote config dependencies unavailable, default balance in force");
    }
}

void ServicesStarter::PrepareAnalyticsServices() {
    // TODO(feature): analytics; its services start here. Nothing to start yet.
}

}  // namespace vc
