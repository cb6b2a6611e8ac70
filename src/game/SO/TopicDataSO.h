#pragma once

#include <string>
#include <utility>

#include "game/Enums/TopicEnum.h"

namespace vc {

// One topic of the topics panel: its key and its icon (a sprite name).
class TopicDataSO {
public:
    TopicDataSO() = default;
    TopicDataSO(vc::TopicEnum topic, std::string sprite)
        : _topicEnum(topic), _topicSprite(std::move(sprite)) {}

    vc::TopicEnum TopicEnum() const { return _topicEnum; }
    const std::string& TopicSprite() const { return _topicSprite; }

private:
    vc::TopicEnum _topicEnum = vc::TopicEnum::None;
    std::string _topicSprite;
};

}  // namespace vc
