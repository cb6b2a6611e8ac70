/*
 * Checks the conversion between decibels and gain, a mixer that records the requests made to it,
 * and the library that makes clips on demand. The mixer tests first register a clip or a generator
 * under a name, because playing an unknown name is refused, and then compare the recorded calls
 * and the current track. The library tests count how often a generator runs, which shows when a
 * clip is made and when a kept one is reused. Where a log message is expected, the LogCapture is
 * created before the code that logs it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/log/Log.h"

using namespace vc::engine;
using Kind = AudioCall::Kind;

namespace {

// Holds 441 samples per channel, so Tone(2) has 882. The tests need a clip with samples in it
// because one without any is refused.
AudioClip Tone(int channels = 1) {
    AudioClip clip;
    clip.channels = channels;
    clip.samples.assign(441 * static_cast<std::size_t>(channels), 0.25f);
    return clip;
}

}  // namespace

TEST(AudioMixer, DecibelsConvertToGainAndBack) {
    struct Row {
        float decibels;
        float gain;
    };
    // Gain is 10^(dB / 20): -20 gives 0.1 and -40 gives 0.01. The curve stops at -80, where the
    // formula's 0.0001 is replaced by 0.
    const Row rows[] = {
        {0.0f, 1.0f},     {-6.0206f, 0.5f}, {-20.0f, 0.1f},  {-40.0f, 0.01f},
        {-60.0f, 0.001f}, {-80.0f, 0.0f},   {-120.0f, 0.0f},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(AudioMixer::DecibelsToGain(row.decibels), row.gain, 1e-4f) << row.decibels;
        // Levels below the floor cannot come back: -120 becomes gain 0, and gain 0 reads as -80.
        if (row.decibels >= AudioMixer::kSilentDecibels) {
            EXPECT_NEAR(AudioMixer::GainToDecibels(row.gain), row.decibels, 1e-3f) << row.gain;
        }
    }
    // The tolerance in the table is as large as the 0.0001 that the formula gives at -80, so true
    // silence needs an exact comparison.
    EXPECT_EQ(AudioMixer::DecibelsToGain(-80.0f), 0.0f);
    EXPECT_EQ(AudioMixer::GainToDecibels(0.0f), -80.0f);
    EXPECT_EQ(AudioMixer::GainToDecibels(1e-6f), -80.0f);
}

TEST(NullAudioMixer, ExposesTheTwoVolumesStartingAtFullLevel) {
    NullAudioMixer mixer;
    float value = 99.0f;
    ASSERT_TRUE(mixer.GetFloat("SfxVolume", value));
    EXPECT_EQ(value, 0.0f);
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(mixer.IsSilent());
}

TEST(NullAudioMixer, SetFloatKeepsValuesWithinTheMixerRange) {
    struct Row {
        const char* name;
        float set;
        float stored;
    };
    // Values out of range are clamped, not refused: -200 is stored as -80 and 6 as 0, and SetFloat
    // still returns true.
    const Row rows[] = {
        {"MusicVolume", -80.0f, -80.0f}, {"MusicVolume", 0.0f, 0.0f}, {"SfxVolume", -12.5f, -12.5f},
        {"SfxVolume", -200.0f, -80.0f},  {"SfxVolume", 6.0f, 0.0f},
    };
    NullAudioMixer mixer;
    for (const Row& row : rows) {
        EXPECT_TRUE(mixer.SetFloat(row.name, row.set));
        float value = 1.0f;
        ASSERT_TRUE(mixer.GetFloat(row.name, value));
        EXPECT_EQ(value, row.stored) << row.name << " " << row.set;
    }
    // Music and effects are separate groups.
    mixer.SetFloat("MusicVolume", -80.0f);
    // Written after the music level, so if both names shared one value, music would now read 0
    // instead of -80.
    mixer.SetFloat("SfxVolume", 0.0f);
    float music = 0.0f;
    mixer.GetFloat("MusicVolume", music);
    EXPECT_EQ(music, -80.0f);
}

TEST(NullAudioMixer, UnknownParametersAndNaNAreRefused) {
    NullAudioMixer mixer;
    float value = 7.0f;
    EXPECT_FALSE(mixer.SetFloat("MasterVolume", -10.0f));
    EXPECT_FALSE(mixer.GetFloat("MasterVolume", value));
    EXPECT_FALSE(mixer.GetFloat("sfxvolume", value));
    EXPECT_EQ(value, 7.0f);
    // NaN compares false with both ends of the range, so a plain clamp could let it through. It is
    // refused and the earlier level stays.
    EXPECT_FALSE(mixer.SetFloat("SfxVolume", std::numeric_limits<float>::quiet_NaN()));
    mixer.GetFloat("SfxVolume", value);
    EXPECT_EQ(value, 0.0f);
}

TEST(NullAudioMixer, RecordsEveryRequestInOrder) {
    NullAudioMixer mixer;
    ASSERT_TRUE(mixer.RegisterClip("ButtonClick", Tone()));
    mixer.RegisterClipGenerator("MainTheme", [] { return Tone(2); });

    EXPECT_TRUE(mixer.PlayEffect("ButtonClick"));
    EXPECT_TRUE(mixer.PlayEffect("ButtonClick"));
    mixer.StopEffect("ButtonClick");
    EXPECT_TRUE(mixer.PlayMusic("MainTheme", true));
    mixer.SetFloat("MusicVolume", -80.0f);
    mixer.StopMusic();

    // Registering clips leaves no entry. The third member is the loop flag and the fourth the
    // level; entries that leave them out expect the defaults.
    const std::vector<AudioCall> expected{
        {Kind::PlayEffect, "ButtonClick"},
        {Kind::PlayEffect, "ButtonClick"},
        {Kind::StopEffect, "ButtonClick"},
        {Kind::PlayMusic, "MainTheme", true},
        {Kind::SetFloat, "MusicVolume", false, -80.0f},
        {Kind::StopMusic, ""},
    };
    EXPECT_EQ(mixer.Calls(), expected);
    EXPECT_EQ(mixer.Count(Kind::PlayEffect, "ButtonClick"), 2);
    EXPECT_EQ(mixer.Count(Kind::PlayEffect), 2);
    EXPECT_EQ(mixer.Count(Kind::PlayMusic, "Room_2_Run"), 0);
    mixer.ClearCalls();
    EXPECT_TRUE(mixer.Calls().empty());
}

TEST(NullAudioMixer, MusicPlayerHoldsOneTrack) {
    NullAudioMixer mixer;
    mixer.RegisterClip("MainTheme", Tone(2));
    mixer.RegisterClip("Room_2_Run", Tone(2));
    EXPECT_EQ(mixer.CurrentMusic(), "");
    mixer.PlayMusic("MainTheme", true);
    mixer.PlayMusic("Room_2_Run", true);
    EXPECT_EQ(mixer.CurrentMusic(), "Room_2_Run");
    // An unknown track is refused and leaves the player alone.
    EXPECT_FALSE(mixer.PlayMusic("Room_9_Nothing", true));
    EXPECT_EQ(mixer.CurrentMusic(), "Room_2_Run");
    mixer.StopMusic();
    EXPECT_EQ(mixer.CurrentMusic(), "");
}

TEST(NullAudioMixer, UnknownClipsAreRecordedRefusedAndLoggedOnce) {
    LogCapture log;
    NullAudioMixer mixer;
    EXPECT_FALSE(mixer.PlayEffect("Nope"));
    EXPECT_FALSE(mixer.PlayEffect("Nope"));
    // Refused requests are still recorded, one entry each, while the log names a missing clip once
    // however often it is asked for.
    EXPECT_EQ(mixer.Count(Kind::PlayEffect, "Nope"), 2);
    EXPECT_EQ(log.Count("Audio clip not found: Nope"), 1);
    EXPECT_FALSE(mixer.RegisterClip("Empty", AudioClip{}));
    EXPECT_FALSE(mixer.HasClip("Empty"));
}

TEST(AudioClipLibrary, GeneratesOnFirstUseAndAgainAfterRelease) {
    AudioClipLibrary library;
    int made = 0;
    library.Add("Loop", [&made] {
        ++made;
        return Tone(2);
    });
    EXPECT_TRUE(library.Has("Loop"));
    EXPECT_EQ(made, 0);
    ASSERT_NE(library.Get("Loop"), nullptr);
    ASSERT_NE(library.Get("Loop"), nullptr);
    // The second Get returned the kept clip. Release drops that clip but not its generator, so the
    // next Get runs it again.
    EXPECT_EQ(made, 1);
    library.Release("Loop");
    ASSERT_NE(library.Get("Loop"), nullptr);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(library.Get("Missing"), nullptr);
}

TEST(AudioClipLibrary, AGeneratorThatFailsIsReportedOnceAndGivesNothing) {
    LogCapture log;
    AudioClipLibrary library;
    // A clip without samples is how a generator reports failure; Get turns it into null.
    library.Add("Broken", [] { return AudioClip{}; });
    EXPECT_EQ(library.Get("Broken"), nullptr);
    EXPECT_EQ(library.Get("Broken"), nullptr);
    EXPECT_EQ(log.Count("Broken"), 1);
}
