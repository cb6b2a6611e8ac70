#pragma once

#include "engine/math/Vector2.h"

namespace vc {

// A drag from its press point to where the pointer is now.
struct Swipe {
    engine::Vector2 StartPoint;
    engine::Vector2 EndPoint;

    engine::Vector2 GetVector() const {
        return {EndPoint.x - StartPoint.x, EndPoint.y - StartPoint.y};
    }
};

}  // namespace vc
