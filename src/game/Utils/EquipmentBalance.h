#pragma once

#include <map>
#include <set>
#include <string>

#include "game/Enums/RoomEnum.h"
#include "game/RemoteConfig/ConfigUpgradesData.h"

namespace vc {

// Prices and incomes of room equipment from the balance tables, entry by entry: a room the
// tables lack, a list too short for the item, or a value that is not a sound number (a price
// or growth factor of 0 or less, a negative income, anything non-finite) takes the content's
// value for that entry, logged once. No item is ever free and no price negative.
class EquipmentBalance {
public:
    // One item's five balance values.
    struct Entry {
        double initialPrice = 0.0;
        double viewCoeff = 0.0;
        double priceCoeff = 0.0;
        double priceMult = 0.0;
        double viewMult = 0.0;
    };

    EquipmentBalance() = default;
    explicit EquipmentBalance(std::map<RoomEnum, ConfigUpgradesData> fallback)
        : _fallback(std::move(fallback)) {}

    // Soft price of the item at that level: initial x coeff ^ (mult x level).
    double CalculateRoomItemUpgrade(int itemLevel, int itemIndex, RoomEnum room) const;
    // Income per tick of the item at that level: coeff x level x mult.
    double CalculateRoomItemSoftImpact(int itemLevel, int itemIndex, RoomEnum room) const;

    Entry Resolve(int itemIndex, RoomEnum room) const;

private:
    double Pick(const ConfigUpgradesData* live, std::vector<double> ConfigUpgradesData::*list,
                const char* field, int index, RoomEnum room, bool positive) const;
    void Report(const std::string& what) const;

    std::map<RoomEnum, ConfigUpgradesData> _fallback;
    mutable std::set<std::string> _reported;
};

}  // namespace vc
