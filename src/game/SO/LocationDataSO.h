#pragma once

#include <string>

namespace vc {

// The pictures of one room's tile.
struct LocationDataSO {
    std::string _openRoomSprite;
    std::string _closeRoomSprite;
};

}  // namespace vc
