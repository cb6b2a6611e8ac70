#pragma once

#include "game/Enums/RoomEnum.h"

namespace vc {

// The equipment list of one room. The items themselves join with the equipment panel; the
// room, its upgrade factor and the step derived from it are what loading a room needs.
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
