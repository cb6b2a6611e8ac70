/*
 * Holds the two exposed volumes and reaches them by name. Find turns a name into a pointer to
 * member, which Set writes through and Get reads through, so both accept the same names.
 */
#include "engine/audio/AudioParameters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/audio/AudioMixer.h"

namespace vc::engine {

AudioParameters::Slot AudioParameters::Find(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Slot>, 2> kSlots{{
        {AudioMixer::kSfxVolume, &AudioParameters::_sfx},
        {AudioMixer::kMusicVolume, &AudioParameters::_music},
    }};
    for (const auto& [slotName, slot] : kSlots) {
        if (slotName == name) {
            return slot;
        }
    }
    return nullptr;
}

bool AudioParameters::Set(std::string_view name, float decibels) {
    Slot slot = Find(name);
    // clamp would let NaN through, as comparisons with NaN are false; infinities end up at the
    // range limits.
    if (slot == nullptr || std::isnan(decibels)) {
        return false;
    }
    this->*slot = std::clamp(decibels, AudioMixer::kSilentDecibels, AudioMixer::kFullDecibels);
    return true;
}

bool AudioParameters::Get(std::string_view name, float& decibels) const {
    Slot slot = Find(name);
    if (slot == nullptr) {
        return false;
    }
    decibels = this->*slot;
    return true;
}

}  // namespace vc::engine
