#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"

namespace vc::engine {

// The game's mixer: two exposed volumes in decibels, effect voices and one music player, all
// addressed by clip name. Implementations: NullAudioMixer (headless, tests) and the SDL2_mixer
// one in platform/. Main thread only.
class AudioMixer {
public:
    static constexpr std::string_view kSfxVolume = "SfxVolume";
    static constexpr std::string_view kMusicVolume = "MusicVolume";
    static constexpr float kSilentDecibels = -80.0f;  // at or below: muted
    static constexpr float kFullDecibels = 0.0f;

    // Amplitude factor of a level: 10^(dB/20), exactly 0 at kSilentDecibels and below.
    static float DecibelsToGain(float decibels);
    // The inverse, kSilentDecibels for a gain of 0 (or anything quieter than -80 dB).
    static float GainToDecibels(float gain);

    virtual ~AudioMixer() = default;

    // Exposed parameters ("SfxVolume", "MusicVolume"), clamped to [-80, 0] dB; both start at
    // 0 dB. False for an unknown name or a value that is not a number (nothing changes).
    virtual bool SetFloat(std::string_view name, float decibels) = 0;
    virtual bool GetFloat(std::string_view name, float& decibels) const = 0;

    // Adds or replaces a clip. False when the samples are unusable.
    virtual bool RegisterClip(std::string name, AudioClip clip) = 0;
    // Adds or replaces a clip made on first use.
    virtual void RegisterClipGenerator(std::string name, AudioClipGenerator generate) = 0;
    virtual bool HasClip(std::string_view name) const = 0;

    // Starts the clip on a free effect voice; a clip may sound several times at once. False for
    // an unknown clip (logged once per name). A silent mixer still succeeds.
    virtual bool PlayEffect(std::string_view clip) = 0;
    // Stops every voice playing the clip.
    virtual void StopEffect(std::string_view clip) = 0;

    // Replaces whatever the music player plays. An unknown clip returns false and leaves the
    // player as it was.
    virtual bool PlayMusic(std::string_view clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    // The clip the music player is playing, empty when none.
    virtual std::string CurrentMusic() const = 0;

    // No mixer runs (not even on a dummy device): requests are still accepted and kept track
    // of, and nothing is heard.
    virtual bool IsSilent() const = 0;
};

}  // namespace vc::engine
