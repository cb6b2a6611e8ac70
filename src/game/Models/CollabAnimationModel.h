#pragma once

#include <string>

#include "game/Enums/CollabEnum.h"

namespace vc {

// The clip the character plays in a collaboration scene.
struct CollabAnimationModel {
    CollabEnum _collabEnum = CollabEnum::None;
    std::string _clip;
};

}  // namespace vc
