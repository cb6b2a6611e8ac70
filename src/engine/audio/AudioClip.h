#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vc::engine {

// PCM samples in memory: 32-bit float, interleaved when stereo, nominally within [-1, 1].
struct AudioClip {
    static constexpr int kDefaultSampleRate = 44100;

    int sampleRate = kDefaultSampleRate;
    int channels = 1;  // 1 mono, 2 stereo
    std::vector<float> samples;

    std::size_t FrameCount() const;
    double DurationSeconds() const;
    // Rate and channel count are usable and the samples hold whole frames.
    bool IsValid() const;
    // The samples as 16-bit integers, clamped.
    std::vector<std::int16_t> ToInt16() const;
};

}  // namespace vc::engine
