/*
 * Connects a cell's button to SelectItemAction and keeps the category and index that
 * PrepareItemUIModel copies from an item, so a tap reports the identity stored last.
 */
#include "game/Wardrobe/BaseWardrobeItemUIModel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "game/SO/WardrobeItemDataSO.h"

namespace vc {

BaseWardrobeItemUIModel::BaseWardrobeItemUIModel(engine::UIElement& cell)
    : _cell(&cell), _itemStateImage(&cell), _itemIcon(cell.Find("Icon")), _selectItemButton(&cell) {
    if (auto* button = cell.Get<engine::Button>()) {
        // The handler reads the fields when clicked, not when subscribed; a tap before
        // PrepareItemUIModel would report the defaults, Top and 0.
        _subs.Add(button->onClick,
                  [this] { SelectItemAction.Invoke(_wardrobeCatergoryEnum, _wardrobeItemIndex); });
    }
}

void BaseWardrobeItemUIModel::PrepareItemUIModel(const WardrobeItemDataSO& item) {
    _wardrobeItemIndex = item.WardrobeItemIndex();
    _wardrobeCatergoryEnum = item.WardrobeCatergoryEnum();
}

void BaseWardrobeItemUIModel::SetItemStateSprite(const std::string& sprite) {
    if (engine::UIElement* e = _itemStateImage.Get()) {
        if (auto* image = e->Get<engine::Image>()) {
            image->SetSprite(sprite);
        }
    }
}

}  // namespace vc
