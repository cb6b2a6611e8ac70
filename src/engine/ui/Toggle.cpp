/*
 * Holds an on/off state and keeps it in step with a graphic and an optional group. Clicks and both
 * setters end in Apply, which stores the state, shows or hides the graphic, lets the group switch
 * the others off, and notifies last. The link to the group runs both ways, so it is changed
 * through SetGroup and undone in the destructor.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIElement.h"

namespace vc::engine {

Toggle::~Toggle() {
    if (_group != nullptr) {
        _group->Unregister(*this);
    }
}

void Toggle::CopyTo(UIElement& target, const CloneMap& map) const {
    Toggle& c = target.Add<Toggle>();
    CopySelectable(c);
    c._isOn = _isOn;
    c.SetGraphic(map(_graphic.Get()));
    if (_group != nullptr) {
        // A group inside the template is the copy's group; one outside is shared.
        UIElement* groupElement = map(&_group->Element());
        // Add returns a group the copy already has, so it does not matter whether the toggle or
        // its group is copied first.
        c.SetGroup(groupElement == &_group->Element() ? _group : &groupElement->Add<ToggleGroup>());
    }
}

void Toggle::SetIsOn(bool on) {
    Apply(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Apply(on, false);
}

void Toggle::Apply(bool on, bool notify) {
    if (on == _isOn) {
        return;
    }
    _isOn = on;
    ShowGraphic();
    if (on && _group != nullptr) {
        _group->TurnOthersOff(*this);
    }
    if (notify) {
        onValueChanged.Invoke(on);
    }
}

void Toggle::OnClick() {
    if (_isOn && _group != nullptr && !_group->AllowSwitchOff()) {
        return;
    }
    SetIsOn(!_isOn);
}

void Toggle::SetGraphic(UIElement* graphic) {
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (UIElement* graphic = _graphic.Get()) {
        graphic->SetActive(_isOn);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == _group) {
        return;
    }
    if (_group != nullptr) {
        _group->Unregister(*this);
    }
    _group = group;
    if (_group != nullptr) {
        _group->Register(*this);
        // A toggle that joins while on wins: the member that was on goes off.
        if (_isOn) {
            _group->TurnOthersOff(*this);
        }
    }
}

}  // namespace vc::engine
