/*
 * Moves a fixed set of icons between three containers. Awake wraps each child of Pool in a model;
 * ShowBooster takes a free icon to Show, ActivateBooster moves it on to PlaceHolders and
 * DeactivateBooster returns it to Pool. _boosterModels owns the models, while _activatedModels
 * maps a booster type to the icon it holds meanwhile.
 */
#include "game/UI/Panels/BoostersPanel.h"

#include "engine/time/Clock.h"
#include "engine/ui/UIElement.h"
#include "game/Models/Boosters/EndVideoBoosterModel.h"
#include "game/Models/Boosters/MomentBoosterModel.h"
#include "game/Models/Boosters/TimerBoosterModel.h"

namespace vc {

void BoostersPanel::Awake() {
    engine::UIElement* root = BuildLayout(_layoutFile);
    if (root == nullptr) {
        return;
    }
    BindPart(*root, _poolRect, "Pool");
    BindPart(*root, _showRect, "Show");
    BindPart(*root, _placeHoldersRect, "PlaceHolders");
    engine::UIElement* pool = _poolRect.Get();
    for (std::size_t i = 0; pool != nullptr && i < pool->ChildCount(); ++i) {
        engine::UIElement& icon = *pool->Child(i);
        std::unique_ptr<BaseBoosterModel> model;
        // The element's name picks the model: an icon named "Timer1" gets a TimerBoosterModel, and
        // one matching neither prefix falls through to EndVideoBoosterModel.
        if (icon.Name().starts_with("Timer")) {
            model = std::make_unique<TimerBoosterModel>(Engine(), icon);
        } else if (icon.Name().starts_with("Moment")) {
            model = std::make_unique<MomentBoosterModel>(Engine(), icon);
        } else {
            model = std::make_unique<EndVideoBoosterModel>(Engine(), icon);
        }
        // The type is read from the model at click time, not captured here, since one icon can
        // serve different boosters in turn.
        _subs.Add(model->OnBoosterClickedAction, [this](BaseBoosterModel& m) {
            BoosterClickedAction.Invoke(m.CurrentBoosterType(), false);
        });
        _boosterModels.push_back(std::move(model));
    }
}

void BoostersPanel::Update() {
    // Without a clock the models are still ticked, with a step of zero.
    const float dt = Engine().clock != nullptr ? Engine().clock->DeltaTime() : 0.0f;
    for (auto& model : _boosterModels) {
        model->Tick(dt);
    }
}

void BoostersPanel::OnDestroy() {
    // Order matters: the subscriptions hang on the models' actions and the map holds raw pointers
    // to them, so both are emptied before the models are destroyed.
    _subs.Clear();
    _activatedModels.clear();
    _boosterModels.clear();
    BaseUIPanel::OnDestroy();
}

// Takes the first unused icon in pool order; null means every icon of that class is taken or the
// layout has none.
BaseBoosterModel* BoostersPanel::FreeIcon(BoosterClassEnum type) const {
    for (const auto& model : _boosterModels) {
        if (!model->InUse() && model->ModelType() == type) {
            return model.get();
        }
    }
    return nullptr;
}

void BoostersPanel::MoveTo(BaseBoosterModel& icon, const engine::ElementRef& container) const {
    engine::UIElement* rect = icon.Rect();
    engine::UIElement* parent = container.Get();
    if (rect != nullptr && parent != nullptr) {
        rect->SetParent(*parent);
        rect->Transform().SetAnchoredPosition({0.0f, 0.0f});
    }
}

BaseBoosterModel* BoostersPanel::IconOf(BoostersEnum type) const {
    auto it = _activatedModels.find(type);
    return it != _activatedModels.end() ? it->second : nullptr;
}

bool BoostersPanel::IsOffered(BoostersEnum type) const {
    BaseBoosterModel* icon = IconOf(type);
    // The parent element is the only record of the stage: under Show the booster is on offer,
    // under PlaceHolders it is running.
    return icon != nullptr && icon->Rect() != nullptr && icon->Rect()->Parent() == _showRect.Get();
}

void BoostersPanel::ShowBooster(const BoosterDataSO& data) {
    BaseBoosterModel* icon = FreeIcon(data.BoosterClassType());
    // A type holds at most one icon, so a booster already offered or running is ignored, as is one
    // with no free icon of its class.
    if (icon == nullptr || _activatedModels.contains(data.BoosterType())) {
        return;
    }
    icon->SetInUse(true);
    icon->Activate(data);
    MoveTo(*icon, _showRect);
    _activatedModels[data.BoosterType()] = icon;
}

void BoostersPanel::ActivateBooster(BoostersEnum type, bool ok) {
    BaseBoosterModel* icon = IconOf(type);
    if (icon == nullptr) {
        return;
    }
    // A refused activation takes the offer down and frees its icon.
    if (!ok) {
        DeactivateBooster(type);
        return;
    }
    MoveTo(*icon, _placeHoldersRect);
    icon->Lock(0);
}

// Goes straight from Pool to PlaceHolders without an offer; a type that already holds an icon
// keeps it, and its seconds are not changed.
void BoostersPanel::ForceActivateBooster(const BoosterDataSO& data, int seconds) {
    if (_activatedModels.contains(data.BoosterType())) {
        return;
    }
    BaseBoosterModel* icon = FreeIcon(data.BoosterClassType());
    if (icon == nullptr) {
        return;
    }
    icon->SetInUse(true);
    icon->Activate(data);
    MoveTo(*icon, _placeHoldersRect);
    icon->Lock(seconds);
    _activatedModels[data.BoosterType()] = icon;
}

void BoostersPanel::DeactivateBooster(BoostersEnum type) {
    BaseBoosterModel* icon = IconOf(type);
    if (icon == nullptr) {
        return;
    }
    icon->Deactivate();
    MoveTo(*icon, _poolRect);
    icon->SetInUse(false);
    _activatedModels.erase(type);
}

void BoostersPanel::ForceDeactivate() {
    // Types are collected first because DeactivateBooster erases from the map, which would
    // invalidate the iterator of a loop running over it. With two boosters under Show and one
    // under PlaceHolders, two are removed and the running one stays.
    std::vector<BoostersEnum> offered;
    for (const auto& [type, icon] : _activatedModels) {
        if (icon->Rect() != nullptr && icon->Rect()->Parent() == _showRect.Get()) {
            offered.push_back(type);
        }
    }
    for (BoostersEnum type : offered) {
        DeactivateBooster(type);
    }
}

}  // namespace vc
