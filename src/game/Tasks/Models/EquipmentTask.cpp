/*
 * Looks for the target item among the target room's equipment, where being listed is enough,
 * whatever its level. The room passed to the check is ignored, as the task may point at another
 * room.
 */
#include "game/Tasks/Models/EquipmentTask.h"

#include "engine/format/Format.h"
#include "game/Managers/DataManager.h"

namespace vc {

std::string EquipmentTask::GetTaskName() const {
    return engine::Format::Composite(Localize("Tasks.RoomEquipment"), ItemName(_targetEquipment));
}

bool EquipmentTask::CheckTask(RoomEnum /*room*/, DataManager& dataManager) {
    _isCompleted = false;
    const auto& rooms = dataManager.RoomDatas();
    auto it = rooms.find(_targetRoom);
    // No data for the room means not met.
    if (it == rooms.end()) {
        return false;
    }
    for (const EquipmentData& item : it->second.EquipmentDatas) {
        if (item.EquipmentEnum == _targetEquipment) {
            _isCompleted = true;
        }
    }
    return _isCompleted;
}

}  // namespace vc
