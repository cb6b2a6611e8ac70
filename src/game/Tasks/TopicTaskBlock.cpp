#include "game/Tasks/TopicTaskBlock.h"

namespace vc {

bool TopicTaskBlock::IsCompleted(DataManager& /*dataManager*/) {
    // No kind of room task exists yet, so no block holds one: each check joins here
    // (CheckTask with room Default) when they arrive.
    _completedCount = 0;
    return static_cast<std::size_t>(_completedCount) == _topicTasks.size();
}

}  // namespace vc
