/*
 * Declares the page controller for owned wardrobe items. Callers open items on it, select or
 * unselect one per category, and read the current choice back. A selection is announced by
 * category and index.
 */
#pragma once

#include <cstdint>
#include <map>

#include "game/Wardrobe/BaseWardrobeUIController.h"
#include "game/Wardrobe/WardrobeItemUIModel.h"

namespace vc {

class AudioManager;

// The page of owned items: one highlighted (worn) cell per category.
class WardrobeUIController final : public BaseWardrobeUIController<WardrobeItemUIModel> {
public:
    engine::Action<WardrobeCatergoryEnum, std::uint32_t> SelectWardrobeItemAction;

    WardrobeUIController();

    void OpenWardrobeItem(WardrobeCatergoryEnum category, const WardrobeItemDataSO& item);
    void SelectWardrobeItem(WardrobeCatergoryEnum category, std::uint32_t index);
    void UnSelectWardrobeItem(WardrobeCatergoryEnum category);
    std::uint32_t GetDressedItem(WardrobeCatergoryEnum category) const;
    const std::map<WardrobeCatergoryEnum, std::uint32_t>& DressedItemsDict() const {
        return _dressedItemsDict;
    }
    void SetAudio(AudioManager* audio) { _audio = audio; }

private:
    // Base class hook for a chosen cell, private here because outside callers use
    // SelectWardrobeItem.
    void OnCellSelected(WardrobeCatergoryEnum category, std::uint32_t index) override;

    // Keyed by category, so a category can hold one index at most.
    std::map<WardrobeCatergoryEnum, std::uint32_t> _dressedItemsDict;
    // Not owned; null until SetAudio is called.
    AudioManager* _audio = nullptr;
};

}  // namespace vc
