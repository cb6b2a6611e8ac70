#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/CurrencyEnum.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

// Sends pooled coin or gem icons from where a reward was collected to its balance on the
// currency panel: each icon arcs sideways on the way and punches the balance icon on arrival.
class FlyingCurrencyController final : public engine::Component {
public:
    using ReadyCallback = std::function<void()>;

    // Builds the icon pools from the layout unless the scene gave some.
    void Awake() override;
    void OnDestroy() override;

    // `amount` icons fly (all of the pool when it is below 1 or above the pool's size).
    // `ready` runs once, when the last icon has left. Only soft and hard currency fly; for any
    // other currency nothing happens and `ready` is never called.
    void AddCurrency(engine::Vector2 start, CurrencyEnum currency, int amount, ReadyCallback ready);
    // From the element's position; a null start flies from the target itself.
    void AddCurrency(const engine::UIElement* start, CurrencyEnum currency, int amount,
                     ReadyCallback ready);

    bool IsFlying() const { return _flight.IsRunning(); }

    // Set in the scene (the points by the currency panel, which holds them).
    std::string _layoutFile = "currency_flying.json";
    engine::ElementRef _softCurrencyPoint;
    engine::ElementRef _hardCurrencyPoint;
    std::vector<engine::ElementRef> _softCurrencyObjects;
    std::vector<engine::ElementRef> _hardCurrencyObjects;
    float _targetScaleFactor = 0.2f;
    float _targetScaleDuration = 0.05f;
    float _objectMoveDuration = 0.8f;
    float _objectShiftMoveDuration = 0.4f;
    float _objectShiftX = 200.0f;
    float _delayBetweenLaunchObjects = 0.05f;

private:
    engine::Routine Fly(std::vector<engine::ElementRef> icons);
    void Launch(engine::UIElement& icon, const engine::ElementRef& target);
    void Arrive(engine::UIElement& icon, const engine::ElementRef& target);
    void ResetScale(const engine::ElementRef& target);
    void FirePendingReady();

    engine::ElementRef _currentTarget;
    engine::Vector2 _startPosition;
    engine::Vector3 _punchScale;
    ReadyCallback _readyCallback;
    engine::RoutineHandle _flight;
    std::uint64_t _flightCount = 0;
};

}  // namespace vc
