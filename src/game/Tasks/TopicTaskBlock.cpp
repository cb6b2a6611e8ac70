/*
 * Recounts a topic's met tasks from zero on each call, without stopping at an unmet one, so
 * CompletedCount stays exact.
 */
#include "game/Tasks/TopicTaskBlock.h"

#include "game/Tasks/Models/RoomTask.h"

namespace vc {

bool TopicTaskBlock::IsCompleted(DataManager& dataManager) {
    _completedCount = 0;
    for (RoomTask* task : _topicTasks) {
        if (task->CheckTask(RoomEnum::Default, dataManager)) {
            ++_completedCount;
        }
    }
    return static_cast<std::size_t>(_completedCount) == _topicTasks.size();
}

}  // namespace vc
