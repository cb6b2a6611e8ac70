/*
 * Computes punch and shake key-point factors purely from the arguments, so any point can be
 * recomputed in any order with the same result.
 */
#include "engine/tween/ValueTween.h"

namespace vc::engine::tween_detail {

double Hash01(std::uint64_t seed, std::uint64_t a, std::uint64_t b) {
    std::uint64_t z = seed ^ (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fit a double exactly, so the scaled result stays below 1.
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

double PunchPoint(int k, int count, double elasticity) {
    if (k <= 0 || k > count) {
        return 0.0;
    }
    // With count 4 and elasticity 0.5, points 1 to 4 give 1, -0.375, 0.5 and -0.125.
    const double amplitude = 1.0 - static_cast<double>(k - 1) / count;
    return (k % 2 == 1 ? 1.0 : -elasticity) * amplitude;
}

double ShakePoint(std::uint64_t seed, int k, int c, int count, double randomnessDeg, bool fadeOut) {
    if (k <= 0 || k > count) {
        return 0.0;
    }
    const double amplitude = fadeOut ? 1.0 - static_cast<double>(k - 1) / count : 1.0;
    const double firstSign = Hash01(seed, 0, static_cast<std::uint64_t>(c)) < 0.5 ? 1.0 : -1.0;
    const double alternate = (k % 2 == 1 ? 1.0 : -1.0) * firstSign;
    const double range = std::clamp(randomnessDeg, 0.0, 180.0) * (3.14159265358979323846 / 180.0);
    // k is at least 1 here, so no draw reuses index 0, which picks the component's first sign.
    const double stray = (2.0 * Hash01(seed, static_cast<std::uint64_t>(k), c) - 1.0) * range;
    return amplitude * alternate * std::cos(stray);
}

}  // namespace vc::engine::tween_detail
