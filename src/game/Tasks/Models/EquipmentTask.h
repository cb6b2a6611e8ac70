#pragma once

#include "game/Tasks/Models/RoomTask.h"

namespace vc {

// Met when the target item of the target room is unlocked.
class EquipmentTask final : public RoomTask {
public:
    EquipmentTask(RoomEnum targetRoom, EquipmentEnum targetEquipment)
        : _targetRoom(targetRoom), _targetEquipment(targetEquipment) {}

    RoomTaskEnum Key() const override { return _roomTaskEnum; }
    std::string GetTaskName() const override;
    bool CheckTask(RoomEnum room, DataManager& dataManager) override;

private:
    RoomEnum _targetRoom;
    EquipmentEnum _targetEquipment;
    RoomTaskEnum _roomTaskEnum = RoomTaskEnum::Equipment;
};

}  // namespace vc
