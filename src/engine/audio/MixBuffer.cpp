#include "engine/audio/MixBuffer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vc::engine {

MixBuffer::MixBuffer(std::int64_t frames, int channels, bool looping)
    : _frames(std::max<std::int64_t>(frames, 1)),
      _channels(channels),
      _looping(looping),
      _samples(static_cast<std::size_t>(_frames * channels), 0.0f) {}

void MixBuffer::Add(const std::vector<float>& sound, std::int64_t startFrame, float gain,
                    float pan) {
    float gains[2] = {gain, gain};
    if (_channels == 2) {
        float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
        gains[0] = gain * std::cos(angle) * 1.41421356f;
        gains[1] = gain * std::sin(angle) * 1.41421356f;
    }
    std::int64_t position = startFrame;
    if (_looping) {
        position %= _frames;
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
        std::size_t run = std::min<std::size_t>(sound.size() - read,
                                                static_cast<std::size_t>(_frames - position));
        // Restrict lets the compiler vectorise: the sound never lives inside the buffer.
        float* __restrict out = _samples.data() + position * _channels;
        const float* __restrict in = sound.data() + read;
        if (_channels == 2) {
            for (std::size_t i = 0; i < run; ++i) {
                out[2 * i] += in[i] * gains[0];
                out[2 * i + 1] += in[i] * gains[1];
            }
        } else {
            for (std::size_t i = 0; i < run; ++i) {
                out[i] += in[i] * gains[0];
            }
        }
        read += run;
        position += static_cast<std::int64_t>(run);
    }
}

void MixBuffer::Normalise(float peak, float rms) {
    // Eight independent float sums per block, gathered in double: quick and accurate enough.
    float maxAbs = 0.0f;
    double sumSquares = 0.0;
    constexpr std::size_t kLanes = 8, kBlock = 4096;
    for (std::size_t begin = 0; begin < _samples.size(); begin += kBlock) {
        std::size_t end = std::min(_samples.size(), begin + kBlock);
        float lanes[kLanes] = {};
        float peaks[kLanes] = {};
        std::size_t i = begin;
        for (; i + kLanes <= end; i += kLanes) {
            for (std::size_t k = 0; k < kLanes; ++k) {
                float s = _samples[i + k];
                lanes[k] += s * s;
                peaks[k] = std::max(peaks[k], std::fabs(s));
            }
        }
        for (; i < end; ++i) {
            lanes[0] += _samples[i] * _samples[i];
            peaks[0] = std::max(peaks[0], std::fabs(_samples[i]));
        }
        for (std::size_t k = 0; k < kLanes; ++k) {
            sumSquares += lanes[k];
            maxAbs = std::max(maxAbs, peaks[k]);
        }
    }
    if (maxAbs <= 0.0f) {
        return;
    }
    float currentRms = static_cast<float>(std::sqrt(sumSquares / _samples.size()));
    float scale = std::min(peak / maxAbs, rms / currentRms);
    for (float& s : _samples) {
        s *= scale;
    }
}

AudioClip MixBuffer::TakeClip(int sampleRate) {
    AudioClip clip;
    clip.sampleRate = sampleRate;
    clip.channels = _channels;
    clip.samples = std::move(_samples);
    _samples.clear();
    return clip;
}

}  // namespace vc::engine
