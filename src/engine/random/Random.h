#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace vc::engine {

// Injectable random numbers with the engine's conventions: the int range excludes its maximum,
// the float range includes both ends.
class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : _engine(seed) {}

    void Seed(std::uint64_t seed) { _engine.seed(seed); }
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 _engine;
};

}  // namespace vc::engine
