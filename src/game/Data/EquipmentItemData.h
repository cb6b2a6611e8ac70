#pragma once

#include <string>

#include "game/Data/BaseUpgradeItemData.h"
#include "game/Enums/EquipmentEnum.h"

namespace vc {

// A piece of room equipment. A topic-task item opens a topic of its room, which its card
// shows.
class EquipmentItemData final : public BaseUpgradeItemData<EquipmentEnum> {
public:
    EquipmentItemData() = default;
    EquipmentItemData(EquipmentEnum item, std::string sprite, bool isTopicTask = false,
                      std::string topicSprite = {})
        : BaseUpgradeItemData(item, std::move(sprite)),
          _isTopicTask(isTopicTask),
          _topicSprite(std::move(topicSprite)) {}

    bool IsTopicTask() const { return _isTopicTask; }
    const std::string& TopicSprite() const { return _topicSprite; }

private:
    bool _isTopicTask = false;
    std::string _topicSprite;
};

}  // namespace vc
