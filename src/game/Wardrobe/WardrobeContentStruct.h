#pragma once

#include "game/Enums/WardrobeCatergoryEnum.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

// A category's scrolling list on a wardrobe page: its content and the layer shown only while
// the category is chosen.
struct WardrobeContentStruct {
    WardrobeCatergoryEnum wardrobeCatergoryEnum = WardrobeCatergoryEnum::Top;
    engine::UIElement* contentRectTransform = nullptr;
    engine::UIElement* contentCanvas = nullptr;
};

}  // namespace vc
