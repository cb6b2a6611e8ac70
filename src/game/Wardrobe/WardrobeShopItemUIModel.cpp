/*
 * Works out a shop cell's price text, keeps it in _costText and writes it to the cell's "Cost"
 * label. Priced items get an amount with a currency sprite, free ones a localized word.
 */
#include "game/Wardrobe/WardrobeShopItemUIModel.h"

#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Enums/EnumInfo.h"
#include "game/SO/WardrobeItemDataSO.h"
#include "game/Utils/ShortScale.h"

namespace vc {

std::string WardrobeShopItemUIModel::PriceText(const WardrobeItemDataSO& item) {
    std::string amount =
        ShortScale::ParseDouble(static_cast<double>(item.ItemCost()), ShortScale::DefaultPrecision,
                                ShortScale::DefaultStartShortScale);
    return amount + " <sprite name=" + EnumName(item.CurrencyPayEnum()) + ">";
}

void WardrobeShopItemUIModel::PrepareItemUIModel(const WardrobeItemDataSO& item) {
    BaseWardrobeItemUIModel::PrepareItemUIModel(item);
    // A negative cost counts as free too. The raw key stands in as text until Localize replaces
    // it.
    _free = item.ItemCost() <= 0;
    _costText = _free ? std::string(kFreeKey) : PriceText(item);
    ShowCost();
}

// Prices contain no translated words, so only free cells change here.
void WardrobeShopItemUIModel::Localize(const engine::Localization& localization) {
    if (_free) {
        _costText = localization.Localize(kFreeKey);
        ShowCost();
    }
}

void WardrobeShopItemUIModel::ShowCost() {
    if (engine::UIElement* cell = Cell()) {
        if (engine::UIElement* cost = cell->Find("Cost")) {
            if (auto* text = cost->Get<engine::Text>()) {
                text->SetText(_costText);
            }
        }
    }
}

}  // namespace vc
