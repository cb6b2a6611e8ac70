#include "game/Tasks/TopicTaskBlock.h"

namespace vc {

bool TopicTaskBlock::IsCompleted(DataManager& /*dataManager*/) {
    // TODO(feature): room tasks; each check joins here (CheckTask with room Default). No kind
    // of room task exists yet, so no block holds one.
    _completedCount = 0;
    return static_cast<std::size_t>(_completedCount) == _topicTasks.size();
}

}  // namespace vc
