/*
 * Scans the target room's equipment for the target item at the wanted level or above: for level 5,
 * an item at 4 fails and one at 5 or 6 passes. A room without data fails, and the room passed in
 * is ignored.
 */
#include "game/Tasks/Models/EquipmentUpgradeTask.h"

#include "engine/format/Format.h"
#include "game/Managers/DataManager.h"

namespace vc {

std::string EquipmentUpgradeTask::GetTaskName() const {
    return engine::Format::Composite(Localize("Tasks.ItemLevel"), ItemName(_targetEquipment),
                                     _targetLevel);
}

bool EquipmentUpgradeTask::CheckTask(RoomEnum /*room*/, DataManager& dataManager) {
    _isCompleted = false;
    const auto& rooms = dataManager.RoomDatas();
    auto it = rooms.find(_targetRoom);
    if (it == rooms.end()) {
        return false;
    }
    for (const EquipmentData& item : it->second.EquipmentDatas) {
        if (item.EquipmentEnum == _targetEquipment && item.Level >= _targetLevel) {
            _isCompleted = true;
        }
    }
    return _isCompleted;
}

}  // namespace vc
