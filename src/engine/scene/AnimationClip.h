#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <vector>

namespace vc::engine {

// A local pose of one animated object.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    bool hasPosition = false;
    bool hasRotation = false;
    bool hasScale = false;
};

// Poses by target name ("" is the animated object itself).
using PoseMap = std::map<std::string, Pose, std::less<>>;

// Keyframed translation / rotation / scale channels, one per joint and property.
struct AnimationClip {
    enum class Path { Translation, Rotation, Scale };
    enum class Interpolation { Linear, Step };
    struct Channel {
        std::string target;  // the joint's name; "" for the animated object itself
        Path path = Path::Translation;
        Interpolation interpolation = Interpolation::Linear;
        std::vector<float> times;       // ascending, seconds
        std::vector<glm::vec4> values;  // xyz (w unused) or a quaternion as (x, y, z, w)
    };

    std::string name;
    float length = 0.0f;
    bool loop = true;
    std::vector<Channel> channels;

    // Adds every channel's value at `time` to `poses`.
    void Sample(float time, PoseMap& poses) const;
    // Sets one channel's property of `pose` to its value at `time`.
    void SampleChannel(std::size_t channel, float time, Pose& pose) const;
    void RecalculateLength();
};

}  // namespace vc::engine
