/*
 * Derives a clip's length and validity from its interleaved samples and converts them to 16-bit
 * integers.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace vc::engine {

std::size_t AudioClip::FrameCount() const {
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
}

double AudioClip::DurationSeconds() const {
    return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0;
}

bool AudioClip::IsValid() const {
    return sampleRate > 0 && (channels == 1 || channels == 2) && !samples.empty() &&
           samples.size() % static_cast<std::size_t>(channels) == 0;
}

std::vector<std::int16_t> AudioClip::ToInt16() const {
    std::vector<std::int16_t> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](float s) {
        // Clamping comes first because a louder sample would not fit 16 bits: 1.5 becomes 32767,
        // and -1 becomes -32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}

}  // namespace vc::engine
