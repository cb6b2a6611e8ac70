/*
 * Compares the target room's level with the wanted one, whichever room is passed in. The stored
 * level is fractional and is not rounded, so for a target of 3, 2.9 fails and 3.0 passes.
 */
#include "game/Tasks/Models/ProgressRoomTask.h"

#include "engine/format/Format.h"
#include "game/Managers/DataManager.h"

namespace vc {

std::string ProgressRoomTask::GetTaskName() const {
    return engine::Format::Composite(Localize("Tasks.ProgressRoom"), _targetRoomLevel,
                                     RoomName(_targetRoom));
}

bool ProgressRoomTask::CheckTask(RoomEnum /*room*/, DataManager& dataManager) {
    _isCompleted = false;
    const auto& rooms = dataManager.RoomDatas();
    auto it = rooms.find(_targetRoom);
    const float level = it != rooms.end() ? it->second.RoomLevel : 0.0f;
    _isCompleted = level >= static_cast<float>(_targetRoomLevel);
    return _isCompleted;
}

}  // namespace vc
