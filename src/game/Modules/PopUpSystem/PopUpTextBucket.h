#pragma once

#include "engine/ui/ElementRef.h"
#include "game/Modules/PopUpSystem/PopUpTextEnum.h"

namespace vc::engine {
class Text;
class UIElement;
}  // namespace vc::engine

namespace vc {

// A replaceable text of a pop-up. Several texts of one pop-up may share a key.
class PopUpTextBucket {
public:
    PopUpTextBucket(PopUpTextEnum key, engine::UIElement* text) : _key(key), _text(text) {}

    PopUpTextEnum Key() const { return _key; }
    // Null when the element is gone or has no text.
    engine::Text* Text() const;

private:
    PopUpTextEnum _key;
    engine::ElementRef _text;
};

}  // namespace vc
