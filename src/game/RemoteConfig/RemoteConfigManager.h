#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/events/Action.h"
#include "engine/scene/Component.h"
#include "game/Enums/RoomEnum.h"
#include "game/RemoteConfig/ConfigProgressData.h"
#include "game/RemoteConfig/ConfigRoomTaskData.h"
#include "game/RemoteConfig/ConfigUpgradesData.h"
#include "game/RemoteConfig/ConfigVideoLenghtsData.h"

namespace vc {

namespace engine {
class RemoteConfigService;
}

// A scalar balance value: the click-booster numbers are 64-bit ints, "rv_return_x2" a bool.
using RemoteConfigValue = std::variant<std::int64_t, bool>;

// Holds the balance tables in class-wide storage so every reader sees them without a
// reference to the manager. Awake fills the defaults; one fetch per start may replace them,
// then RemoteConfigReadyAction says the values are final.
class RemoteConfigManager final : public engine::Component {
public:
    // The live tables. The progress and video-length records carry a Get prefix because their
    // natural names are taken by the record types.
    static std::map<RoomEnum, ConfigUpgradesData>& ConfigUpgradesDataDict();
    static std::map<RoomEnum, ConfigRoomTaskData>& ConfigRoomTaskDataDict();
    static ConfigProgressData& GetConfigProgressData();
    static ConfigVideoLenghtsData& GetConfigVideoLenghtsData();
    static std::map<std::string, RemoteConfigValue, std::less<>>& RemoteConfigValues();

    // Raised once per start when the tables are final.
    static engine::Action<> RemoteConfigReadyAction;

    // Back to the defaults with no ready subscribers; the scene calls this when it is built.
    static void ResetClassState();

    // The value stored under the key; an unknown key is logged and yields 0.
    static RemoteConfigValue GetRemoteConfigValue(std::string_view remoteConfigKey);

    void Awake() override;
    void OnDestroy() override;

    void PrepareConfig();
    void FetchConfigDataAsync();
    // For start-up paths that cannot fetch (services unavailable): keep the defaults and raise
    // the ready event now.
    void UseDefaultConfig(std::string_view reason);

    bool IsReady() const { return _readyRaised; }

private:
    static void FillDefaults();
    void OnFetchCompleted(engine::RemoteConfigService& service);
    void OnActivateCompleted(engine::RemoteConfigService& service);
    void RaiseReady();
    // Wraps a service callback so it does nothing once this manager is gone.
    template <typename F>
    auto Guarded(F f);

    bool _fetchStarted = false;
    bool _readyRaised = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vc
