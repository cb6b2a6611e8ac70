/*
 * Plays sounds and music by enum value through the audio manager, then asks the mixer which calls
 * it got, which track is current and how loud the groups are. Clip names equal the enum
 * identifiers, so the tests compare the two directly.
 */
#include <set>
#include <string>

#include "menus/MenuFixture.h"

namespace vc::test {
namespace {

using Kind = engine::AudioCall::Kind;

class AudioManagerTest : public MenuFixture {};

TEST_F(AudioManagerTest, InstanceIsTheScenesSoundService) {
    EXPECT_NE(AudioManager::Instance(), nullptr);
}

TEST_F(AudioManagerTest, EffectsPlayTheClipNamedAfterTheIdentifier) {
    // Walks the whole enum, so a new member is covered at once. One without a clip must cause no
    // mixer call.
    for (const auto& m : EnumInfo<SoundEnum>::kMembers) {
        mixer.ClearCalls();
        audio.PlaySound(m.value);
        audio.StopSound(m.value);
        const bool hasClip = mixer.HasClip(m.name);
        EXPECT_EQ(mixer.Count(Kind::PlayEffect, m.name), hasClip ? 1 : 0) << m.name;
        EXPECT_EQ(mixer.Count(Kind::StopEffect, m.name), hasClip ? 1 : 0) << m.name;
    }
    EXPECT_EQ(mixer.Count(Kind::PlayEffect, "BackgroundMusic"), 0);  // no such effect clip
}

TEST_F(AudioManagerTest, BackMusicReplacesTheTrackOrFallsSilent) {
    audio.PlayBackMusic(BackSoundEnum::Room_6_PS5);
    EXPECT_EQ(mixer.CurrentMusic(), "Room_6_PS5");
    std::set<std::string> themes;
    // Repeats until both themes have turned up. If the pick is even, missing one in 40 plays has a
    // chance of 1 in 2^39.
    for (int i = 0; i < 40; ++i) {
        audio.PlayBackMusic(BackSoundEnum::MainTheme);
        themes.insert(mixer.CurrentMusic());
    }
    EXPECT_EQ(themes, (std::set<std::string>{"MainTheme", "MainTheme_2"}));

    // With no clip behind the chosen name, the previous theme must stop rather than play on.
    audio._mainTheams = {"NoSuchTheme"};
    audio.PlayBackMusic(BackSoundEnum::MainTheme);
    EXPECT_EQ(mixer.CurrentMusic(), "");
}

TEST_F(AudioManagerTest, StartPlaysAMainTheme) {
    audio.Start();
    // Finding the prefix at position 0 accepts either theme.
    EXPECT_EQ(mixer.CurrentMusic().rfind("MainTheme", 0), 0u);
}

TEST_F(AudioManagerTest, SettingsMuteAndRestoreTheGroups) {
    audio.ApplySettings(false, true);
    float sfx = 0.0f;
    float music = 0.0f;
    mixer.GetFloat("SfxVolume", sfx);
    mixer.GetFloat("MusicVolume", music);
    EXPECT_FLOAT_EQ(sfx, -80.0f);
    EXPECT_FLOAT_EQ(music, 0.0f);
    // Swaps both switches, so one group is seen coming back from -80 to 0 while the other goes
    // down.
    audio.ApplySettings(true, false);
    mixer.GetFloat("SfxVolume", sfx);
    mixer.GetFloat("MusicVolume", music);
    EXPECT_FLOAT_EQ(sfx, 0.0f);
    EXPECT_FLOAT_EQ(music, -80.0f);
}

}  // namespace
}  // namespace vc::test
