#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vc {

class RemoteConfigManager;

// Starts the online services once the account is set up, once per run of the application.
// Today that is the balance configuration; the analytics and social services have their own
// starters and hook in at PrepareAnalyticsServices.
class ServicesStarter final : public engine::Component {
public:
    struct Refs {
        RemoteConfigManager& remoteConfig;
    };
    // Once, before Awake.
    void Bind(const Refs& refs) { _remoteConfigManager = &refs.remoteConfig; }

    void OnDestroy() override;

    // Asks the remote-config service for its dependency check; when the services are available
    // the balance fetch starts, otherwise the default balance is declared final.
    void PrepareServices();

    bool IsInit() const { return _isInit; }

private:
    void PrepareRemoteConfig();
    void OnDependenciesChecked(bool available);
    void PrepareAnalyticsServices();

    RemoteConfigManager* _remoteConfigManager = nullptr;
    bool _isInit = false;
    bool _checkPending = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vc
