#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/audio/SynthVoice.h"

namespace vc::engine {

enum class ScaleMode : std::uint8_t { Major, Minor, Dorian, Mixolydian, Lydian, HarmonicMinor };

enum class ChordStyle : std::uint8_t {
    None,
    Pad,         // one held chord per bar
    Block,       // held chords on the strong beats
    Waltz,       // chords on beats two and three
    OomPah,      // short chords on the off beats two and four
    Offbeat,     // short stabs on every off-beat eighth
    Pulse,       // repeated eighth-note chords
    Arp,         // broken chord, up and down
    Strum,       // guitar strumming
    Fingerpick,  // guitar picking pattern
};

enum class BassStyle : std::uint8_t {
    None,
    Long,      // the root through the bar
    Downbeat,  // the root on beat one
    Quarters,
    Eighths,
    Octaves,     // disco octave jumps
    Walking,     // jazz walking line
    Tresillo,    // 3 + 3 + 2
    RootFifth,   // root on one, fifth below on three
    Syncopated,  // funk
};

enum class Groove : std::uint8_t {
    None,
    Soft,
    Pop,
    Rock,
    Power,
    Run,
    Disco,
    Electro,
    Breakbeat,
    Dembow,
    HipHop,
    Swing,
    Chip,
    Latin,
    Kitchen,
    Waltz,
    Stomp,
    Magic,
    Synthwave,
    Space,
    Ballad,
    Polka,
};

// How one background loop is put together: key, tempo, harmony, instruments and groove.
struct TrackRecipe {
    std::string_view name;
    int tonic;  // MIDI note of the key's first degree; the melody sits an octave above
    ScaleMode mode;
    bool pentatonic;  // melody keeps to five notes of the scale
    float bpm;
    int beatsPerBar;          // 3 or 4
    int bars;                 // loop length
    std::string_view chords;  // scale degree (0-6) of each bar's chord, repeating
    bool sevenths;
    Groove groove;
    Timbre lead;
    Timbre chord;
    Timbre bass;
    ChordStyle chordStyle;
    BassStyle bassStyle;
    float density;    // share of melody grid positions that start a note
    bool fastMelody;  // sixteenth-note melody grid instead of eighths
    float swing;      // delay of the off-beat eighths, as a share of an eighth
    int leadShift;    // semitones added to the melody register
    std::uint32_t seed;

    static std::span<const TrackRecipe> All();
    static const TrackRecipe* Find(std::string_view name);
};

}  // namespace vc::engine
