/*
 * Ages a trail's points on each update, drops the expired ones and records the object's position
 * once it has moved far enough.
 */
#include "engine/scene/Trail.h"

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"

namespace vc::engine {

void Trail::Clear() {
    _points.clear();
    Object().MarkChanged();
}

bool Trail::Update(float deltaTime) {
    bool had = !_points.empty();
    for (auto& p : _points) {
        p.age += deltaTime;
    }
    // Points are appended at the back and age together, so the oldest is in front.
    while (!_points.empty() && _points.front().age > _time) {
        _points.pop_front();
    }
    glm::vec3 here = Object().WorldPosition();
    if (_points.empty() || glm::distance(_points.back().position, here) >= _minDistance) {
        _points.push_back({here, 0.0f});
    }
    return had || _points.size() > 1;
}

}  // namespace vc::engine
