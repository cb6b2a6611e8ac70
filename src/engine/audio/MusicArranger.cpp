/*
 * Composes a piece of looping music from a recipe by mixing rendered notes and drum hits into one
 * stereo buffer. Time is counted in sixteenth steps from the start of the track: the parts choose
 * steps and scale degrees, Note turns degrees into MIDI notes, and Frame turns steps into sample
 * positions. Drums, bass, chords and melody run in that fixed order because they share one random
 * sequence, so an extra or missing draw in one part changes everything after it. Pitched notes go
 * through Play, which takes its samples from a cache of rendered sounds. The mix is scaled to its
 * final loudness only when all parts are in.
 */
#include "engine/audio/MusicArranger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/audio/MixBuffer.h"
#include "engine/audio/SynthVoice.h"

namespace vc::engine {
namespace {

using D = Drum;
using G = Groove;

// Semitones above the tonic for each of the seven degrees. Note picks the row by the numeric value
// of ScaleMode, so the rows must stay in the order of that enum.
constexpr std::array<std::array<int, 7>, 6> kScales{{
    {0, 2, 4, 5, 7, 9, 11},  // Major
    {0, 2, 3, 5, 7, 8, 10},  // Minor
    {0, 2, 3, 5, 7, 9, 10},  // Dorian
    {0, 2, 4, 5, 7, 9, 10},  // Mixolydian
    {0, 2, 4, 6, 7, 9, 11},  // Lydian
    {0, 2, 3, 5, 7, 8, 11},  // HarmonicMinor
}};

// Level and stereo position of a drum; the gain is multiplied by the pattern accent and a small
// random variation.
struct DrumMix {
    float gain;
    float pan;
};

// Index by Drum.
constexpr std::array<DrumMix, 12> kDrumMix{{
    {0.95f, 0.0f},    // Kick
    {0.9f, 0.0f},     // SoftKick
    {0.5f, 0.05f},    // Snare
    {0.45f, -0.1f},   // Clap
    {0.2f, 0.3f},     // HatClosed
    {0.16f, 0.3f},    // HatOpen
    {0.2f, -0.35f},   // Shaker
    {0.3f, -0.2f},    // Rim
    {0.16f, 0.4f},    // Clink
    {0.55f, -0.25f},  // Tom
    {0.3f, 0.1f},     // ChipNoise
    {0.35f, 0.15f},   // Snap
}};
// Stops the build when the number of rows no longer matches the enum up to Snap. It checks the
// count only, so the order of the rows has to be kept by hand.
static_assert(kDrumMix.size() == static_cast<std::size_t>(Drum::Snap) + 1);

// An empty pattern marks an unused lane, which Drums skips; without that test the modulo by the
// pattern length would divide by zero.
struct DrumLane {
    Drum drum = Drum::Kick;
    std::string_view pattern;  // one character per sixteenth, repeating: X loud, x, o soft
};

// Grooves with fewer than four lanes leave the rest default-constructed, that is, with an empty
// pattern.
struct GroovePattern {
    Groove groove;
    std::array<DrumLane, 4> lanes;
};

// Each lane repeats by its own length from the start of the track, not from each bar: step 20 of a
// 16-character lane reads character 4. A length must therefore fit the bar to stay aligned: 12 for
// one bar of three beats, 16 or 32 for one or two bars of four. Two lanes may use the same drum,
// as the Rim lanes of Latin do.
constexpr std::array<GroovePattern, 21> kGrooves{{
    {G::Soft,
     {{{D::SoftKick, "x.......x......."},
       {D::Shaker, "o.x.o.x.o.x.o.x."},
       {D::Rim, "....o.......o..."}}}},
    {G::Pop,
     {{{D::Kick, "x.......x.x....."},
       {D::Snare, "....x.......x..."},
       {D::HatClosed, "x.o.x.o.x.o.x.o."}}}},
    {G::Rock,
     {{{D::Kick, "x.....x.x.......x.....x.x.....x."},
       {D::Snare, "....X.......X.......X.......X..."},
       {D::HatClosed, "x.x.x.x.x.x.x.x."},
       {D::HatOpen, "..............................o."}}}},
    {G::Power,
     {{{D::Kick, "x..x..x.x.x....."},
       {D::Snare, "....X.......X..."},
       {D::HatClosed, "x.x.x.x.x.x.x.x."},
       {D::Tom, "............................xoxo"}}}},
    {G::Run,
     {{{D::Kick, "x.....x.x.....x."},
       {D::Snare, "....x.......x..."},
       {D::HatClosed, "xoxoxoxoxoxoxoxo"}}}},
    {G::Disco,
     {{{D::Kick, "x...x...x...x..."},
       {D::Clap, "....x.......x..."},
       {D::HatOpen, "..x...x...x...x."},
       {D::HatClosed, "o.o.o.o.o.o.o.o."}}}},
    {G::Electro,
     {{{D::Kick, "x...x...x...x..."},
       {D::Clap, "....x.......x..."},
       {D::HatClosed, "ooxoooxoooxoooxo"},
       {D::Snap, "..............o."}}}},
    {G::Breakbeat,
     {{{D::Kick, "x.x.......x..x.."},
       {D::Snare, "....x..o.o..x..o"},
       {D::HatClosed, "x.x.x.x.x.x.x.x."}}}},
    {G::Dembow,
     {{{D::Kick, "x...x...x...x..."},
       {D::Snare, "...x..x....x..x."},
       {D::HatClosed, "o.o.o.o.o.o.o.o."}}}},
    {G::HipHop,
     {{{D::Kick, "x......xx.x....."},
       {D::Snare, "....x.......x..."},
       {D::HatClosed, "x.o.x.o.x.o.x.oo"}}}},
    {G::Swing,
     {{{D::SoftKick, "o.......o......."},
       {D::HatClosed, "x...x.o.x...x.o."},
       {D::Snap, "....x.......x..."}}}},
    {G::Chip,
     {{{D::Kick, "x.......x.x....."},
       {D::ChipNoise, "....x.......x..."},
       {D::HatClosed, "..o...o...o...o."}}}},
    {G::Latin,
     {{{D::SoftKick, "x.......x......."},
       {D::Shaker, "xoxoxoxoxoxoxoxo"},
       {
           D::Rim,
           "x..x..x.........",
       },
       {D::Rim, "....................x.x........."}}}},
    {G::Kitchen,
     {{{D::SoftKick, "x.......x......."},
       {D::Rim, "x..x..x...x.x..."},
       {D::Clink, "..o...x...o...x."}}}},
    {G::Waltz,
     {{{D::SoftKick, "x..........."}, {D::Rim, "....o...o..."}, {D::Shaker, "o.o.o.o.o.o."}}}},
    {G::Stomp,
     {{{D::Kick, "X.x.....X.x....."},
       {D::Clap, "....X.......X..."},
       {D::HatClosed, "..o...o...o...o."}}}},
    {G::Magic,
     {{{D::SoftKick, "x.......x......."},
       {D::Snap, "....x.......x..."},
       {D::Shaker, "..o...o...o...o."}}}},
    {G::Synthwave,
     {{{D::Kick, "x.......x......."},
       {D::Snare, "....X.......X..."},
       {D::HatClosed, "x.x.x.x.x.x.x.x."},
       {D::Tom, "............................x.x."}}}},
    {G::Space,
     {{{D::SoftKick, "x.........x....."},
       {D::Rim, "....o.......o..."},
       {D::HatOpen, "..o.......o....."}}}},
    {G::Ballad,
     {{{D::SoftKick, "x.......x.o....."},
       {D::Rim, "....x.......x..."},
       {D::HatClosed, "o.o.o.o.o.o.o.o."}}}},
    {G::Polka,
     {{{D::Kick, "x.......x......."},
       {D::Snare, "....o.......o..."},
       {D::HatClosed, "..o...o...o...o."}}}},
}};

// Any other character, the dot included, is a rest.
float Accent(char c) {
    switch (c) {
        case 'X':
            return 1.0f;
        case 'x':
            return 0.8f;
        case 'o':
            return 0.5f;
        default:
            return 0.0f;
    }
}

// A xorshift generator with 32 bits of state. The state must not be zero, since shifts and xors of
// zero give zero for ever.
struct Rng {
    std::uint32_t state;
    std::uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Uses the upper 24 bits, which a float holds exactly, so the result is at least 0 and stays
    // below 1.
    float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    // Gives 0 to n - 1; n must be positive.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
};

// Division rounding down for a positive b, where C++ rounds towards zero: FloorDiv(-1, 7) is -1,
// not 0. Note needs this for degrees below the tonic.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Wraps a MIDI note into [low, low + 12).
int IntoOctave(int note, int low) {
    // The second modulo handles notes below low, whose first remainder is negative: for note 50
    // and low 55, -5 becomes 7 and the result is 62.
    return low + ((note - low) % 12 + 12) % 12;
}

// Decides which five-note subset SnapToScale uses.
bool MinorLike(ScaleMode mode) {
    return mode == ScaleMode::Minor || mode == ScaleMode::Dorian ||
           mode == ScaleMode::HarmonicMinor;
}

// These three set the balance between the pitched parts; the overall level comes from Normalise at
// the end.
constexpr float kBassGain = 0.8f;
constexpr float kChordGain = 0.5f;
constexpr float kLeadGain = 0.6f;

// Holds the state of one render. The recipe is kept by reference and must outlive the object, and
// Render is meant to run once, as it hands the mixed buffer over.
class Arrangement {
public:
    // Each timing value is built from the ones before it. At 44.1 kHz, 120 bpm gives 5512.5 frames
    // a step, and 8 bars of 4 beats are 128 steps, or 705600 frames. The step length stays
    // fractional and only the total is rounded. The bpm must not be zero. The multiplication
    // spreads neighbouring seeds apart, and the added 1 gives seed 0 a non-zero state.
    explicit Arrangement(const TrackRecipe& recipe)
        : _r(recipe),
          _stepsPerBar(recipe.beatsPerBar * 4),
          _totalSteps(_stepsPerBar * recipe.bars),
          _stepFrames(SynthVoice::kSampleRate * 60.0 / recipe.bpm / 4.0),
          _mix(std::llround(_totalSteps * _stepFrames), 2, true),
          _rng{recipe.seed * 2654435761u + 1u} {}

