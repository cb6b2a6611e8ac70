#pragma once

#include <string>
#include <string_view>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ElementRef.h"
#include "game/SO/BoosterDataSO.h"

namespace vc::engine {
struct EngineContext;
class UIElement;
}  // namespace vc::engine

namespace vc {

// One booster icon of the boosters panel: an offer that shakes until tapped, or a running
// booster. Bound to an icon element with a button, "Picture", and the parts its kind uses.
class BaseBoosterModel {
public:
    static constexpr std::string_view TIME_FORMATTER_HOURS = "{0:D2}:{1:D2}:{2:D2}";

    engine::Action<BaseBoosterModel&> OnBoosterClickedAction;

    BaseBoosterModel(engine::EngineContext& engine, engine::UIElement& root, BoosterClassEnum type);
    virtual ~BaseBoosterModel();
    BaseBoosterModel(const BaseBoosterModel&) = delete;
    BaseBoosterModel& operator=(const BaseBoosterModel&) = delete;

    virtual void Activate(const BoosterDataSO& data);
    virtual void Lock(int seconds);
    virtual void Deactivate();
    // Game time passing (countdowns).
    virtual void Tick(float /*seconds*/) {}

    BoostersEnum CurrentBoosterType() const { return _currentData.BoosterType(); }
    BoosterClassEnum ModelType() const { return _modelType; }
    engine::UIElement* Rect() const { return _rect.Get(); }
    bool InUse() const { return _inUse; }
    void SetInUse(bool inUse) { _inUse = inUse; }

    // r = total - elapsed as hours, minutes and seconds.
    static std::string TimeText(int total, int elapsed);

protected:
    void SetText(std::string_view path, const std::string& text) const;
    void SetPartActive(std::string_view path, bool active) const;
    void StartShake();
    void StopShake();

    engine::EngineContext* _engine;
    BoosterClassEnum _modelType;
    engine::ElementRef _rect;
    BoosterDataSO _currentData;
    float _baseAnimationDuration = 0.15f;
    float _baseAnimationForce = 40.0f;

private:
    void OnClicked();

    bool _inUse = false;
    engine::TweenHandle _shake;
    engine::Subscriptions _subs;
};

}  // namespace vc
