/*
 * Declares a ticking component that keeps recent world positions in a queue, oldest first, with
 * the width and colour of the ribbon.
 */
#pragma once

#include <deque>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/SceneComponent.h"

namespace vc::engine {

// A ribbon behind a moving object: the positions it passed over the last `time` seconds.
class Trail final : public SceneComponent {
public:
    struct Point {
        glm::vec3 position{0.0f};
        // Seconds of update time since the point was recorded.
        float age = 0.0f;
    };

    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    const std::deque<Point>& Points() const { return _points; }
    void Clear();

    bool Update(float deltaTime) override;
    bool Ticks() const override { return true; }

private:
    // A point older than this many seconds is dropped at the next update.
    float _time = 0.4f;
    float _width = 0.08f;
    // The object must be at least this far from the newest point before another is added.
    float _minDistance = 0.02f;
    Color _color{1.0f, 1.0f, 1.0f, 0.8f};
    std::deque<Point> _points;
};

}  // namespace vc::engine
