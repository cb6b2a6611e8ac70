#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vc::engine {

// Pitched instruments of the synthesiser.
enum class Timbre : std::uint8_t {
    Pluck,       // plucked string (Karplus-Strong)
    PluckBass,   // darker, longer string
    Bell,        // glockenspiel / music box (FM)
    EPiano,      // electric piano (FM)
    Piano,       // additive, slightly stretched partials
    Marimba,     // wooden bar
    Organ,       // drawbar-like sines
    Reed,        // clarinet-ish filtered square
    SquareLead,  // chiptune square
    SawLead,     // brassy filtered saws
    WarmPad,     // detuned saws, low-passed, slow attack
    GlassPad,    // soft triangles with shimmer
    Voice,       // sung "ah" (two formants)
    Flute,       // sine with breath
    SubBass,     // round sine bass
    SynthBass,   // saw bass with a filter pluck
    ChipBass,    // stepped triangle
};

enum class Drum : std::uint8_t {
    Kick,
    SoftKick,
    Snare,
    Clap,
    HatClosed,
    HatOpen,
    Shaker,
    Rim,
    Clink,  // a glass or plate being tapped
    Tom,
    ChipNoise,
    Snap,
};

// One partial of a struck sound: frequency ratio, amplitude, decay time constant in seconds.
struct Partial {
    float ratio;
    float amplitude;
    float decay;
};

// Renders single mono notes and hits at 44.1 kHz into a buffer (replacing its contents). Every
// sound starts from silence and fades to silence, so it can be mixed in anywhere without a click.
class SynthVoice {
public:
    static constexpr int kSampleRate = 44100;

    static float MidiToHz(float note);
    static int SecondsToFrames(double seconds);

    // The note is held for gateSeconds (ringing instruments sound at least their natural ring),
    // then released.
    static void RenderNote(Timbre timbre, float hz, float gateSeconds, std::vector<float>& out);
    static void RenderDrum(Drum drum, std::vector<float>& out);

    // A sine gliding exponentially from startHz to endHz over glideSeconds, decaying with the
    // time constant decaySeconds; lasts totalSeconds.
    static void RenderChirp(float startHz, float endHz, float glideSeconds, float decaySeconds,
                            float totalSeconds, std::vector<float>& out);
    // Band-passed noise with an exponential decay.
    static void RenderNoise(float centreHz, float q, float decaySeconds, float totalSeconds,
                            std::uint32_t seed, std::vector<float>& out);
    // A sum of decaying sine partials over baseHz (bells, clinks).
    static void RenderPartials(float baseHz, std::span<const Partial> partials, float totalSeconds,
                               std::vector<float>& out);
    // A square wave (duty 0..1) through a gentle low-pass, with the given decay.
    static void RenderSquare(float hz, float duty, float decaySeconds, float totalSeconds,
                             std::vector<float>& out);
};

}  // namespace vc::engine
