#pragma once

#include <algorithm>

#include "engine/ui/UIComponent.h"
#include "engine/ui/UIElement.h"

namespace vc::engine {

// Fades and locks a subtree together. Nested groups multiply alpha and AND the flags.
// A group that does not block raycasts lets touches through to what lies beneath; one that is not
// interactable still blocks them but its controls do not react.
class CanvasGroup final : public UIComponent {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::CanvasGroup;
    UIComponentKind Kind() const override { return kKind; }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) {
        _blocksRaycasts = value;
        LayersChanged();
    }

private:
    void CopyTo(UIElement& target, const CloneMap&) const override {
        CanvasGroup& c = target.Add<CanvasGroup>();
        c._alpha = _alpha;
        c._interactable = _interactable;
        c._blocksRaycasts = _blocksRaycasts;
    }

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace vc::engine