    AudioClip Render() {
        Drums();
        Bass();
        Chords();
        Melody();
        // Has to come before TakeClip, which applies the scaling. A peak of 0.89 is about 1 dB
        // below full scale.
        _mix.Normalise(0.89f, 0.2f);
        return _mix.TakeClip(SynthVoice::kSampleRate);
    }

private:
    // Chords are digit characters counted from zero, so '0' is the chord on the tonic and '4' the
    // one on the fifth degree. The progression repeats when it is shorter than the track, and a
    // bar past the end is allowed; it must not be empty.
    int ChordDegree(int bar) const {
        return _r.chords[static_cast<std::size_t>(bar) % _r.chords.size()] - '0';
    }

    // MIDI note of a scale degree; degree 7 is the tonic an octave up.
    int Note(int degree) const {
        // Splits the degree into an octave and an index from 0 to 6. Degree -1 gives octave -1 and
        // index 6, which in Major is tonic - 12 + 11, one semitone below the tonic.
        int octave = FloorDiv(degree, 7);
        return _r.tonic + 12 * octave +
               kScales[static_cast<std::size_t>(_r.mode)]
                      [static_cast<std::size_t>(degree - 7 * octave)];
    }

    int ToneCount() const { return _r.sevenths ? 4 : 3; }

    // Chords are stacked thirds, so their tones lie 0, 2 and 4 degrees above the root, plus 6 with
    // sevenths. The octave of the degree does not matter.
    bool IsChordTone(int bar, int degree) const {
        int rel = ((degree - ChordDegree(bar)) % 7 + 7) % 7;
        return rel % 2 == 0 && rel / 2 < ToneCount();
    }

