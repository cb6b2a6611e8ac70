#pragma once

#include <cstdint>

namespace vc::engine {
class SceneObject;
}

namespace vc {

class CollabRoomController;

// One place where a character, guest or pet acts a topic out.
struct RoomAnimationData {
    std::int32_t _index = 0;
    engine::SceneObject* _animationPoint = nullptr;
    float _rotationAngle = 0.0f;  // yaw in degrees
    bool _isCollaboration = false;
    CollabRoomController* _collabRoomController = nullptr;  // may be absent

    std::int32_t AnimationIndex() const { return _index; }
};

}  // namespace vc
