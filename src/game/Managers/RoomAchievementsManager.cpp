/*
 * Passes an achievement event on to the player state if it is among the header's active tasks, and
 * drops it while listening is off or before Bind.
 */
#include "game/Managers/RoomAchievementsManager.h"

#include <algorithm>

#include "game/Managers/DataManager.h"
#include "game/UI/Headers/CompositeRoomTaskHeader.h"

namespace vc {

void RoomAchievementsManager::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _compositeRoomTaskHeader = &refs.header;
}

void RoomAchievementsManager::OnNotified(AchievementEventEnum e) {
    if (!_isListeningEnabled || _dataManager == nullptr || _compositeRoomTaskHeader == nullptr) {
        return;
    }
    // Tasks and room come from one call, so the event is credited to the room they belong to.
    auto [keys, room] = _compositeRoomTaskHeader->GetActiveTasks();
    if (std::find(keys.begin(), keys.end(), e) != keys.end()) {
        _dataManager->SetRoomAchievementData(room, e);
    }
}

}  // namespace vc