    // Tries the closest degrees first and the lower one on a tie. Over a triad on degree 0, degree
    // 1 goes to 0, while 6 goes to 7 because 5 is not a chord tone.
    int NearestChordTone(int bar, int degree) const {
        for (int d : {0, -1, 1, -2, 2, -3, 3}) {
            if (IsChordTone(bar, degree + d)) {
                return degree + d;
            }
        }
        return degree;
    }

    int SnapToScale(int degree, int direction) const {
        if (!_r.pentatonic) {
            return degree;
        }
        // Five-note subsets: 1 2 3 5 6 in major-like modes, 1 b3 4 5 b7 in minor-like ones.
        const std::array<bool, 7> allowed = MinorLike(_r.mode)
                                                ? std::array<bool, 7>{1, 0, 1, 1, 1, 0, 1}
                                                : std::array<bool, 7>{1, 1, 1, 0, 1, 1, 0};
        // The double modulo keeps the index valid for negative degrees.
        auto ok = [&](int d) { return allowed[static_cast<std::size_t>(((d % 7) + 7) % 7)]; };
        if (ok(degree)) {
            return degree;
        }
        // Moves on in the direction the melody was going, zero counting as up. Neither subset
        // omits two degrees in a row, so one step is enough: in Major, degree 3 becomes 4 going up
        // and 2 going down.
        int step = direction >= 0 ? 1 : -1;
        return ok(degree + step) ? degree + step : degree - step;
    }

