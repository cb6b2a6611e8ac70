/*
 * Works the settings panel in headless games and checks each switch where it takes effect: mixer
 * volumes, haptic pulses, stored preferences and the texts on screen. Helpers look up the context
 * and the interface elements anew on each call, so they can be used again after a restart.
 * Restarts are how the tests show that settings are stored and read back. Some tests write
 * preferences or the system locale directly and restart, because these are picked up at start.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "DriverFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/localization/Localization.h"
#include "engine/services/NullHapticsService.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "game/Managers/SettingsManager.h"
#include "game/UI/Panels/SettingsPanel.h"

namespace vc::test {
namespace {

constexpr const char* kSettingsButton = "Profile/Card/Header/Settings";
constexpr const char* kProfileButton = "CurrencyPanel/TopBar/Account";

engine::EngineContext& Context(DriverFixture& game) {
    return game.Driver().Services().Context();
}

// Starts from 1.0, which no test expects, so a volume that GetFloat does not fill in cannot pass
// for full (0) or muted (-80).
float Volume(DriverFixture& game, std::string_view name) {
    float decibels = 1.0f;
    Context(game).audio->GetFloat(name, decibels);
    return decibels;
}

std::string TextAt(DriverFixture& game, std::string_view path) {
    engine::UIElement* e = Context(game).ui->Root().Find(path);
    auto* text = e != nullptr ? e->Get<engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "<none>";
}

// Also sets up the account, so it is meant for a new game. Tests that come back to the panel later
// tap the two buttons themselves.
void OpenSettings(DriverFixture& game) {
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(game.Tap(kProfileButton));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kSettingsButton));
    ASSERT_TRUE(game.HasPanel("Settings"));
}

// A switch that is on has its knob at 40, one that is off at -40. The 0 returned for a missing
// knob matches neither, so a wrong path fails the check.
float KnobX(DriverFixture& game, std::string_view row) {
    engine::UIElement* knob =
        Context(game).ui->Root().Find("Settings/Card/" + std::string(row) + "/Switch/Knob");
    return knob != nullptr ? knob->Transform().AnchoredPosition().x : 0.0f;
}

}  // namespace

TEST(Settings, ProfileOpensThePanelWithEverySwitchOn) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(OpenSettings(game));
    for (const char* row : {"Sound", "Music", "Vibration", "Notifications"}) {
        SCOPED_TRACE(row);
        EXPECT_FLOAT_EQ(KnobX(game, row), 40.0f);
    }
    EXPECT_EQ(TextAt(game, "Settings/Card/Language/Change/Label"), "English");
    ASSERT_NO_FATAL_FAILURE(game.Tap("Settings/Card/Close"));
    EXPECT_FALSE(game.HasPanel("Settings"));
}

// Music off mutes its group without stopping the track; effects follow their own switch; both
// are read again at the next start.
TEST(Settings, SwitchesMuteTheirMixerGroupAndSurviveARestart) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(OpenSettings(game));
    // Kept to compare with after muting; it must not be empty, or two games without music would
    // look equal.
    const std::string track = Context(game).audio->CurrentMusic();
    ASSERT_FALSE(track.empty());

    ASSERT_NO_FATAL_FAILURE(game.Tap("Settings/Card/Music/Switch"));
    EXPECT_FLOAT_EQ(Volume(game, engine::AudioMixer::kMusicVolume), -80.0f);
    // The two groups are independent: music is at -80 dB while effects still play at 0 dB.
    EXPECT_FLOAT_EQ(Volume(game, engine::AudioMixer::kSfxVolume), 0.0f);
    EXPECT_EQ(Context(game).audio->CurrentMusic(), track);
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(Context(game).prefs->GetInt(SettingsManager::kMusicKey, -1), 0);
    // Volume and stored key are checked straight after the tap, the knob only after half a second.
    game.Driver().Advance(0.5);
    EXPECT_FLOAT_EQ(KnobX(game, "Music"), -40.0f);

    ASSERT_NO_FATAL_FAILURE(game.Tap("Settings/Card/Sound/Switch"));
    EXPECT_FLOAT_EQ(Volume(game, engine::AudioMixer::kSfxVolume), -80.0f);

    game.Driver().Restart();
    EXPECT_FALSE(game.Get<SettingsManager>().IsMusicOn());
    EXPECT_FALSE(game.Get<SettingsManager>().IsSoundOn());
    // Checking the mixer as well as the manager shows that the stored switches are applied at
    // start, not merely loaded.
    EXPECT_FLOAT_EQ(Volume(game, engine::AudioMixer::kMusicVolume), -80.0f);
    EXPECT_FLOAT_EQ(Volume(game, engine::AudioMixer::kSfxVolume), -80.0f);

    // The restart closed the panel, so it is opened again from the main screen.
    ASSERT_NO_FATAL_FAILURE(game.Tap(kProfileButton));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kSettingsButton));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Settings/Card/Music/Switch"));
    EXPECT_FLOAT_EQ(Volume(game, engine::AudioMixer::kMusicVolume), 0.0f);
}

// Writes the same number under the three keys and restarts. Only 1 reads as on; 2 and -1 read as
// off just like 0, so the rule is equality with one and not "anything but zero".
TEST(Settings, OnlyAStoredOneCountsAsOn) {
    struct Case {
        int stored;
        bool on;
    };
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.stored);
        // A new game for each case, so no stored value carries over to the next.
        DriverFixture game;
        for (std::string_view key : {SettingsManager::kSoundKey, SettingsManager::kMusicKey,
                                     SettingsManager::kVibrationKey}) {
            Context(game).prefs->SetInt(key, c.stored);
        }
        game.Driver().Restart();
        const SettingsManager& settings = game.Get<SettingsManager>();
        EXPECT_EQ(settings.IsSoundOn(), c.on);
        EXPECT_EQ(settings.IsMusicOn(), c.on);
        EXPECT_EQ(settings.IsVibrationOn(), c.on);
    }
}

TEST(Settings, VibrationOffStopsTheTapPulse) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(OpenSettings(game));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Settings/Card/Vibration/Switch"));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Settings/Card/Close"));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Profile/Card/Header/Close"));
    // Casting to a reference throws if the game runs with another haptics service, so the counter
    // is never read from the wrong type.
    auto& haptics = dynamic_cast<engine::NullHapticsService&>(*Context(game).haptics);
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    // Taken after the recording has begun, so pulses from getting there do not count.
    const int before = haptics.PulseCount();
    game.Driver().Advance(0.5);
    ASSERT_NO_FATAL_FAILURE(game.Tap(kTapButton));
    // With vibration off the tap leaves the count alone; after switching it on again the same tap
    // must add exactly one.
    EXPECT_EQ(haptics.PulseCount(), before);

    ASSERT_NO_FATAL_FAILURE(game.Tap(kProfileButton));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kSettingsButton));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Settings/Card/Vibration/Switch"));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Settings/Card/Close"));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Profile/Card/Header/Close"));
    game.Driver().Advance(0.5);
    ASSERT_NO_FATAL_FAILURE(game.Tap(kTapButton));
    EXPECT_EQ(haptics.PulseCount(), before + 1);
}

// The language button switches every text at once and is remembered; the key is written only
// once the player chose.
TEST(Settings, LanguageSwitchesTheWholeInterfaceAndIsRemembered) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(OpenSettings(game));
    EXPECT_FALSE(Context(game).prefs->HasKey(SettingsManager::kLanguageKey));
    // The record button lies outside the settings panel, so a change in its label shows that the
    // switch reaches the rest of the interface.
    const std::string englishRecord = TextAt(game, "BottomMenu/Bar/Record/Label");

    ASSERT_NO_FATAL_FAILURE(game.Tap("Settings/Card/Language/Change"));
    EXPECT_EQ(Context(game).localization->CurrentLanguage(), "ru");
    // Russian is stored as 1.
    EXPECT_EQ(Context(game).prefs->GetInt(SettingsManager::kLanguageKey, -1), 1);
    EXPECT_EQ(TextAt(game, "Settings/Card/Title"), "Настройки");
    EXPECT_EQ(TextAt(game, "Settings/Card/Language/Change/Label"), "Русский");
    EXPECT_NE(TextAt(game, "BottomMenu/Bar/Record/Label"), englishRecord);
    engine::UIElement* flags =
        Context(game).ui->Root().Find("Settings/Card/Language/IconBack/Flag");
    // Checked before use because the flags inside are looked up through this pointer.
    ASSERT_NE(flags, nullptr);
    EXPECT_TRUE(flags->Find("Russian")->ActiveSelf());
    EXPECT_FALSE(flags->Find("English")->ActiveSelf());

    game.Driver().Restart();
    // The localization and the settings manager each hold a language, and both must agree after
    // the restart.
    EXPECT_EQ(Context(game).localization->CurrentLanguage(), "ru");
    EXPECT_EQ(game.Get<SettingsManager>().CurrentLanguage(), engine::Language::Russian);
}

// A language taken from the system is used but not stored, so the key stays absent until the
// player picks one.
TEST(Settings, ARussianSystemStartsInRussianWithoutStoringIt) {
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string previous = std::getenv("LC_ALL") != nullptr ? std::getenv("LC_ALL") : "";
    DriverFixture game;
    ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
    // The locale is read during the start, so the variable has to be set before this call.
    game.Driver().Restart();
    ::setenv("LC_ALL", previous.c_str(), 1);
    EXPECT_EQ(Context(game).localization->CurrentLanguage(), "ru");
    EXPECT_EQ(game.Get<SettingsManager>().CurrentLanguage(), engine::Language::Russian);
    EXPECT_FALSE(Context(game).prefs->HasKey(SettingsManager::kLanguageKey));
}

}  // namespace vc::test
