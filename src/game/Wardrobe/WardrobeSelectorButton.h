/*
 * Declares a category button that reports its own category when clicked and lets its owner change
 * its look and whether it takes taps. It keeps references to the UI element rather than owning it,
 * so SelfTransform can return null and callers check for that.
 */
#pragma once

#include <string>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/WardrobeCatergoryEnum.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

// A category's round button on a wardrobe page.
class WardrobeSelectorButton {
public:
    engine::Action<vc::WardrobeCatergoryEnum> SelectCategoryAction;

    WardrobeSelectorButton(engine::UIElement& button, vc::WardrobeCatergoryEnum category);
    // Copying is disabled because the click handler holds this object's address.
    WardrobeSelectorButton(const WardrobeSelectorButton&) = delete;
    WardrobeSelectorButton& operator=(const WardrobeSelectorButton&) = delete;

    void SetBackImageSprite(const std::string& sprite);
    void EnableButtonInteractable(bool interactable);
    // The accessor has the same name as the enum, so the type is written with vc:: inside this
    // class.
    vc::WardrobeCatergoryEnum WardrobeCatergoryEnum() const { return _wardrobeCatergoryEnum; }
    engine::UIElement* SelfTransform() const { return _selfTransform.Get(); }

private:
    engine::ElementRef _selfTransform;
    engine::ElementRef _selectCategoryButton;
    engine::ElementRef _backImage;
    vc::WardrobeCatergoryEnum _wardrobeCatergoryEnum;
    engine::Subscriptions _subs;
};

}  // namespace vc
