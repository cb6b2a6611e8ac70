/*
 * Holds one room's level, identity and equipment list, compared member by member.
 */
#pragma once

#include <vector>

#include "game/Data/EquipmentData.h"
#include "game/Enums/RoomEnum.h"

namespace vc {

// An unlocked room.
struct RoomData {
    float RoomLevel = 1.0f;
    // Qualified because the member hides the type's name inside the struct.
    vc::RoomEnum RoomEnum = vc::RoomEnum::Default;
    std::vector<EquipmentData> EquipmentDatas;

    bool operator==(const RoomData&) const = default;
};

}  // namespace vc
