/*
 * Tracks its member toggles through plain pointers it does not own; toggles enter and leave
 * through their own SetGroup and destructor. When one turns on, it asks the group to switch the
 * others off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"
#include "engine/ui/UIElement.h"

namespace vc::engine {

ToggleGroup::~ToggleGroup() {
    for (Toggle* toggle : _toggles) {
        // Without this a surviving toggle would later unregister from a destroyed group.
        toggle->_group = nullptr;
    }
}

void ToggleGroup::CopyTo(UIElement& target, const CloneMap&) const {
    target.Add<ToggleGroup>()._allowSwitchOff = _allowSwitchOff;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : _toggles) {
        if (toggle->IsOn()) {
            return toggle;
        }
    }
    return nullptr;
}

void ToggleGroup::Register(Toggle& toggle) {
    _toggles.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(_toggles, &toggle);
}

void ToggleGroup::TurnOthersOff(Toggle& on) {
    std::vector<Toggle*> others = _toggles;  // a handler may regroup toggles
    for (Toggle* toggle : others) {
        if (toggle != &on && toggle->IsOn()) {
            // Turning off never calls back into TurnOthersOff, so this does not recurse.
            toggle->SetIsOn(false);
        }
    }
}

}  // namespace vc::engine
