/*
 * Computes upgrade prices and incomes for room items from five balance values per item. Both
 * calculations call Resolve, which asks Pick for each value separately: the live table first, then
 * the content fallback, then a built-in default. One item can therefore mix values from different
 * sources. The set of messages already reported is the only state that changes.
 */
#include "game/Utils/EquipmentBalance.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/log/Log.h"
#include "game/RemoteConfig/RemoteConfigManager.h"

namespace vc {
namespace {

// Used when neither the tables nor the content know the item: dear enough never to be a gift.
constexpr double kUnknownItemPrice = 1.0e12;
constexpr double kMinimumPrice = 1.0;

// The finite test also rejects NaN. With positive false, 0 is accepted.
bool Sound(double value, bool positive) {
    return std::isfinite(value) && (positive ? value > 0.0 : value >= 0.0);
}

// The pointer to member lets one bounds check serve all five lists. A negative index must be
// caught before the cast, which would turn -1 into a huge number.
const double* At(const ConfigUpgradesData* data, std::vector<double> ConfigUpgradesData::*list,
                 int index) {
    if (data == nullptr || index < 0 || static_cast<std::size_t>(index) >= (data->*list).size()) {
        return nullptr;
    }
    return &(data->*list)[static_cast<std::size_t>(index)];
}

}  // namespace

void EquipmentBalance::Report(const std::string& what) const {
    // insert tells whether the text was new, so each distinct message is logged once per instance.
    // The set is mutable because the const calculations reach this.
    if (_reported.insert(what).second) {
        engine::Log::Error("Equipment balance: " + what);
    }
}

double EquipmentBalance::Pick(const ConfigUpgradesData* live,
                              std::vector<double> ConfigUpgradesData::*list, const char* field,
                              int index, RoomEnum room, bool positive) const {
    const std::string name = EnumName(room) + " item " + std::to_string(index) + " " + field;
    if (const double* value = At(live, list, index); value != nullptr && Sound(*value, positive)) {
        return *value;
    }
    auto fallback = _fallback.find(room);
    const ConfigUpgradesData* content = fallback != _fallback.end() ? &fallback->second : nullptr;
    if (const double* value = At(content, list, index);
        value != nullptr && Sound(*value, positive)) {
        Report(name + " is missing or unsound in the balance; the content value is used");
        return *value;
    }
    Report(name + " is known neither to the balance nor to the content");
    // With all five values unknown, price and growth factor are 1e12 and the multiplier is 0. The
    // price is then 1e12 x (1e12)^0 = 1e12 at any level, and the income is 0.
    return positive ? kUnknownItemPrice : 0.0;
}

EquipmentBalance::Entry EquipmentBalance::Resolve(int itemIndex, RoomEnum room) const {
    // The table is looked up on each call and no resolved entry is cached here.
    const auto& table = RemoteConfigManager::ConfigUpgradesDataDict();
    auto it = table.find(room);
    const ConfigUpgradesData* live = it != table.end() ? &it->second : nullptr;
    Entry e;
    e.initialPrice = Pick(live, &ConfigUpgradesData::itemInitiallPrice, "itemInitiallPrice",
                          itemIndex, room, true);
    e.viewCoeff =
        Pick(live, &ConfigUpgradesData::itemViewCoeff, "itemViewCoeff", itemIndex, room, false);
    e.priceCoeff =
        Pick(live, &ConfigUpgradesData::itemPriceCoeff, "itemPriceCoeff", itemIndex, room, true);
    e.priceMult =
        Pick(live, &ConfigUpgradesData::itemPriceMult, "itemPriceMult", itemIndex, room, false);
    e.viewMult =
        Pick(live, &ConfigUpgradesData::itemViewMult, "itemViewMult", itemIndex, room, false);
    return e;
}

double EquipmentBalance::CalculateRoomItemUpgrade(int itemLevel, int itemIndex,
                                                  RoomEnum room) const {
    const Entry e = Resolve(itemIndex, room);
    // With price 100, factor 1.5 and multiplier 1, level 2 costs 100 x 1.5^2 = 225, and level 0
    // costs the initial 100.
    const double price = e.initialPrice * std::pow(e.priceCoeff, e.priceMult * itemLevel);
    // A steep factor at a high level can overflow to infinity.
    if (!std::isfinite(price)) {
        return DBL_MAX;  // out of reach, never free
    }
    // A coefficient below 1 can shrink the price towards 0; a price always costs something.
    return std::max(price, kMinimumPrice);
}

double EquipmentBalance::CalculateRoomItemSoftImpact(int itemLevel, int itemIndex,
                                                     RoomEnum room) const {
    const Entry e = Resolve(itemIndex, room);
    // Level 3 with coefficient 2 and multiplier 1.5 earns 2 x 3 x 1.5 = 9; level 0 earns nothing,
    // and a negative level is cut to 0 below.
    const double income = e.viewCoeff * itemLevel * e.viewMult;
    return std::isfinite(income) && income > 0.0 ? income : 0.0;
}

}  // namespace vc