    // Chord notes in close position around the tonic.
    std::vector<int> Voicing(int bar) const {
        std::vector<int> notes;
        notes.reserve(static_cast<std::size_t>(ToneCount()));
        for (int i = 0; i < ToneCount(); ++i) {
            // Folds each tone into the octave from five semitones below the tonic. With a tonic of
            // 60 in Major, the chord on degree 3 is 65, 69, 72 and becomes 65, 57, 60.
            notes.push_back(IntoOctave(Note(ChordDegree(bar) + 2 * i), _r.tonic - 5));
        }
        // Folding can break the order, and the arpeggio relies on the first note being the lowest.
        std::sort(notes.begin(), notes.end());
        return notes;
    }

    // Five strings: root, fifth, octave, tenth, twelfth.
    std::vector<int> GuitarVoicing(int bar) const {
        // The root lies 19 to 8 semitones below the tonic. The result must stay ordered from low
        // to high, because Strum and Fingerpick address the strings by index.
        int c = ChordDegree(bar);
        int root = IntoOctave(Note(c), _r.tonic - 19);
        int third = ((Note(c + 2) - Note(c)) % 12 + 12) % 12;
        int fifth = ((Note(c + 4) - Note(c)) % 12 + 12) % 12;
        return {root, root + fifth, root + 12, root + 12 + third, root + 12 + fifth};
    }

    // The root lies 29 to 18 semitones below the tonic, under the range of the chords.
    int BassRoot(int bar) const { return IntoOctave(Note(ChordDegree(bar)), _r.tonic - 29); }

    std::int64_t Frame(double step) const {
        int whole = static_cast<int>(std::floor(step));
        // Swing delays only the third sixteenth of a beat, the offbeat eighth. A swing of 1/3
        // moves it by 2/3 of a step to 2.67 of 4, which splits the beat two to one like a triplet.
        if (_r.swing > 0.0f && ((whole % 4) + 4) % 4 == 2) {
            step += _r.swing * 2.0;
        }
        // Rounds from the absolute step, so rounding errors do not add up over the track.
        return std::llround(step * _stepFrames);
    }

    // Renders a note once per timbre, pitch and length and reuses it, since a loop repeats many
    // notes. The returned reference stays valid when more sounds are added, because map elements
    // do not move.
    const std::vector<float>& Sound(Timbre timbre, int midi, int gateFrames) {
        auto key = std::make_tuple(static_cast<int>(timbre), midi, gateFrames);
        auto it = _notes.find(key);
        if (it == _notes.end()) {
            std::vector<float> sound;
            SynthVoice::RenderNote(timbre, SynthVoice::MidiToHz(static_cast<float>(midi)),
                                   static_cast<float>(gateFrames) / SynthVoice::kSampleRate, sound);
            it = _notes.emplace(key, std::move(sound)).first;
        }
        return it->second;
    }

    void Play(Timbre timbre, int midi, double step, double gateSteps, float gain, float pan,
              double delaySeconds = 0.0) {
        // The length is rounded to whole frames so that equal gates give the same cache key.
        int gate = static_cast<int>(std::llround(gateSteps * _stepFrames));
        // Varies the level between 0.92 and 1 so repeated notes are not identical. This takes one
        // random draw per note.
        float human = 0.92f + 0.08f * _rng.Unit();
        // The delay is in seconds and so does not depend on the tempo. A sound running past the
        // end wraps to the start, as the buffer is looping.
        _mix.Add(Sound(timbre, midi, gate), Frame(step) + SynthVoice::SecondsToFrames(delaySeconds),
                 gain * human, pan);
    }

