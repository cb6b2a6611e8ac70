/*
 * Restores the saved language and the three switches at start-up and writes later changes straight
 * back to the preference store. Awake deals with the language and Start with the switches, so Bind
 * has to run before Start for the restored vibration switch to reach the vibration manager. The
 * three toggles share Flip, then announce the change; a language change goes to the localization
 * instead and raises no settings event.
 */
#include "game/Managers/SettingsManager.h"

#include <string>

#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "game/Managers/VibrationManager.h"

namespace vc {

void SettingsManager::Bind(const Refs& refs) {
    _vibration = &refs.vibration;
}

void SettingsManager::Awake() {
    engine::PreferenceStore* prefs = Engine().prefs;
    engine::Localization* localization = Engine().localization;
    if (prefs == nullptr || localization == nullptr || Engine().options.languageFromCommandLine ||
        !prefs->HasKey(kLanguageKey)) {
        return;
    }
    // The store holds the language as a number; one that maps to no language leaves the current
    // choice untouched.
    const auto stored = engine::LanguageFromInt(prefs->GetInt(kLanguageKey, 0));
    if (!stored) {
        engine::Log::Warning("Settings: stored language " +
                             std::to_string(prefs->GetInt(kLanguageKey, 0)) +
                             " is unknown; keeping " + localization->CurrentLanguage());
        return;
    }
    localization->SetLanguage(engine::LanguageCode(*stored));
}

// The default of 1 makes a switch that was never stored read as on, as does a missing store. A
// stored 0 or 2 reads as off.
bool SettingsManager::ReadSwitch(std::string_view key) const {
    engine::PreferenceStore* prefs = Engine().prefs;
    return prefs == nullptr || prefs->GetInt(key, 1) == 1;
}

// All three switches are read before the event goes out, so a listener never sees a half-restored
// set.
void SettingsManager::Start() {
    _isSoundOn = ReadSwitch(kSoundKey);
    _isMusicOn = ReadSwitch(kMusicKey);
    _isVibrationOn = ReadSwitch(kVibrationKey);
    if (_vibration != nullptr) {
        _vibration->EnableVibro(_isVibrationOn);
    }
    SettingsUpdatedAction.Invoke();
}

// English stands in when there is no localization or its code matches no known language.
engine::Language SettingsManager::CurrentLanguage() const {
    const engine::Localization* localization = Engine().localization;
    const auto language = localization != nullptr
                              ? engine::LanguageFromCode(localization->CurrentLanguage())
                              : std::nullopt;
    return language.value_or(engine::Language::English);
}

// Changes the caller's member through the reference. Without a store the new value still holds,
// but just for this run.
bool SettingsManager::Flip(bool& value, std::string_view key) {
    value = !value;
    if (engine::PreferenceStore* prefs = Engine().prefs) {
        prefs->SetInt(key, value ? 1 : 0);
    }
    return value;
}

bool SettingsManager::SoundSetEnable() {
    Flip(_isSoundOn, kSoundKey);
    SettingsUpdatedAction.Invoke();
    return _isSoundOn;
}

bool SettingsManager::MusicSetEnable() {
    Flip(_isMusicOn, kMusicKey);
    SettingsUpdatedAction.Invoke();
    return _isMusicOn;
}

bool SettingsManager::VibrationSetEnable() {
    Flip(_isVibrationOn, kVibrationKey);
    if (_vibration != nullptr) {
        _vibration->EnableVibro(_isVibrationOn);
    }
    SettingsUpdatedAction.Invoke();
    return _isVibrationOn;
}

void SettingsManager::ChangeLanguage(engine::Language language) {
    if (engine::PreferenceStore* prefs = Engine().prefs) {
        // Stored as the enum's number, the form Awake turns back with LanguageFromInt.
        prefs->SetInt(kLanguageKey, static_cast<int>(language));
    }
    if (engine::Localization* localization = Engine().localization) {
        localization->SetLanguage(engine::LanguageCode(language));
    }
}

}  // namespace vc
