#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioParameters.h"

namespace vc::engine {

// One request made of a NullAudioMixer.
struct AudioCall {
    enum class Kind { PlayEffect, StopEffect, PlayMusic, StopMusic, SetFloat };

    Kind kind = Kind::PlayEffect;
    std::string name;    // clip, or parameter for SetFloat; empty for StopMusic
    bool loop = false;   // PlayMusic
    float value = 0.0f;  // SetFloat, as requested (before clamping)

    bool operator==(const AudioCall&) const = default;
};

// The mixer without a device (headless runs, tests): keeps the parameters, the clip names and
// the current music, never generates samples, and records every request for assertions.
class NullAudioMixer final : public AudioMixer {
public:
    bool SetFloat(std::string_view name, float decibels) override;
    bool GetFloat(std::string_view name, float& decibels) const override;
    bool RegisterClip(std::string name, AudioClip clip) override;
    void RegisterClipGenerator(std::string name, AudioClipGenerator generate) override;
    bool HasClip(std::string_view name) const override;
    bool PlayEffect(std::string_view clip) override;
    void StopEffect(std::string_view clip) override;
    bool PlayMusic(std::string_view clip, bool loop) override;
    void StopMusic() override;
    std::string CurrentMusic() const override { return _currentMusic; }
    bool IsSilent() const override { return true; }

    // Requests in order, including those for unknown clips or parameters.
    const std::vector<AudioCall>& Calls() const { return _calls; }
    // How many requests of the kind were made (for the name, unless it is empty).
    int Count(AudioCall::Kind kind, std::string_view name = {}) const;
    void ClearCalls() { _calls.clear(); }

private:
    bool Known(std::string_view clip);

    AudioParameters _parameters;
    AudioClipLibrary _clips;
    std::string _currentMusic;
    std::vector<AudioCall> _calls;
};

}  // namespace vc::engine
