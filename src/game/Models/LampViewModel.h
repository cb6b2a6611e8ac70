#pragma once

#include "engine/ui/ElementRef.h"

namespace vc {

// One lamp of the spin wheel's ring: its lit and unlit pictures, never both shown.
class LampViewModel {
public:
    LampViewModel() = default;
    LampViewModel(engine::ElementRef disabledLamp, engine::ElementRef enabledLamp)
        : _disabledLamp(disabledLamp), _enabledLamp(enabledLamp) {
        SwitchLamps(false);
    }

    void SwitchLamps(bool on);
    bool IsOn() const;

    engine::ElementRef _disabledLamp;
    engine::ElementRef _enabledLamp;
};

}  // namespace vc
