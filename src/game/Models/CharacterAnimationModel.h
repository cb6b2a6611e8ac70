#pragma once

#include <string>
#include <vector>

#include "game/Enums/TopicEnum.h"
#include "game/Models/CharacterAnimationData.h"

namespace vc {

// The clips of one topic, in the order the room's places index them (None: idling).
struct CharacterAnimationModel {
    std::string _name;
    TopicEnum _topicEnum = TopicEnum::None;
    std::vector<CharacterAnimationData> _animationDatas;
};

}  // namespace vc
