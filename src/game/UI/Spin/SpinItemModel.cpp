/*
 * Fills one cell of the spin strip from a wardrobe item and switches its background between a
 * resting and a winning look. SetItemData keeps the item's index and category for the getters,
 * paints the icon and swatch, and ends in the resting look. Child elements are found by name on
 * each call, and an absent one is skipped.
 */
#include "game/UI/Spin/SpinItemModel.h"

#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "game/SO/WardrobeItemDataSO.h"

namespace vc {
namespace {

// Null stands for three cases alike: no cell, no child at the path, or a child without an Image.
// Callers therefore need a single check.
engine::Image* ImageAt(engine::UIElement* cell, const char* path) {
    engine::UIElement* e = cell != nullptr ? cell->Find(path) : nullptr;
    return e != nullptr ? e->Get<engine::Image>() : nullptr;
}

}  // namespace

void SpinItemModel::SetItemData(const WardrobeItemDataSO& item) {
    _wardrobeItemIndex = item.WardrobeItemIndex();
    _wardrobeCatergoryEnum = item.WardrobeCatergoryEnum();
    if (auto* icon = ImageAt(Rect(), "Icon")) {
        icon->SetSprite(item.WardrobeItemSprite());
    }
    if (auto* swatch = ImageAt(Rect(), "Swatch")) {
        swatch->SetColor(item.ItemMaterial());
    }
    // A cell reused for another item would otherwise keep the winning background sprite.
    SetItemDefaultState();
}

void SpinItemModel::SetItemDefaultState() {
    if (auto* back = ImageAt(Rect(), "Back")) {
        back->SetSprite(_itemBackSprite);
    }
    if (engine::UIElement* back = Rect() != nullptr ? Rect()->Find("Back") : nullptr) {
        back->Transform().SetLocalScale(1.0f);
    }
}

void SpinItemModel::SetItemWinState() {
    if (auto* back = ImageAt(Rect(), "Back")) {
        back->SetSprite(_winItemBackSprite);
    }
    if (Rect() != nullptr) {
        Rect()->Transform().SetLocalScale(_winItemScale);
    }
}

}  // namespace vc
