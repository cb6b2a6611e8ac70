#pragma once

#include <string>
#include <vector>

#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/Enums/BackSoundEnum.h"
#include "game/Enums/SoundEnum.h"

namespace vc::engine {
class AudioMixer;
}

namespace vc {

class SettingsManager;

// Effects by identifier and one background track at a time, on the engine's mixer. Clips are
// named after the identifiers' member names; an identifier without a clip plays nothing.
class AudioManager final : public engine::Component {
public:
    // The current scene's sound service; null when there is no scene or it has none.
    static AudioManager* Instance();

    struct Refs {
        SettingsManager& settings;
    };
    void Bind(const Refs& refs);

    // Follows the sound and music switches and plays the click sound a pressed button names.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlaySound(SoundEnum sound);
    void StopSound(SoundEnum sound);
    // Stops the music, then plays the track (MainTheme: one of the main themes at random).
    // A track without a clip leaves the music stopped.
    void PlayBackMusic(BackSoundEnum track);

    // Mutes (-80 dB) or restores (0 dB) the effect and music groups; for the settings.
    void ApplySettings(bool soundOn, bool musicOn);

    // Set in the scene: the main-theme clips.
    std::vector<std::string> _mainTheams;

    AudioManager();

private:
    engine::AudioMixer* Mixer() const;
    std::string PickMainTheme() const;
    void OnClickSound(const std::string& sound);

    SettingsManager* _settingsManager = nullptr;
    engine::Subscriptions _subs;
};

}  // namespace vc
