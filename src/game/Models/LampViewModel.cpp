/*
 * Shows one picture and hides the other, skipping a missing one; without a lit picture the lamp
 * reads as off.
 */
#include "game/Models/LampViewModel.h"

#include "engine/ui/UIElement.h"

namespace vc {

void LampViewModel::SwitchLamps(bool on) {
    if (_enabledLamp) {
        _enabledLamp->SetActive(on);
    }
    if (_disabledLamp) {
        _disabledLamp->SetActive(!on);
    }
}

bool LampViewModel::IsOn() const {
    return _enabledLamp && _enabledLamp->ActiveSelf();
}

}  // namespace vc
