/*
 * Builds the sound effects from synthesised parts and passes music names on to the arranger. Each
 * effect function renders its parts into a reused scratch vector, adds them to a mono mix at a
 * start time and gain, then scales the mix to a chosen peak. Generate looks among the effects
 * first and the track recipes second. RegisterAll gives the mixer one generator per name, which
 * calls back into Generate when the clip is wanted.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/MixBuffer.h"
#include "engine/audio/MusicArranger.h"
#include "engine/audio/SynthVoice.h"
#include "engine/audio/TrackRecipe.h"

namespace vc::engine {
namespace {

std::int64_t At(double seconds) {
    return SynthVoice::SecondsToFrames(seconds);
}

// The RMS of a mix cannot exceed its peak, so with an RMS target of 1 the peak alone sets the
// gain: a mix that reaches 2 is scaled by 0.25 for a peak of 0.5.
AudioClip Finish(MixBuffer& mix, float peak) {
    mix.Normalise(peak, 1.0f);
    return mix.TakeClip(AudioSynth::kSampleRate);
}

// A short, dry tick: a falling high sine over a small body and a breath of noise.
AudioClip ButtonClick() {
    // The buffer does not loop, so whatever a part renders past 0.06 s is cut off.
    MixBuffer mix(At(0.06), 1, false);
    std::vector<float> part;
    SynthVoice::RenderChirp(2400.0f, 1300.0f, 0.012f, 0.008f, 0.05f, part);
    mix.Add(part, 0, 1.0f);
    SynthVoice::RenderChirp(700.0f, 480.0f, 0.02f, 0.012f, 0.05f, part);
    mix.Add(part, 0, 0.35f);
    SynthVoice::RenderNoise(5000.0f, 0.8f, 0.002f, 0.012f, 7, part);
    mix.Add(part, 0, 0.25f);
    return Finish(mix, 0.5f);
}

// A soft rising blip.
AudioClip YoutubeButton() {
    MixBuffer mix(At(0.17), 1, false);
    std::vector<float> part;
    SynthVoice::RenderChirp(660.0f, 990.0f, 0.05f, 0.05f, 0.16f, part);
    mix.Add(part, 0, 1.0f);
    // An octave above the first chirp and at a fifth of its gain, this adds brightness without
    // being heard as a second note.
    SynthVoice::RenderChirp(1320.0f, 1980.0f, 0.05f, 0.03f, 0.16f, part);
    mix.Add(part, 0, 0.2f);
    return Finish(mix, 0.55f);
}

// A quick bright arpeggio up an E major chord: bell over a soft square.
AudioClip CoinCollect() {
    static constexpr std::array<float, 4> kNotes{88, 92, 95, 100};  // E6 G#6 B6 E7
    MixBuffer mix(At(0.55), 1, false);
    std::vector<float> part;
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        float hz = SynthVoice::MidiToHz(kNotes[i]);
        // Notes start 45 ms apart, the last at 0.135 s, which leaves it about 0.4 s of the buffer
        // to ring.
        double start = 0.045 * static_cast<double>(i);
        SynthVoice::RenderSquare(hz, 0.5f, 0.08f, 0.3f, part);
        mix.Add(part, At(start), 0.35f);
        SynthVoice::RenderNote(Timbre::Bell, hz, 0.1f, part);
        mix.Add(part, At(start), 1.0f);
    }
    return Finish(mix, 0.65f);
}

// A rising fanfare that lands on a ringing chord with a few sparkles on top.
AudioClip CollectReward() {
    static constexpr std::array<float, 4> kRun{79, 84, 88, 91};    // G5 C6 E6 G6
    static constexpr std::array<float, 4> kChord{84, 88, 91, 96};  // C6 E6 G6 C7
    static constexpr std::array<float, 6> kSparkle{98, 103, 100, 105, 108, 103};
    MixBuffer mix(At(1.5), 1, false);
    std::vector<float> part;
    for (std::size_t i = 0; i < kRun.size(); ++i) {
        float hz = SynthVoice::MidiToHz(kRun[i]);
        SynthVoice::RenderNote(Timbre::Marimba, hz, 0.1f, part);
        mix.Add(part, At(0.09 * static_cast<double>(i)), 0.8f);
        SynthVoice::RenderNote(Timbre::Bell, hz, 0.1f, part);
        mix.Add(part, At(0.09 * static_cast<double>(i)), 0.5f);
    }
    // The chord lands at 0.36 s, just where a fifth note of the run would fall (4 * 0.09).
    for (float note : kChord) {
        SynthVoice::RenderNote(Timbre::Bell, SynthVoice::MidiToHz(note), 0.6f, part);
        mix.Add(part, At(0.36), 0.5f);
        SynthVoice::RenderNote(Timbre::Marimba, SynthVoice::MidiToHz(note), 0.3f, part);
        mix.Add(part, At(0.36), 0.35f);
    }
    for (std::size_t i = 0; i < kSparkle.size(); ++i) {
        SynthVoice::RenderNote(Timbre::Bell, SynthVoice::MidiToHz(kSparkle[i]), 0.05f, part);
        // Starts run from 0.42 to 0.77 s while gains fall from 0.22 to 0.095. The line would turn
        // negative at a tenth note, so a longer list needs a gentler slope.
        mix.Add(part, At(0.42 + 0.07 * static_cast<double>(i)), 0.22f - 0.025f * i);
    }
    return Finish(mix, 0.75f);
}

// "Ka-ching": two mechanical clicks, a bright two-note bell, then coins settling.
AudioClip BuyShopItem() {
    static constexpr std::array<Partial, 4> kBell{
        {{1.0f, 1.0f, 0.4f}, {2.76f, 0.5f, 0.22f}, {5.4f, 0.25f, 0.1f}, {8.9f, 0.1f, 0.05f}}};
    static constexpr std::array<Partial, 3> kCoin{
        {{1.0f, 1.0f, 0.03f}, {1.6f, 0.6f, 0.02f}, {2.3f, 0.3f, 0.015f}}};
    static constexpr std::array<float, 5> kCoinHz{4200, 3600, 4700, 3900, 4400};
    MixBuffer mix(At(1.0), 1, false);
    std::vector<float> part;
    for (int click = 0; click < 2; ++click) {
        std::int64_t at = At(0.055 * click);
        SynthVoice::RenderNoise(2500.0f, 1.5f, 0.006f, 0.03f, 11u + click, part);
        mix.Add(part, at, 0.6f);
        SynthVoice::RenderChirp(click == 0 ? 200.0f : 160.0f, 100.0f, 0.02f, 0.02f, 0.06f, part);
        mix.Add(part, at, 0.5f);
    }
    SynthVoice::RenderPartials(SynthVoice::MidiToHz(96), kBell, 0.8f, part);  // C7
    mix.Add(part, At(0.09), 0.8f);
    SynthVoice::RenderPartials(SynthVoice::MidiToHz(100), kBell, 0.7f, part);  // E7
    mix.Add(part, At(0.17), 0.7f);
    for (std::size_t i = 0; i < kCoinHz.size(); ++i) {
        SynthVoice::RenderPartials(kCoinHz[i], kCoin, 0.12f, part);
        // Gains fall from 0.3 to 0.1 over the five coins and would reach zero at a seventh.
        mix.Add(part, At(0.22 + 0.075 * static_cast<double>(i)), 0.3f - 0.05f * i);
    }
    return Finish(mix, 0.75f);
}

struct EffectEntry {
    std::string_view name;
    AudioClip (*make)();
};

constexpr std::array<EffectEntry, 5> kEffects{{
    {"ButtonClick", ButtonClick},
    {"CollectReward", CollectReward},
    {"BuyShopItem", BuyShopItem},
    {"YoutubeButton", YoutubeButton},
    {"CoinCollect", CoinCollect},
}};

// Copied out of kEffects so that EffectNames can return a span of names. An effect added to the
// table must be added here as well, or Generate would know it but RegisterAll would not register
// it.
constexpr std::array<std::string_view, 5> kEffectNames{
    kEffects[0].name, kEffects[1].name, kEffects[2].name, kEffects[3].name, kEffects[4].name};

// Generate finds music by recipe name, so these must match names in the track recipes.
constexpr std::array<std::string_view, 2> kMainThemes{"MainTheme", "MainTheme_2"};

}  // namespace

std::span<const std::string_view> AudioSynth::EffectNames() {
    return kEffectNames;
}

std::span<const std::string_view> AudioSynth::MusicNames() {
    // Static, so the returned span stays valid after the call; the list is built on first use.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const TrackRecipe& recipe : TrackRecipe::All()) {
            list.push_back(recipe.name);
        }
        return list;
    }();
    return names;
}

std::span<const std::string_view> AudioSynth::MainThemeNames() {
    return kMainThemes;
}

AudioClip AudioSynth::Generate(std::string_view name) {
    for (const EffectEntry& effect : kEffects) {
        if (effect.name == name) {
            return effect.make();
        }
    }
    if (const TrackRecipe* recipe = TrackRecipe::Find(name)) {
        return MusicArranger::Render(*recipe);
    }
    // The empty clip fails IsValid, which AudioClipLibrary logs and remembers as a failed
    // generator.
    return {};
}

void AudioSynth::RegisterAll(AudioMixer& mixer) {
    auto add = [&](std::string_view name) {
        // The generator captures a view, not a copy, so the characters behind each name must live
        // as long as the generator does. Effect names are string literals and meet this.
        mixer.RegisterClipGenerator(std::string(name), [name] { return Generate(name); });
    };
    // Calling EffectNames twice is sound because both spans refer to the same static array.
    std::for_each(EffectNames().begin(), EffectNames().end(), add);
    std::for_each(MusicNames().begin(), MusicNames().end(), add);
}

}  // namespace vc::engine
