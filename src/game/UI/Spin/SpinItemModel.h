#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/ElementRef.h"
#include "game/Enums/WardrobeCatergoryEnum.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

class WardrobeItemDataSO;

// One cell of the spin strip: a clothing item's picture on a background that lights up when
// the strip settles on it.
class SpinItemModel {
public:
    explicit SpinItemModel(engine::UIElement& cell) : _rect(&cell) {}

    void SetItemData(const WardrobeItemDataSO& item);
    void SetItemDefaultState();
    void SetItemWinState();
    engine::UIElement* Rect() const { return _rect.Get(); }
    std::uint32_t WardrobeItemIndex() const { return _wardrobeItemIndex; }
    vc::WardrobeCatergoryEnum WardrobeCatergoryEnum() const { return _wardrobeCatergoryEnum; }

    std::string _winItemBackSprite = "button_gold";
    std::string _itemBackSprite = "card";
    float _winItemScale = 1.1f;

private:
    engine::ElementRef _rect;
    std::uint32_t _wardrobeItemIndex = 0;
    vc::WardrobeCatergoryEnum _wardrobeCatergoryEnum = vc::WardrobeCatergoryEnum::Top;
};

}  // namespace vc
