/*
 * Runs the SDL mixer for real, mostly on SDL's dummy driver, which needs no sound hardware. Each
 * playback test first sets SDL_AUDIODRIVER through a scoped override, then builds the mixer,
 * because SDL reads the variable when audio starts. If the mixer still comes up silent, the test
 * is skipped rather than failed. After that, clips are registered and played by name, and the
 * results are read back from the mixer's own state and the captured log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioSynth.h"
#include "engine/log/Log.h"
#include "platform/audio/SdlAudioMixer.h"

using vc::engine::AudioClip;
using vc::engine::AudioSynth;
using vc::engine::LogCapture;
using vc::platform::SdlAudioMixer;

namespace {

// Sets (or, with null, clears) SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriverOverride {
public:
    // Copies the old value before changing anything, because the pointer from getenv may become
    // invalid after setenv. If the variable was not set, `_old` stays empty.
    explicit AudioDriverOverride(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
            _old = old;
        }
        if (driver != nullptr) {
            setenv("SDL_AUDIODRIVER", driver, 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    // An empty `_old` means the variable did not exist, so it is removed; one that was set to an
    // empty string is put back as such. Tests declare the override before the mixer, so the mixer
    // is destroyed first.
    ~AudioDriverOverride() {
        if (_old) {
            setenv("SDL_AUDIODRIVER", _old->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    std::optional<std::string> _old;
};

AudioClip Loop() {
    AudioClip clip;
    clip.channels = 2;
    // 2 * 44100 frames of two channels, which is two seconds at 44100 Hz: long enough to be still
    // playing when the test asks for the current track.
    clip.samples.assign(2 * 44100 * 2, 0.1f);
    return clip;
}

}  // namespace

TEST(SdlAudioMixer, VolumeFollowsTheDecibelLevel) {
    struct Row {
        float decibels;
        int volume;
    };
    // SDL's full volume is 128. At -20 dB the gain of 0.1 gives 12.8, which has to round to 13 and
    // not be cut to 12. Levels above 0 dB stay at 128.
    const Row rows[] = {{0.0f, 128}, {-6.0206f, 64}, {-20.0f, 13}, {-80.0f, 0}, {6.0f, 128}};
    for (const Row& row : rows) {
        EXPECT_EQ(SdlAudioMixer::MixVolume(row.decibels), row.volume) << row.decibels;
    }
}

TEST(SdlAudioMixer, PlaysAndStopsOnTheDummyDriver) {
    AudioDriverOverride driver("dummy");
    SdlAudioMixer mixer;
    if (mixer.IsSilent()) {
        GTEST_SKIP() << "SDL audio cannot start here";
    }
    EXPECT_EQ(mixer.DriverName(), "dummy");
    AudioSynth::RegisterAll(mixer);
    ASSERT_TRUE(mixer.RegisterClip("Loop", Loop()));

    EXPECT_TRUE(mixer.PlayEffect("ButtonClick"));
    EXPECT_TRUE(mixer.PlayEffect("ButtonClick"));
    // The same effect may overlap itself; one StopEffect then ends both copies.
    EXPECT_EQ(mixer.PlayingCount("ButtonClick"), 2);
    mixer.StopEffect("ButtonClick");
    EXPECT_EQ(mixer.PlayingCount("ButtonClick"), 0);

    EXPECT_TRUE(mixer.PlayMusic("Loop", true));
    EXPECT_EQ(mixer.CurrentMusic(), "Loop");
    // Muting the music group keeps the track going.
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80.0f));
    float value = 0.0f;
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, -80.0f);
    EXPECT_EQ(mixer.CurrentMusic(), "Loop");
    EXPECT_FALSE(mixer.SetFloat("Volume", 0.0f));

    // A refused track must not stop or replace the one that is playing.
    EXPECT_FALSE(mixer.PlayMusic("NoSuchTrack", true));
    EXPECT_EQ(mixer.CurrentMusic(), "Loop");
    mixer.StopMusic();
    EXPECT_EQ(mixer.CurrentMusic(), "");
    EXPECT_FALSE(mixer.PlayEffect("NoSuchEffect"));
}

TEST(SdlAudioMixer, GeneratedMusicPlaysThroughTheMusicPlayer) {
    AudioDriverOverride driver("dummy");
    SdlAudioMixer mixer;
    if (mixer.IsSilent()) {
        GTEST_SKIP() << "SDL audio cannot start here";
    }
    AudioSynth::RegisterAll(mixer);
    EXPECT_TRUE(mixer.PlayMusic("MainTheme_2", true));
    EXPECT_EQ(mixer.CurrentMusic(), "MainTheme_2");
    // Starts the second track without StopMusic in between, so PlayMusic itself has to replace the
    // first.
    EXPECT_TRUE(mixer.PlayMusic("Room_7_Jokes", true));
    EXPECT_EQ(mixer.CurrentMusic(), "Room_7_Jokes");
}

TEST(SdlAudioMixer, FallsBackToTheDummyDriverWithOneWarning) {
    AudioDriverOverride driver("no_such_driver");
    // Created before the mixer, because the fallback is reported while the mixer is being
    // constructed.
    LogCapture log;
    SdlAudioMixer mixer;
    if (mixer.IsSilent()) {
        GTEST_SKIP() << "SDL audio cannot start here";
    }
    EXPECT_EQ(mixer.DriverName(), "dummy");
    // One message in all, and it names the dummy driver: the failed first attempt is not reported
    // separately.
    EXPECT_EQ(log.Count("Audio:"), 1);
    EXPECT_EQ(log.Count("dummy driver"), 1);
    EXPECT_TRUE(mixer.RegisterClip("Loop", Loop()));
    EXPECT_TRUE(mixer.PlayMusic("Loop", false));
}

// Whatever the machine has (a real device, or none and then the dummy driver), the mixer runs.
TEST(SdlAudioMixer, StartsWithTheSystemDefaultDriver) {
    AudioDriverOverride driver(nullptr);
    LogCapture log;
    SdlAudioMixer mixer;
    if (mixer.IsSilent()) {
        GTEST_SKIP() << "SDL audio cannot start here";
    }
    EXPECT_FALSE(mixer.DriverName().empty());
    // Startup logs exactly one such message whichever driver is chosen.
    EXPECT_EQ(log.Count("Audio:"), 1);
    AudioSynth::RegisterAll(mixer);
    EXPECT_TRUE(mixer.PlayEffect("CoinCollect"));
}
