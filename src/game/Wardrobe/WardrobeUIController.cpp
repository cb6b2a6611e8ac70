/*
 * Runs the page of owned items and remembers one dressed index per category in _dressedItemsDict.
 * A tap clears the old highlight and raises an action; the new index is recorded only when
 * SelectWardrobeItem is called.
 */
#include "game/Wardrobe/WardrobeUIController.h"

#include "game/Managers/AudioManager.h"

namespace vc {

WardrobeUIController::WardrobeUIController()
    : BaseWardrobeUIController(WardrobePageEnum::Wardrobe) {
    // Each category starts at 0, the same value GetDressedItem returns for a missing entry.
    for (const auto& member : EnumInfo<WardrobeCatergoryEnum>::kMembers) {
        _dressedItemsDict[member.value] = 0;
    }
}

void WardrobeUIController::OpenWardrobeItem(WardrobeCatergoryEnum /*category*/,
                                            const WardrobeItemDataSO& item) {
    CreateCell(item);
}

void WardrobeUIController::SelectWardrobeItem(WardrobeCatergoryEnum category, std::uint32_t index) {
    _dressedItemsDict[category] = index;
    Highlight(category, index, true);
}

// Only the highlight is removed; the stored index stays.
void WardrobeUIController::UnSelectWardrobeItem(WardrobeCatergoryEnum category) {
    Highlight(category, _dressedItemsDict[category], false);
}

std::uint32_t WardrobeUIController::GetDressedItem(WardrobeCatergoryEnum category) const {
    auto it = _dressedItemsDict.find(category);
    return it == _dressedItemsDict.end() ? 0 : it->second;
}

void WardrobeUIController::OnCellSelected(WardrobeCatergoryEnum category, std::uint32_t index) {
    if (_audio != nullptr) {
        _audio->PlaySound(SoundEnum::ButtonClick);
    }
    // Must precede the action, since a listener calling SelectWardrobeItem would overwrite the old
    // index needed here.
    UnSelectWardrobeItem(category);
    SelectWardrobeItemAction.Invoke(category, index);
}

}  // namespace vc
