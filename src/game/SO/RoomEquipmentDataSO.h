#pragma once

#include "game/Enums/RoomEnum.h"

namespace vc {

// The equipment list of one room: the room, its upgrade factor and the step derived from it are
// what loading a room needs. TODO(feature): equipment panel; the items themselves join with it.
class RoomEquipmentDataSO {
public:
    RoomEquipmentDataSO() = default;
    RoomEquipmentDataSO(RoomEnum room, float upgradeFactor)
        : _roomUpgradeFactor(upgradeFactor), _roomEnum(room) {}

    vc::RoomEnum GetRoomEnum() const { return _roomEnum; }
    float RoomUpgradeFactor() const { return _roomUpgradeFactor; }

private:
    float _roomUpgradeFactor = 1.0f;
    vc::RoomEnum _roomEnum = vc::RoomEnum::Default;
};

}  // namespace vc
