#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace vc::engine {

// A fixed-length buffer that mono sounds are mixed into. A looping buffer wraps whatever runs
// past its end round to the start, so the clip continues into itself without a seam.
class MixBuffer {
public:
    MixBuffer(std::int64_t frames, int channels, bool looping);

    std::int64_t Frames() const { return _frames; }
    // Adds the sound at startFrame; pan -1 left .. 1 right (equal power, ignored in mono).
    void Add(const std::vector<float>& sound, std::int64_t startFrame, float gain, float pan = 0);
    // Scales to the target loudness (RMS) without letting any sample pass `peak` (applied as
    // the clip is taken).
    void Normalise(float peak, float rms);
    AudioClip TakeClip(int sampleRate);

private:
    std::int64_t _frames;
    bool _looping;
    float _gain = 1.0f;
    std::vector<std::vector<float>> _planes;  // one per channel: contiguous runs mix fastest
};

}  // namespace vc::engine
