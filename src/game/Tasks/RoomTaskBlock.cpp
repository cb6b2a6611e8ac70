/*
 * Groups one room's tasks with its topic blocks and answers whether the room's tasks are met.
 */
#include "game/Tasks/RoomTaskBlock.h"

#include "game/Tasks/Models/RoomTask.h"

namespace vc {

RoomTaskBlock::RoomTaskBlock(vc::RoomEnum room, vc::RoomEnum nextRoom, bool updateNextRoom,
                             std::vector<RoomTask*> roomTasks, std::vector<TopicTaskBlock> topics)
    : _roomEnum(room),
      _nextRoom(nextRoom),
      _updateNextRoom(updateNextRoom),
      _roomTasks(std::move(roomTasks)),
      _topicTaskBlocks(std::move(topics)) {
    for (std::size_t i = 0; i < _topicTaskBlocks.size(); ++i) {
        // Stores positions, not pointers, so the index stays valid when the block is copied or
        // moved.
        _topicTaskDict.emplace(_topicTaskBlocks[i].TopicEnum(), i);  // the first one wins
    }
}

bool RoomTaskBlock::IsCompleted(DataManager& dataManager) {
    _completedCount = 0;
    // There is no early exit: each task must refresh its own result for later GetInfo calls. A
    // block without tasks is completed.
    for (RoomTask* task : _roomTasks) {
        if (task->CheckTask(_roomEnum, dataManager)) {
            ++_completedCount;
        }
    }
    return static_cast<std::size_t>(_completedCount) == _roomTasks.size();
}

TopicTaskBlock* RoomTaskBlock::GetTopicBlock(TopicEnum topic) {
    auto it = _topicTaskDict.find(topic);
    return it != _topicTaskDict.end() ? &_topicTaskBlocks[it->second] : nullptr;
}

}  // namespace vc
