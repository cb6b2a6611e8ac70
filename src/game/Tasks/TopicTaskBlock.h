#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/Enums/TopicEnum.h"
#include "game/Extensions/IContentable.h"

namespace vc {

class DataManager;
// TODO(feature): room tasks; the task type arrives with them.
class RoomTask;

// The room tasks that open one topic of a room.
class TopicTaskBlock : public IContentable<vc::TopicEnum> {
public:
    TopicTaskBlock() = default;
    explicit TopicTaskBlock(vc::TopicEnum topic, std::vector<RoomTask*> tasks = {})
        : _topicEnum(topic), _topicTasks(std::move(tasks)) {}

    vc::TopicEnum Key() const override { return _topicEnum; }
    vc::TopicEnum TopicEnum() const { return _topicEnum; }
    const std::vector<RoomTask*>& RoomTasks() const { return _topicTasks; }
    bool IsCollected() const { return _isCollected; }
    int CompletedCount() const { return _completedCount; }

    // Counts the tasks met now; true when all are (a block without tasks is met).
    bool IsCompleted(DataManager& dataManager);
    void SetCollected(bool collected) { _isCollected = collected; }

private:
    vc::TopicEnum _topicEnum = vc::TopicEnum::None;
    std::vector<RoomTask*> _topicTasks;
    std::int32_t _completedCount = 0;
    bool _isCollected = false;
};

}  // namespace vc
