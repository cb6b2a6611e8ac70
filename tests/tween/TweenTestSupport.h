/*
 * Gives tween tests a manual clock and a tween manager that step together, a value to animate
 * through a getter and a setter, and callbacks that record the order in which they ran.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"

namespace tween_test {

// A value behind a getter/setter pair.
template <typename T>
struct Prop {
    // The getter and setter capture this, so the Prop must outlive them and stay at its address.
    T value{};
    auto Get() {
        return [this] { return value; };
    }
    auto Set() {
        return [this](const T& v) { value = v; };
    }
};

struct TweenFixture {
    vc::engine::ManualClock clock;
    vc::engine::TweenManager tweens;
    std::vector<std::string> log;

    void Frame(float dt) {
        // The clock moves first, so that Update works with this frame's time.
        clock.BeginFrame(dt);
        tweens.Update(clock);
    }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            Frame(dt);
        }
    }
    // A callback that appends `entry` to the log.
    vc::engine::TweenCallback Note(const std::string& entry) {
        return [this, entry] { log.push_back(entry); };
    }
    std::string Log() const {
        std::string out;
        for (const std::string& e : log) {
            out += out.empty() ? e : " " + e;
        }
        return out;
    }
};

}  // namespace tween_test