    void Drums() {
        auto groove = std::find_if(kGrooves.begin(), kGrooves.end(),
                                   [&](const GroovePattern& g) { return g.groove == _r.groove; });
        if (groove == kGrooves.end()) {
            // A groove with no table entry leaves the track without drums.
            return;
        }
        std::vector<float> hit;
        for (const DrumLane& lane : groove->lanes) {
            if (lane.pattern.empty()) {
                continue;
            }
            // One rendering serves every hit of the lane; only level and position differ.
            SynthVoice::RenderDrum(lane.drum, hit);
            const DrumMix& mix = kDrumMix[static_cast<std::size_t>(lane.drum)];
            for (int s = 0; s < _totalSteps; ++s) {
                float accent =
                    Accent(lane.pattern[static_cast<std::size_t>(s) % lane.pattern.size()]);
                if (accent > 0.0f) {
                    float human = 0.9f + 0.1f * _rng.Unit();
                    _mix.Add(hit, Frame(s), mix.gain * accent * human, mix.pan);
                }
            }
        }
    }

    void Bass() {
        const int beats = _r.beatsPerBar;
        for (int bar = 0; bar < _r.bars; ++bar) {
            const double start = bar * _stepsPerBar;
            const int root = BassRoot(bar);
            // Steps are relative to the bar here and become absolute by adding start.
            auto play = [&](double step, int note, double gate, float accent = 1.0f) {
                Play(_r.bass, note, start + step, gate, kBassGain * accent, 0.0f);
            };
            switch (_r.bassStyle) {
                case BassStyle::None:
                    break;
                case BassStyle::Long:
                    play(0, root, _stepsPerBar);
                    break;
                case BassStyle::Downbeat:
                    play(0, root, 3.5);
                    break;
                case BassStyle::Quarters:
                    for (int b = 0; b < beats; ++b) {
                        // The gate is a little shorter than the four-step spacing, so a note is
                        // let go before the next one begins.
                        play(b * 4, root, 3.6, b == 0 ? 1.0f : 0.85f);
                    }
                    break;
                case BassStyle::Eighths:
                    for (int e = 0; e < beats * 2; ++e) {
                        play(e * 2, root, 1.6, e % 2 == 0 ? 1.0f : 0.8f);
                    }
                    break;
                case BassStyle::Octaves:
                    for (int e = 0; e < beats * 2; ++e) {
                        play(e * 2, root + (e % 2) * 12, 1.4, e % 2 == 0 ? 1.0f : 0.8f);
                    }
                    break;
                case BassStyle::Walking: {
                    int c = ChordDegree(bar);
                    // May ask for the bar after the last. The progression wraps, so when it fits
                    // the track a whole number of times, the final bar leads back to the first
                    // chord.
                    int next = BassRoot(bar + 1);
                    // Root, third, fifth, then a note one semitone from the next root: from below
                    // if that root is higher, otherwise from above. With root 36, a next root of
                    // 41 gives 40 and a next root of 36 gives 37.
                    int line[4] = {root, root + (Note(c + 2) - Note(c) + 12) % 12,
                                   root + (Note(c + 4) - Note(c) + 12) % 12,
                                   next + (next > root ? -1 : 1)};
                    for (int b = 0; b < beats; ++b) {
                        // Bars of three beats end before the leading note; beats beyond the fourth
                        // repeat it.
                        play(b * 4, line[std::min(b, 3)], 3.8, b == 0 ? 1.0f : 0.85f);
                    }
                    break;
                }
                case BassStyle::Tresillo:
                    play(0, root, 5);
                    play(6, root, 5, 0.85f);
                    // Onsets at 0, 6 and 12 make the 3 + 3 + 2 rhythm. A three-beat bar has only
                    // 12 steps, so the third onset would fall into the next bar.
                    if (beats == 4) {
                        play(12, root + 7, 3, 0.85f);
                    }
                    break;
                case BassStyle::RootFifth:
                    play(0, root, 3);
                    if (beats == 4) {
                        // Five semitones below the root is the same pitch class as the fifth above
                        // it.
                        play(8, root - 5 >= _r.tonic - 34 ? root - 5 : root + 7, 3, 0.9f);
                    }
                    break;
                case BassStyle::Syncopated:
                    play(0, root, 2.5);
                    play(3, root, 1.5, 0.8f);
                    play(8, root + 7, 1.5, 0.85f);
                    if (beats == 4) {
                        play(10, root + 12, 1.5, 0.75f);
                        play(14, root, 1.5, 0.8f);
                    }
                    break;
            }
        }
    }

