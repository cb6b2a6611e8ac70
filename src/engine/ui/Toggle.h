#pragma once

#include "engine/ui/ElementRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace vc::engine {

class ToggleGroup;

// An on/off switch. A click flips it; its graphic element is shown only while on. In a group,
// turning one on turns the others off.
class Toggle final : public Selectable {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::Toggle;
    UIComponentKind Kind() const override { return kKind; }
    ~Toggle() override;

    UIEvent<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    UIElement* Graphic() const { return _graphic.Get(); }
    void SetGraphic(UIElement* graphic);
    ToggleGroup* Group() const { return _group; }
    void SetGroup(ToggleGroup* group);

protected:
    void OnClick() override;

private:
    friend class ToggleGroup;
    void CopyTo(UIElement& target, const CloneMap& map) const override;
    void Apply(bool on, bool notify);
    void ShowGraphic();

    bool _isOn = false;
    ElementRef _graphic;
    ToggleGroup* _group = nullptr;
};

}  // namespace vc::engine
