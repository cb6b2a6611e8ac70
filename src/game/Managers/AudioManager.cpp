/*
 * Connects game sounds, button clicks and sound settings to the engine's mixer. Effects and music
 * tracks are found by enum name, except the main theme, which is drawn at random from the synth's
 * list of themes. Bind has to run before Awake, because Awake subscribes to settings changes only
 * if the settings manager is already known. Without a mixer, the play, stop and volume calls do
 * nothing.
 */
#include "game/Managers/AudioManager.h"

#include <random>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSynth.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/ui/UITree.h"
#include "game/Enums/EnumInfo.h"
#include "game/GameScene.h"
#include "game/Managers/SettingsManager.h"

namespace vc {

AudioManager::AudioManager() {
    for (std::string_view name : engine::AudioSynth::MainThemeNames()) {
        _mainTheams.emplace_back(name);
    }
}

AudioManager* AudioManager::Instance() {
    GameScene* scene = GameScene::Current();
    return scene != nullptr ? scene->Get<AudioManager>() : nullptr;
}

engine::AudioMixer* AudioManager::Mixer() const {
    return HasEngine() ? Engine().audio : nullptr;
}

void AudioManager::Bind(const Refs& refs) {
    _settingsManager = &refs.settings;
}

void AudioManager::Awake() {
    if (HasEngine() && Engine().ui != nullptr) {
        _subs.Add(Engine().ui->ClickSoundAction,
                  [this](const std::string& sound) { OnClickSound(sound); });
    }
    if (_settingsManager != nullptr) {
        // The switches are read when the event fires, so the mixer gets their current values.
        _subs.Add(_settingsManager->SettingsUpdatedAction, [this] {
            ApplySettings(_settingsManager->IsSoundOn(), _settingsManager->IsMusicOn());
        });
    }
}

void AudioManager::OnDestroy() {
    _subs.Clear();
}

// Buttons name their sound as text, which must match a SoundEnum name; any other text is logged as
// an error and plays nothing.
void AudioManager::OnClickSound(const std::string& sound) {
    if (std::optional<SoundEnum> known = EnumParse<SoundEnum>(sound)) {
        PlaySound(*known);
    } else {
        engine::Log::Error("AudioManager: a button names the unknown sound \"" + sound + "\"");
    }
}

void AudioManager::Start() {
    PlayBackMusic(BackSoundEnum::MainTheme);
}

// A sound without a clip in the mixer is skipped silently, so an enum value may exist before its
// audio does.
void AudioManager::PlaySound(SoundEnum sound) {
    engine::AudioMixer* mixer = Mixer();
    const std::string clip = EnumName(sound);
    if (mixer != nullptr && mixer->HasClip(clip)) {
        mixer->PlayEffect(clip);
    }
}

void AudioManager::StopSound(SoundEnum sound) {
    engine::AudioMixer* mixer = Mixer();
    const std::string clip = EnumName(sound);
    if (mixer != nullptr && mixer->HasClip(clip)) {
        mixer->StopEffect(clip);
    }
}

// Returns an empty string when there are no themes, which PlayBackMusic treats as nothing to play.
std::string AudioManager::PickMainTheme() const {
    if (_mainTheams.empty()) {
        return {};
    }
    const int count = static_cast<int>(_mainTheams.size());
    int index = 0;
    if (engine::Random* random = HasEngine() ? Engine().random : nullptr) {
        index = random->Range(0, count);
    } else {
        std::random_device device;
        // This distribution includes both ends, hence count - 1: three themes give an index from 0
        // to 2.
        index = std::uniform_int_distribution<int>(0, count - 1)(device);
    }
    return _mainTheams[static_cast<std::size_t>(index)];
}

void AudioManager::PlayBackMusic(BackSoundEnum track) {
    engine::AudioMixer* mixer = Mixer();
    if (mixer == nullptr) {
        return;
    }
    // The old track stops before the new clip is looked up, so a missing clip leaves silence and
    // not the previous music.
    mixer->StopMusic();
    const std::string clip = track == BackSoundEnum::MainTheme ? PickMainTheme() : EnumName(track);
    if (!clip.empty() && mixer->HasClip(clip)) {
        mixer->PlayMusic(clip, true);
    }
}

// Switching off only lowers a volume to the silent level; no track is stopped or started here, so
// switching on again needs no new PlayBackMusic call.
void AudioManager::ApplySettings(bool soundOn, bool musicOn) {
    engine::AudioMixer* mixer = Mixer();
    if (mixer == nullptr) {
        return;
    }
    using engine::AudioMixer;
    mixer->SetFloat(AudioMixer::kMusicVolume,
                    musicOn ? AudioMixer::kFullDecibels : AudioMixer::kSilentDecibels);
    mixer->SetFloat(AudioMixer::kSfxVolume,
                    soundOn ? AudioMixer::kFullDecibels : AudioMixer::kSilentDecibels);
}

}  // namespace vc
