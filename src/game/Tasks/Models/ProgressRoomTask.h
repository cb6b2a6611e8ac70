#pragma once

#include <cstdint>

#include "game/Tasks/Models/RoomTask.h"

namespace vc {

// Met when the target room has reached a level (a room without data counts as level 0).
class ProgressRoomTask final : public RoomTask {
public:
    ProgressRoomTask(RoomEnum targetRoom, std::int32_t targetLevel)
        : _targetRoom(targetRoom), _targetRoomLevel(targetLevel) {}

    RoomTaskEnum Key() const override { return _roomTaskEnum; }
    std::string GetTaskName() const override;
    bool CheckTask(RoomEnum room, DataManager& dataManager) override;

private:
    RoomEnum _targetRoom;
    RoomTaskEnum _roomTaskEnum = RoomTaskEnum::RoomProgress;
    std::int32_t _targetRoomLevel;
};

}  // namespace vc