    void Chords() {
        const float pan = -0.25f;
        for (int bar = 0; bar < _r.bars; ++bar) {
            const double start = bar * _stepsPerBar;
            const std::vector<int> chord = Voicing(bar);
            // Dividing by the square root of the note count keeps three- and four-note chords
            // about equally loud: 0.29 a note for three, 0.25 for four.
            const float each = kChordGain / std::sqrt(static_cast<float>(chord.size()));
            auto hit = [&](double step, double gate, float accent, int shift = 0) {
                for (int note : chord) {
                    Play(_r.chord, note + shift, start + step, gate, each * accent, pan);
                }
            };
            switch (_r.chordStyle) {
                case ChordStyle::None:
                    break;
                case ChordStyle::Pad:
                    hit(0, _stepsPerBar, 1.0f);
                    break;
                case ChordStyle::Block:
                    if (_r.beatsPerBar == 4) {
                        hit(0, 7, 1.0f);
                        hit(8, 7, 0.85f);
                    } else {
                        hit(0, 11, 1.0f);
                    }
                    break;
                case ChordStyle::Waltz:
                case ChordStyle::OomPah:
                    // In three-beat bars OomPah plays like Waltz, on every beat but the first.
                    // Otherwise it plays on the second and fourth beats, leaving steps 0 and 8 to
                    // a bass such as RootFifth.
                    if (_r.beatsPerBar == 3 || _r.chordStyle == ChordStyle::Waltz) {
                        for (int b = 1; b < _r.beatsPerBar; ++b) {
                            hit(b * 4, 3, 0.7f);
                        }
                    } else {
                        hit(4, 2, 0.8f);
                        hit(12, 2, 0.8f);
                    }
                    break;
                case ChordStyle::Offbeat:
                    for (int b = 0; b < _r.beatsPerBar; ++b) {
                        // These steps are the ones Frame delays when the recipe swings.
                        hit(b * 4 + 2, 1.5, 0.8f);
                    }
                    break;
                case ChordStyle::Pulse:
                    for (int e = 0; e < _r.beatsPerBar * 2; ++e) {
                        hit(e * 2, 1.5, e % 2 == 0 ? 0.9f : 0.65f, -12);
                    }
                    break;
                case ChordStyle::Arp: {
                    std::vector<int> up = chord;
                    up.push_back(chord.front() + 12);
                    std::vector<int> cycle = up;
                    // Adds the way down without the top and bottom notes, so neither sounds twice
                    // in a row: 55, 59, 62, 67, then 62, 59. Stopping at 1 also keeps the unsigned
                    // index from passing below zero.
                    for (std::size_t i = up.size() - 2; i >= 1; --i) {
                        cycle.push_back(up[i]);
                    }
                    // Above 150 bpm the arpeggio moves in eighths instead of sixteenths.
                    const int grid = _r.bpm > 150.0f ? 2 : 1;
                    const float gain = kChordGain * 0.8f;
                    // Starts again in each bar, so every bar begins on the lowest note even when
                    // the cycle was cut short.
                    int index = 0;
                    for (int s = 0; s < _stepsPerBar; s += grid, ++index) {
                        int note = cycle[static_cast<std::size_t>(index) % cycle.size()];
                        // The gate is twice the spacing, so neighbouring notes overlap.
                        Play(_r.chord, note, start + s, grid * 2.0,
                             gain * (s % 4 == 0 ? 1.0f : 0.75f), pan);
                    }
                    break;
                }
                case ChordStyle::Strum:
                    Strum(bar);
                    break;
                case ChordStyle::Fingerpick:
                    Fingerpick(bar);
                    break;
            }
        }
    }

