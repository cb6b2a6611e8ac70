/*
 * Tracks a room task made of several goals, each tied to an achievement event. PrepareTask
 * overlays balance values and stores the header; CheckTask then compares the goals with the room's
 * achievement records, rebuilds the list of goals still to collect and passes it to the header.
 * Prepare before checking, or the content's targets are used and no header is refreshed.
 */
#include "game/Tasks/Models/CompositeRoomTask.h"

#include <cmath>
#include <set>

#include "game/Managers/DataManager.h"
#include "game/RemoteConfig/ConfigRoomTaskData.h"
#include "game/UI/Headers/CompositeRoomTaskHeader.h"

namespace vc {

CompositeRoomTask::CompositeRoomTask(std::vector<CompositeTaskModel> goals)
    : _taskModels(std::move(goals)) {
    std::set<AchievementEventEnum> seen;
    for (CompositeTaskModel& goal : _taskModels) {
        // The insert fails for an event already seen, so the second goal with the same event gets
        // the collision label. Both goals stay in the list and read the same record.
        goal.EditorName = seen.insert(goal._achievementEventEnum).second
                              ? EnumName(goal._achievementEventEnum)
                              : std::string(CollisionMessage);
    }
}

void CompositeRoomTask::PrepareTask(CompositeRoomTaskHeader* header,
                                    const ConfigRoomTaskData& data) {
    for (std::size_t i = 0; i < _taskModels.size(); ++i) {
        CompositeTaskData& goal = _taskModels[i]._compositeTaskDataSO;
        // Balance values that are not sound keep the content's goal.
        if (i < data.roomTaskTargetValues.size()) {
            const double target = data.roomTaskTargetValues[i];
            // Balance lists are matched to goals by position and may be shorter. The bounds keep
            // the cast within 32 bits and the target at least 1: 12.7 becomes 12, while 0.5 or NaN
            // leaves the goal as it was. A reward, unlike a target, may be 0.
            if (std::isfinite(target) && target >= 1.0 && target < 1.0e9) {
                goal.TargetValue(static_cast<std::int32_t>(target));
            }
        }
        if (i < data.roomTaskRewards.size()) {
            const double reward = data.roomTaskRewards[i];
            if (std::isfinite(reward) && reward >= 0.0 && reward < 1.0e9) {
                goal.RewardAmount(reward);
            }
        }
    }
    _compositeRoomTaskHeader = header;
}

std::string CompositeRoomTask::GetTaskName() const {
    return Localize("Tasks.RoomCopmlex");
}

// Only collected goals count as completed; one that has reached its target is still listed,
// flagged as completed. With three goals, one collected, one at 5 of 5 and one without a record,
// the header gets two entries and "1 of 3", and the task is not met. A task without goals is met
// at once.
bool CompositeRoomTask::CheckTask(RoomEnum room, DataManager& dataManager) {
    _isCompletedFlag = false;
    _currentRoom = room;
    _configs.clear();
    int completed = 0;
    const auto& all = dataManager.RoomAchievementData();
    auto roomRecords = all.find(room);
    for (const CompositeTaskModel& goal : _taskModels) {
        const RoomAchievementData* record = nullptr;
        if (roomRecords != all.end()) {
            auto it = roomRecords->second.find(goal._achievementEventEnum);
            record = it != roomRecords->second.end() ? &it->second : nullptr;
        }
        if (record != nullptr && record->IsCollected) {
            ++completed;
            continue;
        }
        CompositeTaskUIConfig config;
        config.Key = goal._achievementEventEnum;
        config.TargetRoom = room;
        config.CurrentValue = record != nullptr ? record->CurrentValue : 0;
        config.TargetValue = goal._compositeTaskDataSO.TargetValue();
        config.RewardAmount = goal._compositeTaskDataSO.RewardAmount();
        config.IconSprite = goal._compositeTaskDataSO.TopicSprite();
        config.IsCompleted = record != nullptr && record->CurrentValue >= config.TargetValue;
        _configs.push_back(std::move(config));
    }
    const int overall = static_cast<int>(_taskModels.size());
    // Other rooms are checked too, so without this test their goals would overwrite the strip of
    // the room being worked towards.
    if (_compositeRoomTaskHeader != nullptr && room == dataManager.LastOpenedRoom()) {
        _compositeRoomTaskHeader->SetTaskView(_configs, completed, overall);
    }
    _isCompletedFlag = completed >= overall;
    return _isCompletedFlag;
}

}  // namespace vc
