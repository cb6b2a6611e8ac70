/*
 * Generates the synthesised effects and music and measures their samples: peak level, silent ends,
 * loop joins, likeness between tracks and repeatability. Most tests take names from the synth's
 * own lists and fetch the clips through a cache shared by the whole run, so a clip is generated
 * once however many tests read it. The determinism test calls the generator directly as well, to
 * compare a fresh result with the cached one. Two further tests tie the name lists to the game's
 * enums and to what RegisterAll puts into a mixer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/audio/AudioSynth.h"
#include "engine/audio/NullAudioMixer.h"
#include "game/Enums/BackSoundEnum.h"
#include "game/Enums/SoundEnum.h"

using namespace vc::engine;

namespace {

// Generating every clip takes a moment in a debug build: do it once per run.
const AudioClip& Clip(std::string_view name) {
    // std::less<> lets find take a string_view without building a string. Map nodes do not move on
    // insertion, so references handed out earlier stay valid while more clips are added.
    static std::map<std::string, AudioClip, std::less<>> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        it = cache.emplace(std::string(name), AudioSynth::Generate(name)).first;
    }
    return it->second;
}

std::vector<std::string_view> AllNames() {
    // EffectNames() is called twice, so both calls have to refer to the same underlying sequence
    // for the iterators to form a range.
    std::vector<std::string_view> names(AudioSynth::EffectNames().begin(),
                                        AudioSynth::EffectNames().end());
    names.insert(names.end(), AudioSynth::MusicNames().begin(), AudioSynth::MusicNames().end());
    return names;
}

bool Contains(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

float Sample(const AudioClip& clip, std::size_t frame, int channel) {
    // Channels are interleaved: in a stereo clip, frame 3 of channel 1 is sample 3 * 2 + 1 = 7.
    // There is no bounds check.
    return clip.samples[frame * static_cast<std::size_t>(clip.channels) + channel];
}

// Mono mix of the first `frames` frames, without its mean.
std::vector<double> Mono(const AudioClip& clip, std::size_t frames) {
    // `frames` must be above zero, because the mean is divided by it, and no larger than the
    // clip's frame count. Channels are summed, not averaged, as Correlation cancels the scale
    // anyway.
    std::vector<double> mono(frames);
    double mean = 0.0;
    for (std::size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < clip.channels; ++c) {
            mono[f] += Sample(clip, f, c);
        }
        mean += mono[f];
    }
    // A constant offset shared by two clips would otherwise count as likeness in the correlation.
    mean /= static_cast<double>(frames);
    for (double& v : mono) {
        v -= mean;
    }
    return mono;
}

// Normalised to -1..1: 1 for the same shape at any volume, near 0 for unrelated signals, -1 for an
// inverted copy. `b` must be at least as long as `a`. An all-zero input gives 0 / 0, a NaN, which
// fails the caller's comparison.
double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return ab / std::sqrt(aa * bb);
}

}  // namespace

TEST(AudioSynth, EveryGameIdentifierHasAClipOfItsName) {
    for (const auto& member : vc::EnumInfo<vc::BackSoundEnum>::kMembers) {
        EXPECT_TRUE(Contains(AudioSynth::MusicNames(), member.name)) << member.name;
    }
    // BackgroundMusic is music, played through the music player.
    for (const auto& member : vc::EnumInfo<vc::SoundEnum>::kMembers) {
        if (member.value != vc::SoundEnum::BackgroundMusic) {
            EXPECT_TRUE(Contains(AudioSynth::EffectNames(), member.name)) << member.name;
        }
    }
    // Has to stop the test here, since front() on an empty list is undefined.
    ASSERT_FALSE(AudioSynth::MainThemeNames().empty());
    EXPECT_EQ(AudioSynth::MainThemeNames().front(), "MainTheme");
    for (std::string_view theme : AudioSynth::MainThemeNames()) {
        EXPECT_TRUE(Contains(AudioSynth::MusicNames(), theme)) << theme;
    }
}

TEST(AudioSynth, ClipsAreNonEmptyNormalisedAndNeverClip) {
    for (std::string_view name : AllNames()) {
        const AudioClip& clip = Clip(name);
        ASSERT_TRUE(clip.IsValid()) << name;
        EXPECT_EQ(clip.sampleRate, AudioSynth::kSampleRate) << name;
        float peak = 0.0f;
        bool finite = true;
        for (float s : clip.samples) {
            // Tracked separately because std::max(peak, NaN) returns peak, so a NaN sample would
            // leave no trace in the peak.
            finite = finite && std::isfinite(s);
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_TRUE(finite) << name;
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_GE(peak, 0.4f) << name << " is too quiet";
    }
}

TEST(AudioSynth, EffectsAreShortMonoAndStartAndEndInSilence) {
    for (std::string_view name : AudioSynth::EffectNames()) {
        const AudioClip& clip = Clip(name);
        EXPECT_EQ(clip.channels, 1) << name;
        EXPECT_LT(clip.DurationSeconds(), 2.0) << name;
        // With one channel, front() and back() are the first and last frames. A larger value there
        // would be heard as a click when the effect starts or stops.
        EXPECT_NEAR(clip.samples.front(), 0.0f, 0.01f) << name;
        EXPECT_NEAR(clip.samples.back(), 0.0f, 0.01f) << name;
    }
}

// The step from the last frame back to the first must not stand out from the steps around it
// (that would be heard as a click every time the loop comes round).
TEST(AudioSynth, MusicLoopsAreStereoAndJoinWithoutAClick) {
    constexpr std::size_t kNear = 256;
    for (std::string_view name : AudioSynth::MusicNames()) {
        const AudioClip& clip = Clip(name);
        ASSERT_EQ(clip.channels, 2) << name;
        // An assertion rather than an expectation: the loop below subtracts up to 256 from the
        // unsigned frame count, which would wrap round for a very short clip.
        ASSERT_GT(clip.DurationSeconds(), 4.0) << name;
        const std::size_t frames = clip.FrameCount();
        for (int c = 0; c < 2; ++c) {
            float join = std::fabs(Sample(clip, 0, c) - Sample(clip, frames - 1, c));
            float local = 0.0f;
            for (std::size_t f = 1; f < kNear; ++f) {
                // `local` collects the largest step between neighbouring frames at both ends of
                // the clip, the start here and the end in the next statement.
                local = std::max(local, std::fabs(Sample(clip, f, c) - Sample(clip, f - 1, c)));
                local = std::max(local, std::fabs(Sample(clip, frames - f, c) -
                                                  Sample(clip, frames - f - 1, c)));
            }
            EXPECT_LT(join, 0.1f) << name;
            // The join may be up to one and a half times the largest nearby step, but never has to
            // be below 0.01, so quiet ends do not fail on tiny steps. A local step of 0.02 allows
            // 0.03; one of 0.002 allows 0.01.
            EXPECT_LE(join, std::max(0.01f, 1.5f * local)) << name << " channel " << c;
        }
    }
}

TEST(AudioSynth, EveryTrackSoundsDifferent) {
    const auto names = AudioSynth::MusicNames();
    // Two seconds of frames, which fits because music clips are expected to last more than four.
    constexpr std::size_t kFrames = 2 * AudioSynth::kSampleRate;
    std::vector<std::vector<double>> monos;
    for (std::string_view name : names) {
        monos.push_back(Mono(Clip(name), kFrames));
    }
    for (std::size_t a = 0; a < names.size(); ++a) {
        // Starting at a + 1 compares each pair once and no track with itself. The absolute value
        // also catches a track that is an inverted copy of another.
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            EXPECT_LT(std::fabs(Correlation(monos[a], monos[b])), 0.5)
                << names[a] << " vs " << names[b];
        }
    }
}

TEST(AudioSynth, GenerationIsDeterministicAndUnknownNamesGiveNothing) {
    EXPECT_EQ(AudioSynth::Generate("Room_2_Run").samples, Clip("Room_2_Run").samples);
    EXPECT_EQ(AudioSynth::Generate("ButtonClick").samples, Clip("ButtonClick").samples);
    EXPECT_FALSE(AudioSynth::Generate("NoSuchClip").IsValid());
    // BackgroundMusic is a SoundEnum member without a clip of its own, the same exception as in
    // the enum test above.
    EXPECT_FALSE(AudioSynth::Generate("BackgroundMusic").IsValid());
}

TEST(AudioSynth, RegisterAllMakesEveryNameKnownToTheMixer) {
    NullAudioMixer mixer;
    AudioSynth::RegisterAll(mixer);
    for (std::string_view name : AllNames()) {
        EXPECT_TRUE(mixer.HasClip(name)) << name;
    }
    EXPECT_FALSE(mixer.HasClip("NoSuchClip"));
}
