#pragma once

#include <string>
#include <string_view>

#include "game/Wardrobe/BaseWardrobeItemUIModel.h"

namespace vc::engine {
class Localization;
}

namespace vc {

// A cell of an item for sale: it shows the price, or "Free" in the interface language.
class WardrobeShopItemUIModel final : public BaseWardrobeItemUIModel {
public:
    static constexpr std::string_view kFreeKey = "Store.Free";

    using BaseWardrobeItemUIModel::BaseWardrobeItemUIModel;

    void PrepareItemUIModel(const WardrobeItemDataSO& item) override;
    // Words a free item's price; again whenever the language changes.
    void Localize(const engine::Localization& localization);
    const std::string& CostText() const { return _costText; }
    // "{cost} <sprite name={currency}>", the cost in short scale.
    static std::string PriceText(const WardrobeItemDataSO& item);

private:
    void ShowCost();

    std::string _costText;
    bool _free = false;
};

}  // namespace vc
