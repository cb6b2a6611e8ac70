/*
 * Runs the lamp ring as a routine that swaps the even and odd lamps and shakes the pointer, then
 * waits one delay. Animate starts it unless it is already running, and StopAnimation ends it at
 * once.
 */
#include "game/Models/LampsBlinkAnimation.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UIElement.h"

namespace vc {

void LampsBlinkAnimation::Animate() {
    if (_routine.IsRunning()) {
        return;  // one ring at a time
    }
    _routine = StartRoutine(Blink());
}

void LampsBlinkAnimation::StopAnimation() {
    StopRoutine(_routine);
}

engine::Routine LampsBlinkAnimation::Blink() {
    // The first step lights the even lamps and darkens the odd ones; each later step reverses
    // that.
    bool status = false;
    // The flag is read once per step, so clearing it ends the ring only after the current wait.
    while (_enabled) {
        if (_pointerRect && Engine().tweens != nullptr && Engine().random != nullptr) {
            engine::UIElement* pointer = _pointerRect.Get();
            Engine().tweens->Shake([pointer] { return pointer->Transform().Rotation(); },
                                   [pointer](float r) { pointer->Transform().SetRotation(r); },
                                   *Engine().random, _pointerRotScale, _blinkDelay, 30, 90.0f,
                                   true);
        }
        for (auto& lamp : _evenLampViewModels) {
            lamp.SwitchLamps(!status);
        }
        for (auto& lamp : _oddLampViewModels) {
            lamp.SwitchLamps(status);
        }
        status = !status;
        co_await engine::WaitForSeconds(_blinkDelay);
    }
}

}  // namespace vc
