#pragma once

#include <string>

#include "game/Enums/RoomEnum.h"

namespace vc {

// What a closed room still needs before it opens, as a short text for its tile (the room tasks
// answer it). An empty text shows the general hint.
class IRoomRequirements {
public:
    virtual ~IRoomRequirements() = default;
    virtual std::string RoomRequirementsText(RoomEnum room) const = 0;
};

}  // namespace vc
