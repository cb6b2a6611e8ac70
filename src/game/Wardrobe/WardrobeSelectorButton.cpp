/*
 * Wraps one UI element as a category button, turning its click into SelectCategoryAction with the
 * category it was built for. The sprite and tap state are changed from outside, and both setters
 * do nothing if the element or the needed component is absent.
 */
#include "game/Wardrobe/WardrobeSelectorButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"

namespace vc {

WardrobeSelectorButton::WardrobeSelectorButton(engine::UIElement& button,
                                               vc::WardrobeCatergoryEnum category)
    : _selfTransform(&button),
      _selectCategoryButton(&button),
      _backImage(&button),
      _wardrobeCatergoryEnum(category) {
    if (auto* b = button.Get<engine::Button>()) {
        // The handler captures this, so the object must stay at one address while subscribed.
        _subs.Add(b->onClick, [this] { SelectCategoryAction.Invoke(_wardrobeCatergoryEnum); });
    }
}

void WardrobeSelectorButton::SetBackImageSprite(const std::string& sprite) {
    if (engine::UIElement* e = _backImage.Get()) {
        if (auto* image = e->Get<engine::Image>()) {
            image->SetSprite(sprite);
        }
    }
}

void WardrobeSelectorButton::EnableButtonInteractable(bool interactable) {
    if (engine::UIElement* e = _selectCategoryButton.Get()) {
        if (auto* b = e->Get<engine::Button>()) {
            b->SetInteractable(interactable);
        }
    }
}

}  // namespace vc
