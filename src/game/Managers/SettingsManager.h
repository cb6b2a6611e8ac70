#pragma once

#include <string_view>

#include "engine/events/Action.h"
#include "engine/localization/Language.h"
#include "engine/scene/Component.h"

namespace vc {

class VibrationManager;

// The player's switches (sound effects, music, vibration) and the interface language, kept in
// the preference store. A stored switch counts as on only when it is 1.
class SettingsManager final : public engine::Component {
public:
    static constexpr std::string_view kSoundKey = "SoundSetting";
    static constexpr std::string_view kMusicKey = "MusicSetting";
    static constexpr std::string_view kVibrationKey = "VibrationSetting";
    static constexpr std::string_view kLanguageKey = "CurrentLanguage";

    struct Refs {
        VibrationManager& vibration;
    };
    void Bind(const Refs& refs);

    engine::Action<> SettingsUpdatedAction;

    // The stored language, else the system's (the engine chose it); a language given on the
    // command line wins for the run.
    void Awake() override;
    // Reads the switches and announces them.
    void Start() override;

    bool IsSoundOn() const { return _isSoundOn; }
    bool IsMusicOn() const { return _isMusicOn; }
    bool IsVibrationOn() const { return _isVibrationOn; }
    engine::Language CurrentLanguage() const;

    // Each flips its switch, stores it and returns the new state.
    bool MusicSetEnable();
    bool SoundSetEnable();
    bool VibrationSetEnable();
    void ChangeLanguage(engine::Language language);

private:
    bool Flip(bool& value, std::string_view key);
    bool ReadSwitch(std::string_view key) const;

    VibrationManager* _vibration = nullptr;
    bool _isSoundOn = true;
    bool _isMusicOn = true;
    bool _isVibrationOn = true;
};

}  // namespace vc
