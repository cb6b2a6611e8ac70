/*
 * Sums mono sounds into one float plane per channel and turns the result into an interleaved clip.
 * Add may be called repeatedly; Normalise then measures the sum and stores a gain without touching
 * the samples, and TakeClip applies that gain as it hands them over. Sounds added after Normalise
 * are not counted in its gain, and TakeClip empties the planes, so it comes last.
 */
#include "engine/audio/MixBuffer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vc::engine {

// At least one frame is kept, because Add divides by the length when it wraps a looping start.
MixBuffer::MixBuffer(std::int64_t frames, int channels, bool looping)
    : _frames(std::max<std::int64_t>(frames, 1)),
      _looping(looping),
      _planes(static_cast<std::size_t>(channels)) {
    for (std::vector<float>& plane : _planes) {
        plane.resize(static_cast<std::size_t>(_frames), 0.0f);
    }
}

void MixBuffer::Add(const std::vector<float>& sound, std::int64_t startFrame, float gain,
                    float pan) {
    float gains[2] = {gain, gain};
    if (_planes.size() == 2) {
        // Maps pan to an angle from 0 to a quarter turn, where cos and sin keep the total power
        // constant. The factor of root two makes the centre neutral: pan 0 gives 0.707 * 1.414 = 1
        // on both sides, and pan -1 gives 1.414 left and 0 right.
        float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
        gains[0] = gain * std::cos(angle) * 1.41421356f;
        gains[1] = gain * std::sin(angle) * 1.41421356f;
    }
    std::int64_t position = startFrame;
    if (_looping) {
        position %= _frames;
        // The remainder keeps the sign of a negative start: in 100 frames, -30 stays -30 and
        // becomes 70 here.
        if (position < 0) {
            position += _frames;
        }
    }
    std::size_t read = 0;
    while (read < sound.size()) {
        if (position >= _frames) {
            if (!_looping) {
                return;
            }
            position = 0;
        }
        if (position < 0) {  // starts before a one-shot buffer
            std::int64_t skip = std::min<std::int64_t>(-position, sound.size() - read);
            read += static_cast<std::size_t>(skip);
            position += skip;
            continue;
        }
        // The longest stretch that fits before the buffer's end, so the inner loop needs no wrap
        // test. A looping sound longer than the buffer goes round again and adds onto itself.
        const std::size_t run = std::min<std::size_t>(sound.size() - read,
                                                      static_cast<std::size_t>(_frames - position));
        for (std::size_t c = 0; c < _planes.size(); ++c) {
            // Restrict lets the compiler vectorise: the sound never lives inside the buffer.
            float* __restrict out = _planes[c].data() + position;
            const float* __restrict in = sound.data() + read;
            const float g = gains[c];
            for (std::size_t i = 0; i < run; ++i) {
                out[i] += in[i] * g;
            }
        }
        read += run;
        position += static_cast<std::int64_t>(run);
    }
}

void MixBuffer::Normalise(float peak, float rms) {
    // Eight independent float sums per block, gathered in double: quick and accurate enough.
    constexpr std::size_t kLanes = 8, kBlock = 4096;
    float maxAbs = 0.0f;
    double sumSquares = 0.0;
    for (const std::vector<float>& plane : _planes) {
        for (std::size_t begin = 0; begin < plane.size(); begin += kBlock) {
            const std::size_t end = std::min(plane.size(), begin + kBlock);
            float lanes[kLanes] = {};
            float peaks[kLanes] = {};
            std::size_t i = begin;
            for (; i + kLanes <= end; i += kLanes) {
                for (std::size_t k = 0; k < kLanes; ++k) {
                    lanes[k] += plane[i + k] * plane[i + k];
                    peaks[k] = std::max(peaks[k], std::fabs(plane[i + k]));
                }
            }
            for (; i < end; ++i) {
                lanes[0] += plane[i] * plane[i];
                peaks[0] = std::max(peaks[0], std::fabs(plane[i]));
            }
            for (std::size_t k = 0; k < kLanes; ++k) {
                sumSquares += lanes[k];
                maxAbs = std::max(maxAbs, peaks[k]);
            }
        }
    }
    // Silence keeps its gain, which also avoids dividing by zero below.
    if (maxAbs <= 0.0f) {
        return;
    }
    const double count = static_cast<double>(_frames) * static_cast<double>(_planes.size());
    const float currentRms = static_cast<float>(std::sqrt(sumSquares / count));
    // The smaller gain wins, so the peak limit holds: a peak of 2 and an RMS of 0.4 with targets
    // 0.89 and 0.2 give min(0.445, 0.5) = 0.445.
    _gain = std::min(peak / maxAbs, rms / currentRms);
}

AudioClip MixBuffer::TakeClip(int sampleRate) {
    AudioClip clip;
    clip.sampleRate = sampleRate;
    clip.channels = static_cast<int>(_planes.size());
    const std::size_t frames = static_cast<std::size_t>(_frames);
    if (_planes.size() == 1) {
        clip.samples = std::move(_planes[0]);
        for (float& s : clip.samples) {
            s *= _gain;
        }
    } else {
        clip.samples.resize(frames * _planes.size());
        for (std::size_t c = 0; c < _planes.size(); ++c) {
            const float* in = _planes[c].data();
            // Each channel starts at its own offset and strides over the others: left fills 0, 2,
            // 4 and right 1, 3, 5.
            float* out = clip.samples.data() + c;
            for (std::size_t f = 0; f < frames; ++f) {
                out[f * _planes.size()] = in[f] * _gain;
            }
        }
    }
    _planes.clear();
    _gain = 1.0f;
    return clip;
}

}  // namespace vc::engine