    void Strum(int bar) {
        struct Stroke {
            int step;
            bool down;
        };
        // Strokes must be in rising step order, because each one lasts until the next.
        static constexpr std::array<Stroke, 6> kFour{
            {{0, true}, {4, true}, {6, false}, {10, false}, {12, true}, {14, false}}};
        static constexpr std::array<Stroke, 3> kThree{{{0, true}, {4, true}, {8, false}}};
        // The arrays have different sizes and types, so both branches are converted to a span.
        const std::span<const Stroke> strokes =
            _r.beatsPerBar == 4 ? std::span<const Stroke>(kFour) : std::span<const Stroke>(kThree);
        const std::vector<int> strings = GuitarVoicing(bar);
        const double start = bar * _stepsPerBar;
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            const Stroke& stroke = strokes[i];
            // The last stroke rings until the end of the bar: in four beats, from step 14 to 16.
            int next = i + 1 < strokes.size() ? strokes[i + 1].step : _stepsPerBar;
            double gate = next - stroke.step;
            float accent = stroke.down ? 1.0f : 0.6f;
            std::size_t first = stroke.down ? 0 : 1;  // up strokes miss the bass string
            for (std::size_t k = first; k < strings.size(); ++k) {
                // Down strokes run through strings 0 to 4, up strokes through 4 to 1.
                std::size_t string = stroke.down ? k : strings.size() - 1 - (k - first);
                // Strings start 11 ms apart, so the fifth string of a down stroke sounds 44 ms
                // after the first.
                double delay = 0.011 * static_cast<double>(k - first);
                float pan = -0.35f + 0.1f * static_cast<float>(string);
                Play(_r.chord, strings[string], start + stroke.step, gate,
                     kChordGain * 0.5f * accent, pan, delay);
            }
        }
    }

    void Fingerpick(int bar) {
        // Indices into the five strings of GuitarVoicing, one per eighth. It starts on 0 so that
        // each bar opens with the root.
        static constexpr std::array<int, 8> kPattern{0, 2, 3, 4, 1, 3, 2, 4};
        const std::vector<int> strings = GuitarVoicing(bar);
        const double start = bar * _stepsPerBar;
        for (int e = 0; e < _r.beatsPerBar * 2; ++e) {
            int string = kPattern[static_cast<std::size_t>(e) % kPattern.size()];
            float pan = -0.35f + 0.1f * static_cast<float>(string);
            // A gate of six steps with a note every two lets about three strings ring together.
            Play(_r.chord, strings[static_cast<std::size_t>(string)], start + e * 2, 6,
                 kChordGain * (e == 0 ? 0.8f : 0.6f), pan);
        }
    }

    // The step counts from the start of the track, and the degree is a scale degree that becomes a
    // MIDI note only when played.
    struct MelodyNote {
        int step;
        int degree;
        float accent;
    };

