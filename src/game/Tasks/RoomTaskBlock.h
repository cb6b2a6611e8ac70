#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/Enums/RoomEnum.h"
#include "game/Enums/TopicEnum.h"
#include "game/Extensions/IContentable.h"
#include "game/Tasks/TopicTaskBlock.h"

namespace vc {

class DataManager;
class RoomTask;

// The tasks that open one room, the room worked towards after it, and the task blocks of the
// room's topics.
class RoomTaskBlock : public IContentable<vc::RoomEnum> {
public:
    RoomTaskBlock(vc::RoomEnum room, vc::RoomEnum nextRoom, bool updateNextRoom,
                  std::vector<RoomTask*> roomTasks, std::vector<TopicTaskBlock> topics);

    vc::RoomEnum Key() const override { return _roomEnum; }
    vc::RoomEnum RoomEnum() const { return _roomEnum; }
    vc::RoomEnum NextRoom() const { return _nextRoom; }
    bool UpdateNextRoom() const { return _updateNextRoom; }
    const std::vector<RoomTask*>& RoomTasks() const { return _roomTasks; }
    std::vector<TopicTaskBlock>& TopicTaskBlocks() { return _topicTaskBlocks; }
    const std::vector<TopicTaskBlock>& TopicTaskBlocks() const { return _topicTaskBlocks; }
    int CompletedCount() const { return _completedCount; }
    bool IsCollected() const { return _isCollected; }
    void SetCollected(bool collected) { _isCollected = collected; }

    // Counts the room tasks met now; true when all are.
    bool IsCompleted(DataManager& dataManager);
    bool ContainsTopic(TopicEnum topic) const { return _topicTaskDict.contains(topic); }
    // The topic's block; null when the room has none for it.
    TopicTaskBlock* GetTopicBlock(TopicEnum topic);

private:
    vc::RoomEnum _roomEnum;
    vc::RoomEnum _nextRoom;
    bool _updateNextRoom;
    std::vector<RoomTask*> _roomTasks;
    std::vector<TopicTaskBlock> _topicTaskBlocks;
    std::map<TopicEnum, std::size_t> _topicTaskDict;
    std::int32_t _completedCount = 0;
    bool _isCollected = false;
};

}  // namespace vc
