/*
 * Converts between decibels and amplitude gain, with a floor at kSilentDecibels in both
 * directions.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace vc::engine {

float AudioMixer::DecibelsToGain(float decibels) {
    // The negated comparison makes NaN count as silence too.
    if (!(decibels > kSilentDecibels)) {
        return 0.0f;
    }
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::GainToDecibels(float gain) {
    if (!(gain > 0.0f)) {
        return kSilentDecibels;
    }
    float decibels = 20.0f * std::log10(gain);
    return decibels < kSilentDecibels ? kSilentDecibels : decibels;
}

}  // namespace vc::engine
