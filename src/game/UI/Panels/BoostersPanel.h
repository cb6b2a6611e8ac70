#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/Models/Boosters/BaseBoosterModel.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc {

// The booster icons over the main screen: the offer on screen and the running boosters with
// their countdowns.
class BoostersPanel final : public BaseUIPanel {
public:
    engine::Action<BoostersEnum, bool> BoosterClickedAction;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ShowBooster(const BoosterDataSO& data);
    void ActivateBooster(BoostersEnum type, bool ok);
    void ForceActivateBooster(const BoosterDataSO& data, int seconds);
    void DeactivateBooster(BoostersEnum type);
    void ForceDeactivate();

    // The icon shown for the type, or null.
    BaseBoosterModel* IconOf(BoostersEnum type) const;
    bool IsOffered(BoostersEnum type) const;

    std::string _layoutFile = "boosters.json";

private:
    BaseBoosterModel* FreeIcon(BoosterClassEnum type) const;
    void MoveTo(BaseBoosterModel& icon, const engine::ElementRef& container) const;

    engine::ElementRef _poolRect;
    engine::ElementRef _showRect;
    engine::ElementRef _placeHoldersRect;
    std::vector<std::unique_ptr<BaseBoosterModel>> _boosterModels;
    std::map<BoostersEnum, BaseBoosterModel*> _activatedModels;
    engine::Subscriptions _subs;
};

}  // namespace vc
