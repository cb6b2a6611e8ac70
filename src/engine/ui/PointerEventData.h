#pragma once

#include "engine/math/Vector2.h"

namespace vc::engine {

// The pointer as a handler sees it, in reference units.
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;  // movement since the previous pointer event
};

}  // namespace vc::engine
