#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Component.h"
#include "game/SO/BaseStoreUIDataSO.h"

namespace vc {

class AdsManager;
class BoostersController;
class DataManager;
class IdleManager;

// Carries out the store offer the player tapped: each purchase is paid once and granted once,
// and nothing is taken when the grant cannot happen.
class StoreManager final : public engine::Component {
public:
    static constexpr std::string_view kAdsPlacement = "Store_Hard_Currency";

    struct Refs {
        IdleManager& idle;
        DataManager& data;
        AdsManager& ads;
        BoostersController& boosters;
    };

    void Bind(const Refs& refs);
    // True when the offer was granted at once; an advert offer grants when the advert answers.
    bool TryToPurchaseBundle(const BaseStoreUIDataSO& data);
    // A purchase was granted (the panel refreshes its cards).
    engine::Action<> PurchaseCompletedAction;

private:
    bool BuyWithAdvert(const BaseStoreUIDataSO& data);
    bool Convert(const BaseStoreUIDataSO& data);
    bool BuyBooster(const BaseStoreUIDataSO& data);

    IdleManager* _idleManager = nullptr;
    DataManager* _dataManager = nullptr;
    AdsManager* _adsManager = nullptr;
    BoostersController* _boostersController = nullptr;
    const BaseStoreUIDataSO* _activePurchaseData = nullptr;
    bool _advertPending = false;
};

}  // namespace vc
