#pragma once

#include <string>

#include "game/Wardrobe/BaseWardrobeItemUIModel.h"

namespace vc {

// A cell of an item for sale: it shows the price.
class WardrobeShopItemUIModel final : public BaseWardrobeItemUIModel {
public:
    using BaseWardrobeItemUIModel::BaseWardrobeItemUIModel;

    void PrepareItemUIModel(const WardrobeItemDataSO& item) override;
    const std::string& CostText() const { return _costText; }
    // "{cost} <sprite name={currency}>", the cost in short scale.
    static std::string PriceText(const WardrobeItemDataSO& item);

private:
    std::string _costText;
};

}  // namespace vc