    void Melody() {
        if (_r.density <= 0.0f) {
            return;
        }
        const int grid = _r.fastMelody ? 1 : 2;
        const int phraseBars = std::min(2, _r.bars);
        const int half = _stepsPerBar / 2;

        // A rhythm and a contour for the first phrase; later bars repeat it over their chords.
        std::vector<std::vector<int>> rhythm(static_cast<std::size_t>(phraseBars));
        std::vector<std::vector<int>> contour(static_cast<std::size_t>(phraseBars));
        static constexpr std::array<int, 9> kMoves{-2, -1, -1, 0, 1, 1, 2, -3, 3};
        // Starts at the chord tone closest to the tonic an octave up.
        int degree = NearestChordTone(0, 7);
        for (int pb = 0; pb < phraseBars; ++pb) {
            auto& onsets = rhythm[static_cast<std::size_t>(pb)];
            for (int s = 0; s < _stepsPerBar; s += grid) {
                // Notes are likelier on the beat: a density of 0.5 gives 0.65 there and 0.375
                // elsewhere.
                float chance = _r.density * (s % 4 == 0 ? 1.3f : 0.75f);
                // The first step of the track always has a note and takes no random draw. The loop
                // length of the last note relies on it.
                if ((pb == 0 && s == 0) || _rng.Unit() < chance) {
                    onsets.push_back(s);
                }
            }
            // Too sparse a bar gets a note at its start and one in the middle.
            if (onsets.size() < 2) {
                onsets = {0, half};
            }
            for (int s : onsets) {
                // All nine entries are equally likely, so the repeated -1 and 1 make single steps
                // twice as common as any other move.
                int move = kMoves[static_cast<std::size_t>(_rng.Below(kMoves.size()))];
                // Turns back a move that would leave degrees 3 to 12: from 11, a move of 3 becomes
                // -3 and gives 8. The snapping below can still pass these limits by one degree.
                if (degree + move > 12 || degree + move < 3) {
                    move = -move;
                }
                degree += move;
                // Notes on the beat fit the chord; those between may be any note of the scale or
                // its five-note subset.
                degree = s % 4 == 0 ? NearestChordTone(pb, degree) : SnapToScale(degree, move);
                contour[static_cast<std::size_t>(pb)].push_back(degree);
            }
        }

        std::vector<MelodyNote> notes;
        for (int bar = 0; bar < _r.bars; ++bar) {
            const int pb = bar % phraseBars;
            int shift = 0;
            if (bar >= phraseBars) {
                // Moves the contour by the distance between the chord roots, taken the shorter way
                // round. From chord 0 to chord 5 the distance 5 becomes -2, so the melody stays in
                // its range.
                shift = ((ChordDegree(bar) - ChordDegree(pb)) % 7 + 7) % 7;
                if (shift > 3) {
                    shift -= 7;
                }
            }
            // Breathe at the end of every four bars: hold a chord tone from the middle.
            const bool phraseEnd = bar % 4 == 3 || bar == _r.bars - 1;
            const auto& onsets = rhythm[static_cast<std::size_t>(pb)];
            for (std::size_t i = 0; i < onsets.size(); ++i) {
                int s = onsets[i];
                // The last note kept is then held, since gates reach to the next note.
                if (phraseEnd && s > half) {
                    continue;
                }
                int d = contour[static_cast<std::size_t>(pb)][i] + shift;
                // The shifted degree may no longer fit this bar's chord, so it is snapped again.
                // In a three-beat bar the middle is step 6, off the beat, and needs the extra test
                // to end on a chord tone.
                d = (s % 4 == 0 || (phraseEnd && s == half)) ? NearestChordTone(bar, d)
                                                             : SnapToScale(d, 1);
                notes.push_back({bar * _stepsPerBar + s, d, s % 4 == 0 ? 1.0f : 0.8f});
            }
        }

        // The share of the gap to the next note that a note sounds, shorter for the leads named
        // here.
        const float legato = _r.lead == Timbre::SquareLead                         ? 0.75f
                             : _r.lead == Timbre::Organ || _r.lead == Timbre::Reed ? 0.85f
                                                                                   : 0.95f;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            // The last note reaches over the loop point to the first note of the next round.
            int next = i + 1 < notes.size() ? notes[i + 1].step : notes[0].step + _totalSteps;
            // At most one bar, however long the pause that follows.
            double gate = std::min(next - notes[i].step, _stepsPerBar) * legato;
            // The lead sits slightly right, opposite the chords.
            Play(_r.lead, Note(notes[i].degree) + _r.leadShift, notes[i].step, gate,
                 kLeadGain * notes[i].accent, 0.2f);
        }
    }

    const TrackRecipe& _r;
    // Members are initialised in the order of declaration, and each of these up to the buffer uses
    // earlier ones, so they must not be reordered.
    const int _stepsPerBar;
    const int _totalSteps;
    const double _stepFrames;
    MixBuffer _mix;
    Rng _rng;
    // Rendered notes by timbre, MIDI note and gate in frames.
    std::map<std::tuple<int, int, int>, std::vector<float>> _notes;
};

}  // namespace

// Each call builds its own Arrangement, so the random sequence and the note cache start afresh and
// nothing carries over between tracks.
AudioClip MusicArranger::Render(const TrackRecipe& recipe) {
    return Arrangement(recipe).Render();
}

}  // namespace vc::engine
