#pragma once

#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"

namespace tween_test {

struct V2 {
    float x = 0, y = 0;
    bool operator==(const V2&) const = default;
};
struct V3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const V3&) const = default;
};
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// A value with a getter/setter pair, counting writes.
template <typename T>
struct Prop {
    T value{};
    int writes = 0;
    auto Get() {
        return [this] { return value; };
    }
    auto Set() {
        return [this](const T& v) {
            value = v;
            ++writes;
        };
    }
};

struct TweenFixture {
    vc::engine::ManualClock clock;
    vc::engine::TweenManager tweens;

    void Frame(float dt) {
        clock.BeginFrame(dt);
        tweens.Update(clock);
    }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            Frame(dt);
        }
    }
};

}  // namespace tween_test
