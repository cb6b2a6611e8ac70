#pragma once

#include <cstdint>

#include "game/Tasks/Models/RoomTask.h"

namespace vc {

// Met when the target item of the target room has reached a level.
class EquipmentUpgradeTask final : public RoomTask {
public:
    EquipmentUpgradeTask(RoomEnum targetRoom, EquipmentEnum targetEquipment,
                         std::int32_t targetLevel)
        : _targetRoom(targetRoom), _targetEquipment(targetEquipment), _targetLevel(targetLevel) {}

    RoomTaskEnum Key() const override { return RoomTaskEnum::Equipment; }
    std::string GetTaskName() const override;
    bool CheckTask(RoomEnum room, DataManager& dataManager) override;

private:
    RoomEnum _targetRoom;
    EquipmentEnum _targetEquipment;
    std::int32_t _targetLevel;
};

}  // namespace vc
