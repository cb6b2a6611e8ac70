#pragma once

#include <vector>

#include "engine/ui/UIComponent.h"

namespace vc::engine {

class Toggle;

// At most one toggle of the group is on; with allowSwitchOff false, clicking the one that is on
// leaves it on.
class ToggleGroup final : public UIComponent {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::ToggleGroup;
    UIComponentKind Kind() const override { return kKind; }
    ~ToggleGroup() override;

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }
    Toggle* ActiveToggle() const;
    const std::vector<Toggle*>& Toggles() const { return _toggles; }

private:
    friend class Toggle;
    void CopyTo(UIElement& target, const CloneMap& map) const override;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void TurnOthersOff(Toggle& on);

    bool _allowSwitchOff = false;
    std::vector<Toggle*> _toggles;
};

}  // namespace vc::engine
