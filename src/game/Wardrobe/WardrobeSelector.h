#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/Enums/WardrobeCatergoryEnum.h"
#include "game/Wardrobe/WardrobeSelectorButton.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

// The row of category buttons of a wardrobe page: the chosen one grows and stops taking taps,
// the others shrink back, on real time.
class WardrobeSelector final : public engine::Component {
public:
    engine::Action<WardrobeCatergoryEnum> SelectCategoryAction;

    // The row's element, holding one button per category named after it; set before Awake.
    void BindRow(engine::UIElement* row) { _row = row; }
    void Awake() override;
    void Update() override;

    void CategorySelect(WardrobeCatergoryEnum category);
    const std::vector<std::unique_ptr<WardrobeSelectorButton>>& Buttons() const {
        return _wardrobeSelectorButtons;
    }

    std::string _backSelectSprite = "button_gold";
    std::string _backUnSelectSprite = "pill";
    float _buttonScaleSpeed = 0.3f;
    float _buttonScale = 1.25f;

private:
    struct ScaleAnimation {
        WardrobeSelectorButton* button = nullptr;
        float from = 1.0f;
        float to = 1.0f;
        double start = 0.0;
        bool interactable = true;
    };
    void StartScale(WardrobeSelectorButton& button, float from, float to, bool interactable);

    engine::UIElement* _row = nullptr;
    std::vector<std::unique_ptr<WardrobeSelectorButton>> _wardrobeSelectorButtons;
    std::vector<ScaleAnimation> _animations;
    engine::Subscriptions _subs;
};

}  // namespace vc
