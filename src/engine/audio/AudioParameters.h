#pragma once

#include <string_view>

namespace vc::engine {

// The mixer's exposed volumes, shared by the mixer implementations.
class AudioParameters {
public:
    // Stores the level clamped to [-80, 0] dB. False for an unknown name or NaN.
    bool Set(std::string_view name, float decibels);
    bool Get(std::string_view name, float& decibels) const;

    float SfxDecibels() const { return _sfx; }
    float MusicDecibels() const { return _music; }

private:
    using Slot = float AudioParameters::*;
    static Slot Find(std::string_view name);

    float _sfx = 0.0f;
    float _music = 0.0f;
};

}  // namespace vc::engine
