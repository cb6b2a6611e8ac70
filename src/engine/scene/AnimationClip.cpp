/*
 * Evaluates keyframed channels at a given time and writes the results into poses. Sample sends
 * each channel to the pose of its target; SampleChannel fills the one part the channel's path
 * names and sets the matching flag, leaving the rest untouched. Times outside the keys hold the
 * first or last value.
 */
#include "engine/scene/AnimationClip.h"

#include <algorithm>

namespace vc::engine {
namespace {

// Keys store x, y, z, w, while the glm constructor takes w first.
glm::quat ToQuat(const glm::vec4& v) {
    return glm::quat(v.w, v.x, v.y, v.z);
}

glm::vec4 ValueAt(const AnimationClip::Channel& channel, float time, bool rotation) {
    const auto& t = channel.times;
    // Without usable keys a rotation becomes identity and anything else zero.
    if (t.empty() || channel.values.size() < t.size()) {
        return rotation ? glm::vec4(0, 0, 0, 1) : glm::vec4(0.0f);
    }
    if (time <= t.front()) {
        return channel.values.front();
    }
    if (time >= t.back()) {
        return channel.values[t.size() - 1];
    }
    // Times must ascend. The early returns leave time between the first and last key, so i and i +
    // 1 both exist: with times 0, 1, 2 and time 1.5, i is 1 and f is 0.5.
    auto upper = std::upper_bound(t.begin(), t.end(), time);
    std::size_t i = static_cast<std::size_t>(upper - t.begin()) - 1;
    const glm::vec4& a = channel.values[i];
    if (channel.interpolation == AnimationClip::Interpolation::Step) {
        return a;
    }
    const glm::vec4& b = channel.values[i + 1];
    float span = t[i + 1] - t[i];
    float f = span > 0.0f ? (time - t[i]) / span : 0.0f;
    if (rotation) {
        glm::quat q = glm::slerp(ToQuat(a), ToQuat(b), f);
        return {q.x, q.y, q.z, q.w};
    }
    return a + (b - a) * f;
}

}  // namespace

void AnimationClip::Sample(float time, PoseMap& poses) const {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        SampleChannel(i, time, poses[channels[i].target]);
    }
}

void AnimationClip::SampleChannel(std::size_t index, float time, Pose& pose) const {
    const Channel& channel = channels[index];
    switch (channel.path) {
        case Path::Translation:
            pose.position = glm::vec3(ValueAt(channel, time, false));
            pose.hasPosition = true;
            break;
        case Path::Rotation:
            pose.rotation = ToQuat(ValueAt(channel, time, true));
            pose.hasRotation = true;
            break;
        case Path::Scale:
            pose.scale = glm::vec3(ValueAt(channel, time, false));
            pose.hasScale = true;
            break;
    }
}

void AnimationClip::RecalculateLength() {
    length = 0.0f;
    for (const auto& channel : channels) {
        if (!channel.times.empty()) {
            // Reads only the last time, relying on ascending keys.
            length = std::max(length, channel.times.back());
        }
    }
}

}  // namespace vc::engine
