#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioParameters.h"

struct Mix_Chunk;

namespace vc::platform {

// The mixer on SDL2_mixer. Channel 0 is reserved for music (a looping chunk; Mix_Music would need
// an encoded file), the others play effects. Clips are converted to the device format on first
// use. Opening never fails the game: without a sound device it retries with SDL's dummy driver
// and, failing that too, runs silent. One instance at a time; destroy it before SDL_Quit.
class SdlAudioMixer final : public engine::AudioMixer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kEffectChannels = 15;
    static constexpr int kMaxCachedMusic = 4;  // converted tracks kept besides the current one

    SdlAudioMixer();
    ~SdlAudioMixer() override;
    SdlAudioMixer(const SdlAudioMixer&) = delete;
    SdlAudioMixer& operator=(const SdlAudioMixer&) = delete;

    // SDL_mixer volume (0..128) of a level in dB.
    static int MixVolume(float decibels);

    bool SetFloat(std::string_view name, float decibels) override;
    bool GetFloat(std::string_view name, float& decibels) const override;
    bool RegisterClip(std::string name, engine::AudioClip clip) override;
    void RegisterClipGenerator(std::string name, engine::AudioClipGenerator generate) override;
    bool HasClip(std::string_view name) const override;
    bool PlayEffect(std::string_view clip) override;
    void StopEffect(std::string_view clip) override;
    bool PlayMusic(std::string_view clip, bool loop) override;
    void StopMusic() override;
    std::string CurrentMusic() const override;
    // True only when no mixer runs at all; the dummy driver counts as running.
    bool IsSilent() const override { return !_open; }

    // The SDL audio driver in use ("pulseaudio", "alsa", "dummy"…), empty when silent.
    const std::string& DriverName() const { return _driver; }
    // Effect voices playing the clip right now.
    int PlayingCount(std::string_view clip) const;

private:
    struct Loaded {
        Mix_Chunk* chunk = nullptr;
        std::uint8_t* buffer = nullptr;
        bool music = false;
        std::uint64_t lastUse = 0;
    };

    bool Open();
    bool TryOpen(std::string& error);
    bool Known(std::string_view clip);
    Loaded* Load(std::string_view clip, bool music);
    void Unload(std::string_view clip);
    void TrimMusicCache();
    void ApplyVolumes();

    engine::AudioParameters _parameters;
    engine::AudioClipLibrary _clips;
    std::map<std::string, Loaded, std::less<>> _loaded;
    std::string _currentMusic;
    std::string _driver;
    bool _open = false;
    int _frequency = 0;
    std::uint16_t _format = 0;
    int _channels = 0;
    std::uint64_t _useCounter = 0;
};

}  // namespace vc::platform
