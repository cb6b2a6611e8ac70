#pragma once

#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"
#include "game/Models/LampViewModel.h"

namespace vc {

// The blinking lamp ring of the spin wheel: even and odd lamps take turns while the wheel's
// pointer shakes, one step every _blinkDelay seconds.
class LampsBlinkAnimation final : public engine::Component {
public:
    void Animate();
    void StopAnimation();
    bool IsRunning() const { return _routine.IsRunning(); }
    // The ring runs while this is set.
    void SetRingEnabled(bool enabled) { _enabled = enabled; }

    engine::ElementRef _pointerRect;
    std::vector<LampViewModel> _evenLampViewModels;
    std::vector<LampViewModel> _oddLampViewModels;
    float _blinkDelay = 0.15f;
    float _pointerRotScale = 12.0f;

private:
    engine::Routine Blink();

    engine::RoutineHandle _routine;
    bool _enabled = true;
};

}  // namespace vc
