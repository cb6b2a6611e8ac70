#pragma once

#include <vector>

#include "game/Enums/TopicEnum.h"
#include "game/Models/RoomAnimationData.h"

namespace vc {

// The animation places of one topic in a room (TopicEnum::None: idling).
struct RoomAnimationModel {
    TopicEnum _topicEnum = TopicEnum::None;
    std::vector<RoomAnimationData> _roomAnimationDatas;
};

}  // namespace vc
