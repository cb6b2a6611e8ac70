/*
 * Holds the fixed table of background loops as compile-time data and gives read access to it,
 * either as a whole or by name. Each row fills a TrackRecipe by position, so its values must
 * follow the field order of that struct. Neighbouring values of one type, such as beats per bar
 * and bars, or the lead, chord and bass timbres, can be swapped without a compile error. A chord
 * string may be shorter than the loop: "0256" over 8 bars is played twice. The array size is
 * written out, so it has to change together with the number of rows.
 */
#include "engine/audio/TrackRecipe.h"

#include <array>

namespace vc::engine {
namespace {

using M = ScaleMode;
using T = Timbre;
using C = ChordStyle;
using B = BassStyle;
using G = Groove;

// One row per loop. Keys, tempi and instruments follow the mood of the topic each accompanies.
// clang-format off
constexpr std::array<TrackRecipe, 24> kRecipes{{
    // name, tonic, mode, pentatonic, bpm, beats per bar, bars, chords, sevenths, groove,
    //  lead, chord, bass, chord style, bass style, density, fast melody, swing, lead shift, seed
    {"MainTheme", 60, M::Major, true, 112, 4, 8, "04530344", false, G::Pop,
     T::Bell, T::Pluck, T::SubBass, C::Arp, B::Quarters, 0.55f, false, 0.0f, 0, 11},
    {"MainTheme_2", 65, M::Major, true, 92, 4, 4, "1403", true, G::HipHop,
     T::Marimba, T::EPiano, T::SubBass, C::Block, B::Syncopated, 0.5f, false, 0.12f, 0, 12},
    {"Room_1_Guitar_Play", 67, M::Major, true, 96, 4, 4, "0534", false, G::Soft,
     T::Pluck, T::Pluck, T::PluckBass, C::Strum, B::Quarters, 0.45f, false, 0.0f, 0, 13},
    {"Room_1_Sport", 62, M::Major, false, 128, 4, 4, "0354", false, G::Rock,
     T::SawLead, T::Pluck, T::SynthBass, C::Pulse, B::Eighths, 0.5f, false, 0.0f, 0, 14},
    {"Room_1_Dance", 57, M::Minor, true, 96, 4, 4, "0526", false, G::Dembow,
     T::Marimba, T::EPiano, T::SubBass, C::Offbeat, B::Tresillo, 0.55f, false, 0.0f, 0, 15},
    {"Room_2_Hard_Training", 64, M::Minor, true, 132, 4, 4, "0056", false, G::Power,
     T::SawLead, T::WarmPad, T::SynthBass, C::Pad, B::Eighths, 0.45f, false, 0.0f, -12, 16},
    {"Room_2_Run", 59, M::Minor, true, 160, 4, 8, "0256", false, G::Run,
     T::SquareLead, T::GlassPad, T::SynthBass, C::Pad, B::Eighths, 0.5f, false, 0.0f, 0, 17},
    {"Room_2_Meditation", 62, M::Lydian, true, 60, 4, 4, "0101", false, G::None,
     T::Flute, T::WarmPad, T::SubBass, C::Pad, B::Long, 0.3f, false, 0.0f, 0, 18},
    {"Room_3_Disco", 62, M::Dorian, false, 118, 4, 4, "0303", true, G::Disco,
     T::EPiano, T::WarmPad, T::SynthBass, C::Offbeat, B::Octaves, 0.5f, false, 0.0f, 0, 19},
    {"Room_3_Break_Dance", 55, M::Dorian, true, 100, 4, 4, "0033", true, G::Breakbeat,
     T::Organ, T::Pluck, T::SynthBass, C::Offbeat, B::Syncopated, 0.45f, true, 0.0f, 12, 20},
    {"Room_3_Electro", 60, M::Minor, false, 126, 4, 4, "0532", false, G::Electro,
     T::Bell, T::SynthBass, T::SubBass, C::Arp, B::Eighths, 0.4f, false, 0.0f, 0, 21},
    {"Room_4_Guitar", 64, M::Minor, true, 80, 3, 4, "0362", false, G::None,
     T::Pluck, T::Pluck, T::PluckBass, C::Fingerpick, B::Downbeat, 0.4f, false, 0.0f, 0, 22},
    {"Room_4_Singing", 63, M::Major, true, 88, 4, 4, "5304", false, G::Ballad,
     T::Voice, T::Piano, T::SubBass, C::Block, B::Quarters, 0.4f, false, 0.0f, -12, 23},
    {"Room_4_Piano", 56, M::Major, false, 72, 4, 4, "0314", false, G::None,
     T::Piano, T::Piano, T::Piano, C::Arp, B::Long, 0.45f, false, 0.0f, 0, 24},
    {"Room_5_Desserts", 65, M::Major, true, 132, 3, 8, "04030414", false, G::Waltz,
     T::Bell, T::Bell, T::SubBass, C::Waltz, B::Downbeat, 0.5f, false, 0.0f, 12, 25},
    {"Room_5_Dishes", 62, M::Mixolydian, true, 120, 4, 4, "0603", false, G::Kitchen,
     T::Marimba, T::Organ, T::SubBass, C::Offbeat, B::RootFifth, 0.5f, true, 0.0f, 0, 26},
    {"Room_5_Shaking", 55, M::Dorian, true, 116, 4, 4, "0313", true, G::Latin,
     T::Flute, T::EPiano, T::SubBass, C::Block, B::Tresillo, 0.45f, false, 0.0f, 12, 27},
    {"Room_6_Arcades", 60, M::Major, true, 140, 4, 8, "0534", false, G::Chip,
     T::SquareLead, T::SquareLead, T::ChipBass, C::Arp, B::Octaves, 0.55f, true, 0.0f, 0, 28},
    {"Room_6_PS5", 59, M::Minor, false, 100, 4, 4, "0546", false, G::Synthwave,
     T::SawLead, T::SynthBass, T::SubBass, C::Arp, B::Eighths, 0.4f, false, 0.0f, 0, 29},
    {"Room_6_VR", 64, M::Lydian, true, 110, 4, 4, "0105", false, G::Space,
     T::EPiano, T::GlassPad, T::SubBass, C::Pad, B::Long, 0.4f, false, 0.0f, 12, 30},
    {"Room_7_Cards", 58, M::Major, false, 120, 4, 4, "0514", true, G::Swing,
     T::Reed, T::EPiano, T::PluckBass, C::OomPah, B::Walking, 0.5f, false, 0.33f, 0, 31},
    {"Room_7_Focuses", 57, M::HarmonicMinor, false, 90, 4, 4, "0354", false, G::Magic,
     T::Bell, T::GlassPad, T::SubBass, C::Arp, B::Long, 0.35f, false, 0.0f, 12, 32},
    {"Room_7_Jokes", 65, M::Major, false, 124, 4, 4, "0344", false, G::Polka,
     T::Organ, T::Pluck, T::Reed, C::OomPah, B::RootFifth, 0.55f, false, 0.0f, 0, 33},
    {"Room_Collab", 58, M::Major, true, 104, 4, 4, "3405", false, G::Stomp,
     T::SawLead, T::WarmPad, T::SubBass, C::Pad, B::Quarters, 0.45f, false, 0.0f, 0, 34},
}};
// clang-format on

}  // namespace

// The span views the static table itself, so it stays valid for the whole run and the caller owns
// nothing. The order is that of the rows, with MainTheme first. The data is constant, so reading
// it from several threads needs no lock.
std::span<const TrackRecipe> TrackRecipe::All() {
    return kRecipes;
}

// Looks a recipe up by a linear scan, which is enough for 24 rows. The pointer leads into the
// static table: it never dangles and must not be deleted.
const TrackRecipe* TrackRecipe::Find(std::string_view name) {
    // Iterating by reference matters here, because the address of a loop copy would dangle after
    // the return.
    for (const TrackRecipe& recipe : kRecipes) {
        // The whole name must match, including case: "MainTheme" does not find "MainTheme_2", and
        // "maintheme" finds nothing. Names have to stay unique, since the first match wins and a
        // later duplicate could not be reached.
        if (recipe.name == name) {
            return &recipe;
        }
    }
    // An unknown name is an ordinary result rather than an error, so callers must check for null
    // before using the recipe.
    return nullptr;
}

}  // namespace vc::engine
