/*
 * Turns one press into an optional sound request, then the click listeners.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UITree.h"

namespace vc::engine {

void Button::Press() {
    // An empty name skips only the sound; listeners still run.
    if (!_clickSound.empty()) {
        Element().Tree().ClickSoundAction.Invoke(_clickSound);
    }
    onClick.Invoke();
}

}  // namespace vc::engine
