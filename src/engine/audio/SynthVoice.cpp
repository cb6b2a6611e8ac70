/*
 * Renders single notes, drum hits and effect sounds offline into mono float buffers at 44.1 kHz.
 * For a note, the timbre picks an envelope row, which fixes the buffer length; a raw waveform is
 * written first, then shaped by the envelope and trimmed. Drums are mostly built by zeroing a
 * buffer and adding layers of swept sines and filtered noise, then fading both ends; the other
 * effects follow the same fill, generate and fade order. The sine table, built once, is the only
 * data kept between calls, and noise seeds come from the arguments or fixed values, so equal
 * arguments give equal samples.
 */
#include "engine/audio/SynthVoice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vc::engine {
namespace {

constexpr double kRate = SynthVoice::kSampleRate;
constexpr float kPi = 3.14159265f;

// Sine by table (2048 points, linear interpolation) over a 32-bit phase: far cheaper than
// std::sin and plenty for music.
constexpr int kSineBits = 11;
constexpr int kSineSize = 1 << kSineBits;
// The top 11 bits of a phase select the table entry and the low 21 bits are the fraction between
// two entries. A full cycle is 2^32, so phase arithmetic wraps by itself on unsigned overflow.
constexpr int kSineShift = 32 - kSineBits;
constexpr float kSineFracScale = 1.0f / static_cast<float>(1u << kSineShift);

// The table has one entry more than a cycle needs, so that interpolating from entry 2047 can read
// entry 2048 without a wrap test. It is filled on the first call and shared afterwards.
const float* SineTable() {
    static const std::array<float, kSineSize + 1> table = [] {
        std::array<float, kSineSize + 1> t{};
        for (int i = 0; i <= kSineSize; ++i) {
            t[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979 * i / kSineSize));
        }
        return t;
    }();
    return table.data();
}

// A phase of 2^30, a quarter cycle, gives index 512 and fraction 0, which is the peak of the sine.
inline float Sine(const float* table, std::uint32_t phase) {
    std::uint32_t index = phase >> kSineShift;
    float frac = static_cast<float>(phase & ((1u << kSineShift) - 1)) * kSineFracScale;
    return table[index] + (table[index + 1] - table[index]) * frac;
}

inline std::uint32_t PhaseStep(double hz, double rate = kRate) {
    double cycles = hz / rate;
    cycles -= std::floor(cycles);
    return static_cast<std::uint32_t>(cycles * 4294967296.0);
}

// Phase offset of a phase-modulation amount given in cycles.
inline std::uint32_t CyclesToPhase(float cycles) {
    // The detour through a signed 64-bit integer makes negative offsets wrap: -0.25 becomes -2^30
    // and then three quarters of a cycle. Converting a negative float straight to unsigned is
    // undefined.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(cycles * 4294967296.0f));
}

// Factor to multiply in once per sample so that the level falls to 1/e (about 0.37) after
// `seconds`. Code that applies it less often must raise it to the number of samples skipped.
inline float Decay(double seconds, double rate = kRate) {
    // A non-positive time means no decay.
    return seconds > 0.0 ? static_cast<float>(std::exp(-1.0 / (seconds * rate))) : 1.0f;
}

// Xorshift generator giving values from -1 to 1. The state must not start at zero, since the
// shifts and xors would then yield zero for good.
struct Noise {
    std::uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(static_cast<std::int32_t>(state)) * (1.0f / 2147483648.0f);
    }
};

// Zero-delay-feedback state-variable filter (stable under fast cutoff changes).
struct Svf {
    // Coefficients derived by Set from the cutoff and q; k is the damping, 1 / q, so q must not be
    // zero.
    float a1 = 0, a2 = 0, a3 = 0, k = 1;
    // The two integrator states. Set leaves them alone, which lets the cutoff move in the middle
    // of a note without restarting the filter.
    float ic1 = 0, ic2 = 0;
    float low = 0, band = 0;

    void Set(float hz, float q, double rate = kRate) {
        const float r = static_cast<float>(rate);
        // The tangent grows without limit as the cutoff nears half the sample rate, so the cutoff
        // is held to 0.45 of the rate, 19845 Hz at 44.1 kHz.
        float g = std::tan(kPi * std::min(hz, 0.45f * r) / r);
        k = 1.0f / q;
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // Solves both integrators together for the current input, then stores their new states. The
    // results stay in `low` and `band` until the next call.
    void Tick(float v0) {
        float v3 = v0 - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        low = v2;
        band = v1;
    }
    // Uses the outputs of the last Tick, so it must be called after Tick and with the same input.
    float High(float v0) const { return v0 - k * band - low; }
    float UnitBand() const { return band * k; }  // peak gain 1 at the centre
};

// Correction that rounds off a jump at phase 0, for samples within one step of it on either side,
// and is zero elsewhere. At t = 0 it returns -1, so the saw gives 2 * 0 - 1 + 1 = 0, the middle of
// its jump.
inline float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Band-limited saw and square from a [0, 1) phase.
struct BlepOsc {
    // Both are in cycles and cycles per sample. The step must stay below 1, because Advance takes
    // off at most one cycle.
    float phase = 0, step = 0;
    float Saw() {
        float v = 2.0f * phase - 1.0f - PolyBlep(phase, step);
        Advance();
        return v;
    }
    float Square(float duty) {
        float v = phase < duty ? 1.0f : -1.0f;
        v += PolyBlep(phase, step);
        // The square has two jumps, up at phase 0 and down at `duty`, and each needs its own
        // correction. Shifting the phase puts the falling edge at 0: with duty 0.25, phase 0.1
        // becomes -0.15 and wraps to 0.85.
        float t2 = phase - duty;
        if (t2 < 0.0f) {
            t2 += 1.0f;
        }
        v -= PolyBlep(t2, step);
        Advance();
        return v;
    }
    void Advance() {
        phase += step;
        if (phase >= 1.0f) {
            phase -= 1.0f;
        }
    }
};

// The rows below are filled by position, so reordering these fields changes every timbre. With
// decay 0 the level stays at 1 after the attack whatever `sustain` holds, and any further fading
// comes from the waveform itself.
struct Envelope {
    float attack;   // seconds, linear
    float decay;    // time constant towards sustain; 0: none
    float sustain;  // level held after the decay
    float release;  // seconds, linear to silence after the gate
    float ring;     // minimum gate: struck instruments keep sounding this long
    float gain;     // loudness matching between timbres
    bool halfRate;  // little above 5 kHz: made at 22.05 kHz and interpolated, for speed
};

// Index by Timbre.
constexpr std::array<Envelope, 17> kEnvelopes{{
    {0.002f, 0.0f, 1.0f, 0.06f, 0.0f, 1.6f, false},     // Pluck
    {0.003f, 0.0f, 1.0f, 0.06f, 0.0f, 1.8f, false},     // PluckBass
    {0.001f, 0.0f, 1.0f, 0.08f, 0.9f, 0.55f, false},    // Bell
    {0.002f, 0.0f, 1.0f, 0.12f, 0.0f, 0.55f, false},    // EPiano
    {0.002f, 0.0f, 1.0f, 0.22f, 0.0f, 0.5f, true},      // Piano
    {0.001f, 0.0f, 1.0f, 0.05f, 0.45f, 0.7f, false},    // Marimba
    {0.012f, 0.0f, 1.0f, 0.06f, 0.0f, 0.33f, true},     // Organ
    {0.025f, 0.3f, 0.8f, 0.06f, 0.0f, 0.5f, false},     // Reed
    {0.002f, 0.15f, 0.65f, 0.03f, 0.0f, 0.28f, false},  // SquareLead
    {0.012f, 0.25f, 0.8f, 0.08f, 0.0f, 0.35f, false},   // SawLead
    {0.35f, 0.0f, 1.0f, 0.6f, 0.0f, 0.3f, true},        // WarmPad
    {0.45f, 0.0f, 1.0f, 0.8f, 0.0f, 0.45f, true},       // GlassPad
    {0.06f, 0.0f, 1.0f, 0.15f, 0.0f, 0.9f, false},      // Voice
    {0.06f, 0.0f, 1.0f, 0.12f, 0.0f, 0.55f, true},      // Flute
    {0.004f, 0.4f, 0.6f, 0.05f, 0.0f, 0.75f, true},     // SubBass
    {0.002f, 0.3f, 0.7f, 0.04f, 0.0f, 0.45f, false},    // SynthBass
    {0.001f, 0.0f, 1.0f, 0.015f, 0.0f, 0.45f, false},   // ChipBass
}};

// Inserting a timbre before ChipBass without adding a row fails to compile. The order of the rows
// is not checked and has to follow the enum by hand.
static_assert(kEnvelopes.size() == static_cast<std::size_t>(Timbre::ChipBass) + 1);

// Runs on the finished 44.1 kHz buffer, also for timbres made at half rate, so its times use the
// full rate. The last level reached before the gate ends is where the release starts, which avoids
// a jump between the stages.
void ApplyEnvelope(std::vector<float>& buf, const Envelope& env, int gateFrames) {
    const int total = static_cast<int>(buf.size());
    const int gate = std::min(gateFrames, total);
    // A gate shorter than the attack squeezes the ramp instead of cutting it off: WarmPad needs
    // 15435 frames, but with a gate of 4410 it rises to nearly full level within those 4410.
    const int attack = std::min(gate, std::max(1, SynthVoice::SecondsToFrames(env.attack)));
    float level = 0.0f;
    for (int i = 0; i < attack; ++i) {
        level = static_cast<float>(i) / attack;
        buf[i] *= level * env.gain;
    }
    const float k = Decay(env.decay);
    float fall = 1.0f;  // decays from 1 towards 0 after the attack
    for (int i = attack; i < gate; ++i) {
        fall *= k;
        level = env.sustain + (1.0f - env.sustain) * fall;
        buf[i] *= level * env.gain;
    }
    const int release = total - gate;
    float ramp = level * env.gain;
    // The step is sized so that the ramp would reach zero one frame past the end. The clamp below
    // keeps rounding from turning it negative.
    const float rampStep = release > 0 ? ramp / release : 0.0f;
    for (int i = gate; i < total; ++i) {
        buf[i] *= ramp;
        ramp = std::max(0.0f, ramp - rampStep);
    }
}

// Drops a tail that has faded below -80 dB: nothing to hear, and less to mix.
void TrimSilentTail(std::vector<float>& buf) {
    // At least one sample of a non-empty buffer is kept, so even a wholly silent sound does not
    // end up empty.
    std::size_t end = buf.size();
    while (end > 1 && std::fabs(buf[end - 1]) < 1e-4f) {
        --end;
    }
    buf.resize(end);
}

// Linear fade in and out at the ends of a buffer.
void FadeEdges(std::vector<float>& buf, int inFrames, int outFrames) {
    // The outermost sample at each end is multiplied by 0, so the sound begins and ends at exact
    // silence. In a buffer shorter than the two fades they overlap and both factors apply. A fade
    // of 0 frames skips its loop and so never divides by zero.
    const int n = static_cast<int>(buf.size());
    for (int i = 0; i < std::min(inFrames, n); ++i) {
        buf[i] *= static_cast<float>(i) / inFrames;
    }
    for (int i = 0; i < std::min(outFrames, n); ++i) {
        buf[n - 1 - i] *= static_cast<float>(i) / outFrames;
    }
}

// Derived from pitch and length, so repeating a note repeats its noise exactly. Pitch counts in
// steps of 1/16 Hz, and the product wraps on purpose to spread nearby pitches over the whole
// range.
std::uint32_t SeedFor(float hz, int frames) {
    return 0x9E3779B9u ^ (static_cast<std::uint32_t>(hz * 16.0f) * 2654435761u) ^
           static_cast<std::uint32_t>(frames);
}

// Karplus-Strong string: a noise burst circulating in a tuned, slightly lossy delay line.
void KarplusStrong(float hz, float brightness, float loopGain, float* out, int frames) {
    // The loop delay must add up to one period: whole cells, all-pass fraction and half a sample
    // from averaging. At 441 Hz the period is 100 samples, giving 99 cells and a fraction of 0.5,
    // so c is 1/3.
    double period = kRate / hz - 0.5;  // the two-point average adds half a sample
    int length = static_cast<int>(period);
    float frac = static_cast<float>(period - length);
    // A tiny fraction would bring c close to 1, where the all-pass itself rings. Borrowing one
    // cell avoids this: 0.05 becomes 1.05 and c about -0.02, with the same total delay.
    if (frac < 0.1f && length > 2) {
        --length;
        frac += 1.0f;
    }
    length = std::max(length, 2);
    const float c = (1.0f - frac) / (1.0f + frac);  // all-pass for the fractional delay
    std::vector<float> line(length);
    Noise noise{SeedFor(hz, frames)};
    float lp = 0.0f, mean = 0.0f;
    for (float& v : line) {
        // A lower brightness smooths the burst more and gives a darker pluck.
        lp += brightness * (noise.Next() - lp);
        v = lp;
        mean += lp;
    }
    mean /= length;
    // A constant offset would pass the averaging unchanged and fade only by loopGain per round, so
    // it is removed before the string starts.
    for (float& v : line) {
        v -= mean;
    }
    float apIn = 0.0f, apOut = 0.0f;
    int index = 0;
    for (int i = 0; i < frames; ++i) {
        int next = index + 1 == length ? 0 : index + 1;
        float current = line[index];
        // Averaging neighbours dampens high frequencies more on each round, so the tone mellows as
        // it rings, while loopGain sets how long the whole string lasts.
        float averaged = 0.5f * (current + line[next]) * loopGain;
        float y = c * averaged + apIn - c * apOut;
        apIn = averaged;
        apOut = y;
        // The cell just played is overwritten and comes round again `length` samples later.
        // Reading `current` first is what makes the output the undamped value.
        line[index] = y;
        out[i] = current;
        index = next;
    }
}

// Sum of decaying sine partials; partials near the Nyquist frequency are left out, and each
// stops once it has faded below hearing.
void AddPartials(float hz, std::span<const Partial> partials, float stretch, float* out, int frames,
                 double rate = kRate) {
    const float* table = SineTable();
    for (std::size_t p = 0; p < partials.size(); ++p) {
        const Partial& partial = partials[p];
        float n = static_cast<float>(p + 1);
        // Stretch pushes higher partials progressively sharp, using the position in the list and
        // not the ratio. For the piano's fifth partial, sqrt(1 + 0.0003 * 25) is about 1.0037, so
        // it sounds at 5.019 times the base.
        float f = hz * partial.ratio * std::sqrt(1.0f + stretch * n * n);
        // At half rate the limit is 8820 Hz: a 2000 Hz piano note keeps its fourth partial near
        // 8019 Hz and loses the fifth near 10037 Hz.
        if (f > 0.4f * static_cast<float>(rate)) {
            continue;
        }
        std::uint32_t phase = 0, step = PhaseStep(f, rate);
        const float k = Decay(partial.decay, rate);
        float amp = partial.amplitude;
        int end = frames;
        // Solves k^end = 1e-4, which takes about 9.2 time constants; a decay of 0.12 s stops after
        // roughly 1.1 s. A partial without decay has k = 1, whose logarithm is 0, so it skips the
        // division and runs to the end.
        if (k < 1.0f) {
            end = std::min(frames, static_cast<int>(std::log(1e-4f) / std::log(k)) + 1);
        }
        for (int i = 0; i < end; ++i) {
            out[i] += amp * Sine(table, phase);
            phase += step;
            amp *= k;
        }
    }
}

// Two-operator FM: carrier at hz, modulator at hz * ratio with a decaying index.
void Fm(float hz, float ratio, float index, float indexDecay, float indexFloor, float ampDecay,
        float* out, int frames) {
    const float* table = SineTable();
    std::uint32_t cp = 0, mp = 0, cs = PhaseStep(hz), ms = PhaseStep(hz * ratio);
    float idx = index, ki = Decay(indexDecay), amp = 1.0f, ka = Decay(ampDecay);
    constexpr float kToCycles = 1.0f / (2.0f * kPi);
    for (int i = 0; i < frames; ++i) {
        // The index is in radians and is converted to cycles for the phase. Bell starts at 1.3 +
        // 0.12 = 1.42 radians, about 0.23 cycles, and settles at the floor of 0.12, so some
        // overtones remain after the strike.
        float mod = (idx + indexFloor) * kToCycles * Sine(table, mp);
        out[i] = amp * Sine(table, cp + CyclesToPhase(mod));
        cp += cs;
        mp += ms;
        idx *= ki;
        amp *= ka;
    }
}

// Vibrato as a frequency factor, updated once per block of samples (a 5 Hz wobble needs no
// more): depth ramps in after `delay` seconds.
constexpr int kVibratoBlock = 32;

// NextBlock must be called once per kVibratoBlock samples, because the phase step, the ramp step
// and the delay all count 32 samples per call. The rate passed in has to be the one the timbre is
// generated at.
struct Vibrato {
    const float* table = SineTable();
    std::uint32_t phase = 0, step = 0;
    float depth = 0, ramp = 0, rampStep = 0;
    int wait = 0;
    Vibrato(float rateHz, float depthFraction, float delay, float rampSeconds, double rate = kRate)
        : step(PhaseStep(rateHz, rate) * kVibratoBlock),
          depth(depthFraction),
          rampStep(static_cast<float>(kVibratoBlock / std::max(1.0, rampSeconds * rate))),
          wait(static_cast<int>(delay * rate)) {}
    float NextBlock() {
        // The phase stands still during the delay, so the wobble starts from the zero of the sine
        // and the pitch does not jump.
        if (wait > 0) {
            wait -= kVibratoBlock;
            return 1.0f;
        }
        ramp = std::min(1.0f, ramp + rampStep);
        float v = 1.0f + depth * ramp * Sine(table, phase);
        phase += step;
        return v;
    }
};

// Raw waveform of a timbre at the given sample rate (some are made at half rate, see below).
void Oscillate(Timbre timbre, float hz, float* out, int frames, double rate) {
    // The buffer must arrive zeroed, since the partial-based timbres add to it while the others
    // overwrite it. KarplusStrong and Fm take no rate and assume 44.1 kHz, so timbres using them
    // must not be marked halfRate, or they would sound an octave low.
    const float* table = SineTable();
    const float dt = static_cast<float>(hz / rate);
    switch (timbre) {
        case Timbre::Pluck:
            KarplusStrong(hz, 0.55f, 0.996f, out, frames);
            return;
        case Timbre::PluckBass:
            KarplusStrong(hz, 0.22f, 0.998f, out, frames);
            return;
        case Timbre::Bell:
            Fm(hz, 3.5f, 1.3f, 0.12f, 0.12f, 0.6f, out, frames);
            return;
        case Timbre::EPiano:
            Fm(hz, 1.0f, 1.5f, 0.25f, 0.1f, 1.2f, out, frames);
            return;
        case Timbre::Piano: {
            static constexpr std::array<Partial, 5> kPiano{{{1, 1.0f, 1.5f},
                                                            {2, 0.5f, 1.0f},
                                                            {3, 0.32f, 0.7f},
                                                            {4, 0.2f, 0.5f},
                                                            {5, 0.12f, 0.35f}}};
            AddPartials(hz, kPiano, 0.0003f, out, frames, rate);
            Noise noise{SeedFor(hz, frames)};
            float lp = 0.0f;
            // The hammer knock is 6 ms of softened noise, 132 samples at half rate, fading
            // linearly to nothing on top of the partials.
            const int hammer = std::min(frames, static_cast<int>(0.006 * rate));
            for (int i = 0; i < hammer; ++i) {
                lp += 0.2f * (noise.Next() - lp);
                out[i] += 0.6f * lp * (1.0f - static_cast<float>(i) / hammer);
            }
            return;
        }
        case Timbre::Marimba: {
            // The two upper partials are not whole multiples of the pitch and die within
            // hundredths of a second, leaving an almost pure tone after the strike.
            static constexpr std::array<Partial, 3> kBar{
                {{1.0f, 1.0f, 0.45f}, {3.9f, 0.35f, 0.07f}, {9.2f, 0.12f, 0.02f}}};
            AddPartials(hz, kBar, 0.0f, out, frames, rate);
            return;
        }
        case Timbre::Organ: {
            static constexpr std::array<float, 4> kDrawbars{1.0f, 0.5f, 0.3f, 0.15f};
            Vibrato vib(6.0f, 0.003f, 0.0f, 0.05f, rate);
            std::uint32_t phase = 0, step = 0;
            const std::uint32_t baseStep = PhaseStep(hz, rate);
            for (int i = 0; i < frames; ++i) {
                if (i % kVibratoBlock == 0) {
                    step = static_cast<std::uint32_t>(baseStep * vib.NextBlock());
                }
                float v = 0.0f;
                for (std::size_t h = 0; h < kDrawbars.size(); ++h) {
                    // Multiplying the wrapped phase is exact, because the lost whole cycles remain
                    // whole cycles in each harmonic. All drawbars therefore stay locked together
                    // through the vibrato.
                    v += kDrawbars[h] * Sine(table, phase * static_cast<std::uint32_t>(h + 1));
                }
                out[i] = v;
                phase += step;
            }
            return;
        }
        case Timbre::Reed:
        case Timbre::SquareLead: {
            const bool reed = timbre == Timbre::Reed;
            Vibrato vib(5.0f, reed ? 0.004f : 0.005f, reed ? 0.15f : 0.2f, 0.2f, rate);
            BlepOsc osc{0.0f, dt};
            Svf lp;
            // The cutoff follows the pitch up to a ceiling: 440 Hz gives 2200 Hz, and from 1000 Hz
            // up it stays at 5000 Hz. Only the reed runs its signal through this filter.
            lp.Set(std::min(hz * 5.0f, 5000.0f), 0.7f, rate);
            for (int i = 0; i < frames; ++i) {
                if (i % kVibratoBlock == 0) {
                    osc.step = dt * vib.NextBlock();
                }
                float v = osc.Square(0.5f);
                if (reed) {
                    lp.Tick(v);
                    v = lp.low;
                }
                out[i] = v;
            }
            return;
        }
        case Timbre::SawLead:
        case Timbre::SynthBass: {
            const bool bass = timbre == Timbre::SynthBass;
            // The lead averages two saws 0.6 percent below and above the pitch, which beat at
            // about 5.3 Hz for a 440 Hz note. The bass plays only `a`, exactly on pitch.
            BlepOsc a{0.0f, dt * (bass ? 1.0f : 0.994f)}, b{0.37f, dt * 1.006f};
            Svf lp;
            float sweep = bass ? 2000.0f : 2500.0f;
            // The sweep is updated once per 32 samples, hence the per-sample factor to the 32nd
            // power. Setting the filter in blocks also avoids computing a tangent for each sample.
            const float k = std::pow(Decay(bass ? 0.06 : 0.2, rate), 32.0f);
            const float base = hz * (bass ? 1.2f : 2.0f);
            const float q = bass ? 1.8f : 0.9f;
            for (int i = 0; i < frames; ++i) {
                if ((i & 31) == 0) {
                    lp.Set(base + sweep, q, rate);
                    sweep *= k;
                }
                float v = bass ? a.Saw() : 0.5f * (a.Saw() + b.Saw());
                lp.Tick(v);
                out[i] = lp.low;
            }
            return;
        }
        case Timbre::WarmPad: {
            // The different starting phases keep the three saws from jumping together at the
            // start, and the detuning keeps them drifting. The factor 0.33 below holds their sum
            // to about the range of one saw.
            BlepOsc a{0.0f, dt * 0.995f}, b{0.31f, dt}, c{0.67f, dt * 1.005f};
            Svf lp;
            lp.Set(900.0f + hz, 0.7f, rate);
            for (int i = 0; i < frames; ++i) {
                lp.Tick((a.Saw() + b.Saw() + c.Saw()) * 0.33f);
                out[i] = lp.low;
            }
            return;
        }
        case Timbre::GlassPad: {
            float phase = 0.0f;
            std::uint32_t p2 = 0, p3 = 0, shimmer = 0;
            // The second partial sits slightly off the octave and drifts against the triangle. The
            // 0.4 Hz shimmer moves the level of both added sines between 0.5 and 1 every 2.5
            // seconds.
            const std::uint32_t s2 = PhaseStep(hz * 2.003, rate), s3 = PhaseStep(hz * 3.0, rate),
                                ss = PhaseStep(0.4, rate);
            for (int i = 0; i < frames; ++i) {
                float tri = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
                phase += dt;
                if (phase >= 1.0f) {
                    phase -= 1.0f;
                }
                float sh = 0.75f + 0.25f * Sine(table, shimmer);
                out[i] = tri + sh * (0.3f * Sine(table, p2) + 0.1f * Sine(table, p3));
                p2 += s2;
                p3 += s3;
                shimmer += ss;
            }
            return;
        }
        case Timbre::Voice: {
            Vibrato vib(5.2f, 0.006f, 0.12f, 0.3f, rate);
            BlepOsc osc{0.0f, dt};
            Svf f1, f2, f3;
            // The resonances stay at fixed frequencies whatever the note, which keeps the vowel
            // the same across the range. UnitBand evens out their different q values, so the
            // weights in the mix alone set the balance.
            f1.Set(730.0f, 6.0f, rate);
            f2.Set(1090.0f, 8.0f, rate);
            f3.Set(2440.0f, 10.0f, rate);
            for (int i = 0; i < frames; ++i) {
                if (i % kVibratoBlock == 0) {
                    osc.step = dt * vib.NextBlock();
                }
                float v = osc.Saw();
                f1.Tick(v);
                f2.Tick(v);
                f3.Tick(v);
                out[i] = f1.UnitBand() + 0.6f * f2.UnitBand() + 0.25f * f3.UnitBand();
            }
            return;
        }
        case Timbre::Flute: {
            Vibrato vib(5.0f, 0.004f, 0.2f, 0.3f, rate);
            Noise noise{SeedFor(hz, frames)};
            Svf breath;
            // The noise is band-passed around the note itself, so the breath takes on its pitch.
            breath.Set(hz, 3.0f, rate);
            std::uint32_t phase = 0, step = 0;
            const std::uint32_t baseStep = PhaseStep(hz, rate);
            for (int i = 0; i < frames; ++i) {
                if (i % kVibratoBlock == 0) {
                    step = static_cast<std::uint32_t>(baseStep * vib.NextBlock());
                }
                breath.Tick(noise.Next());
                out[i] = Sine(table, phase) + 0.15f * Sine(table, phase * 2) +
                         0.05f * Sine(table, phase * 3) + 0.25f * breath.UnitBand();
                phase += step;
            }
            return;
        }
        case Timbre::SubBass: {
            std::uint32_t phase = 0;
            const std::uint32_t step = PhaseStep(hz, rate);
            for (int i = 0; i < frames; ++i) {
                out[i] = Sine(table, phase) + 0.25f * Sine(table, phase * 2);
                phase += step;
            }
            return;
        }
        case Timbre::ChipBass: {
            float phase = 0.0f;
            for (int i = 0; i < frames; ++i) {
                float tri = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
                // The triangle from -1 to 1 is mapped to whole levels 0 to 15 and back: 0 becomes
                // 7.5, rounds to 8 and comes out as about 0.067.
                int level =
                    static_cast<int>(std::lround((tri + 1.0f) * 7.5f));  // 16 steps, like old chips
                out[i] = static_cast<float>(level) / 7.5f - 1.0f;
                phase += dt;
                if (phase >= 1.0f) {
                    phase -= 1.0f;
                }
            }
            return;
        }
    }
}

// Replaces old contents with silence for the layers to add to, and makes at least one frame even
// for a zero duration.
void Fill(std::vector<float>& out, float seconds) {
    out.assign(static_cast<std::size_t>(std::max(1, SynthVoice::SecondsToFrames(seconds))), 0.0f);
}

// Noise through a filter: 0 low-pass, 1 band-pass, 2 high-pass.
void AddFilteredNoise(std::vector<float>& out, std::uint32_t seed, float hz, float q, int mode,
                      float amplitude, float decay, int holdFrames = 1) {
    Noise noise{seed};
    Svf svf;
    svf.Set(hz, q);
    float amp = amplitude, k = Decay(decay), held = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Each random value is held for holdFrames samples, which must be at least 1; a hold of 5
        // gives 8820 new values a second and a coarser noise. The filter still runs on every
        // sample.
        if (i % static_cast<std::size_t>(holdFrames) == 0) {
            held = noise.Next();
        }
        svf.Tick(held);
        float v = mode == 0 ? svf.low : mode == 1 ? svf.UnitBand() : svf.High(held);
        out[i] += amp * v;
        amp *= k;
    }
}

// A sine whose frequency falls from startHz to endHz with time constant `sweep`.
void AddSweptSine(std::vector<float>& out, float startHz, float endHz, float sweep, float amplitude,
                  float decay) {
    const float* table = SineTable();
    std::uint32_t phase = 0;
    float extra = startHz - endHz, ks = Decay(sweep), amp = amplitude, ka = Decay(decay);
    for (float& v : out) {
        v += amp * Sine(table, phase);
        // The phase is accumulated, so the frequency can change on each sample without a click.
        // For the kick, 160 Hz falls towards 48 Hz: after 0.035 s the extra 112 Hz is down to
        // about 41, giving 89 Hz. Equal start and end frequencies give a steady tone.
        phase += PhaseStep(endHz + extra);
        extra *= ks;
        amp *= ka;
    }
}

}  // namespace

float SynthVoice::MidiToHz(float note) {
    // Note 69 is 440 Hz and 12 notes make an octave, so note 60 gives about 261.6 Hz; fractional
    // notes are tuned in between.
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

int SynthVoice::SecondsToFrames(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

void SynthVoice::RenderNote(Timbre timbre, float hz, float gateSeconds, std::vector<float>& out) {
    const Envelope& env = kEnvelopes[static_cast<std::size_t>(timbre)];
    // Ring only lengthens the gate: a Bell held for 0.2 s still gets 0.9 s, 39690 frames, followed
    // by 3528 frames of release.
    const int gate = std::max(1, SecondsToFrames(std::max(gateSeconds, env.ring)));
    const int total = gate + std::max(1, SecondsToFrames(env.release));
    out.assign(static_cast<std::size_t>(total), 0.0f);
    if (env.halfRate) {
        // The two spare samples ensure that `low[j + 1]` exists for the last interpolated frame,
        // whether the total is odd or even.
        std::vector<float> low(static_cast<std::size_t>(total / 2 + 2), 0.0f);
        Oscillate(timbre, hz, low.data(), static_cast<int>(low.size()), kRate / 2.0);
        // Even frames copy a half-rate sample, and odd frames take the mean of the two around
        // them.
        for (int i = 0, j = 0; i < total; i += 2, ++j) {
            out[i] = low[j];
            if (i + 1 < total) {
                out[i + 1] = 0.5f * (low[j] + low[j + 1]);
            }
        }
    } else {
        Oscillate(timbre, hz, out.data(), total, kRate);
    }
    ApplyEnvelope(out, env, gate);
    // Trimming comes last, once the envelope has decided what is audible, so the result may be
    // shorter than gate plus release.
    TrimSilentTail(out);
}

void SynthVoice::RenderDrum(Drum drum, std::vector<float>& out) {
    // The seed depends only on the drum, so each hit of one kind is identical while different
    // drums get different noise.
    const std::uint32_t seed = 0xC0FFEEu + static_cast<std::uint32_t>(drum) * 7919u;
    switch (drum) {
        case Drum::Kick:
            Fill(out, 0.4f);
            AddSweptSine(out, 160.0f, 48.0f, 0.035f, 1.0f, 0.3f);
            AddFilteredNoise(out, seed, 3000.0f, 0.7f, 0, 0.5f, 0.003f);
            break;
        case Drum::SoftKick:
            Fill(out, 0.3f);
            AddSweptSine(out, 110.0f, 50.0f, 0.03f, 0.9f, 0.18f);
            break;
        case Drum::Snare:
            Fill(out, 0.28f);
            AddSweptSine(out, 240.0f, 190.0f, 0.02f, 0.45f, 0.06f);
            AddFilteredNoise(out, seed, 1500.0f, 0.7f, 2, 0.8f, 0.13f);
            break;
        case Drum::Clap: {
            Fill(out, 0.3f);
            std::vector<float> noise(out.size(), 0.0f);
            // A decay of 0 leaves this noise at a constant level, because the envelope below
            // shapes it.
            AddFilteredNoise(noise, seed, 1100.0f, 1.2f, 1, 1.0f, 0.0f);
            const float burst = Decay(0.004), tail = Decay(0.09);
            const int gap = SecondsToFrames(0.009), tailStart = SecondsToFrames(0.025);
            float tailAmp = 0.7f;
            for (int i = 0; i < static_cast<int>(out.size()); ++i) {
                float env = 0.0f;
                if (i < tailStart) {
                    // The envelope restarts every 397 frames, giving bursts at frames 0, 397 and
                    // 794, the third cut short when the tail takes over near frame 1102.
                    env = std::pow(burst, static_cast<float>(i % gap));
                } else {
                    env = tailAmp;
                    tailAmp *= tail;
                }
                out[i] = noise[i] * env;
            }
            break;
        }
        case Drum::HatClosed:
            Fill(out, 0.08f);
            AddFilteredNoise(out, seed, 7000.0f, 0.7f, 2, 0.8f, 0.018f);
            break;
        case Drum::HatOpen:
            Fill(out, 0.4f);
            AddFilteredNoise(out, seed, 6500.0f, 0.7f, 2, 0.7f, 0.13f);
            break;
        case Drum::Shaker: {
            Fill(out, 0.12f);
            AddFilteredNoise(out, seed, 6000.0f, 1.0f, 1, 1.0f, 0.035f);
            const int rise = SecondsToFrames(0.012);
            // This loop has no bound check, so the rise of 529 frames must stay within the 5292
            // frames filled above.
            for (int i = 0; i < rise; ++i) {
                out[i] *= static_cast<float>(i) / rise;
            }
            break;
        }
        case Drum::Rim:
            Fill(out, 0.06f);
            AddSweptSine(out, 1650.0f, 1650.0f, 0.01f, 0.8f, 0.008f);
            AddSweptSine(out, 820.0f, 820.0f, 0.01f, 0.5f, 0.015f);
            AddFilteredNoise(out, seed, 4000.0f, 0.7f, 2, 0.3f, 0.003f);
            break;
        case Drum::Clink: {
            static constexpr std::array<Partial, 4> kGlass{{{1.0f, 1.0f, 0.12f},
                                                            {1.58f, 0.6f, 0.09f},
                                                            {2.33f, 0.4f, 0.06f},
                                                            {3.1f, 0.25f, 0.04f}}};
            // RenderPartials sizes the buffer and fades its ends itself, so this case needs no
            // Fill, and the common fades below apply on top.
            RenderPartials(2800.0f, kGlass, 0.35f, out);
            break;
        }
        case Drum::Tom:
            Fill(out, 0.45f);
            AddSweptSine(out, 155.0f, 105.0f, 0.08f, 0.9f, 0.25f);
            break;
        case Drum::ChipNoise:
            Fill(out, 0.2f);
            AddFilteredNoise(out, seed, 12000.0f, 0.7f, 0, 0.8f, 0.07f, 5);
            break;
        case Drum::Snap:
            Fill(out, 0.08f);
            AddFilteredNoise(out, seed, 2200.0f, 2.0f, 1, 1.0f, 0.015f);
            AddSweptSine(out, 1200.0f, 1200.0f, 0.01f, 0.3f, 0.005f);
            break;
    }
    FadeEdges(out, SecondsToFrames(0.001), SecondsToFrames(0.005));
    TrimSilentTail(out);
}

void SynthVoice::RenderChirp(float startHz, float endHz, float glideSeconds, float decaySeconds,
                             float totalSeconds, std::vector<float>& out) {
    Fill(out, totalSeconds);
    const float* table = SineTable();
    const int glide = std::max(1, SecondsToFrames(glideSeconds));
    // Both frequencies must be above zero: the start is a divisor, and the ratio is raised to
    // fractional powers.
    const float ratio = endHz / startHz;
    std::uint32_t phase = 0;
    float amp = 1.0f, k = Decay(decaySeconds);
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        float t = std::min(1.0f, static_cast<float>(i) / glide);
        out[i] = amp * Sine(table, phase);
        // Raising the ratio to the progress covers equal musical intervals in equal times: 400 to
        // 1600 Hz passes 800 Hz halfway. After the glide t stays at 1 and the pitch holds at
        // endHz.
        phase += PhaseStep(startHz * std::pow(ratio, t));
        amp *= k;
    }
    FadeEdges(out, SecondsToFrames(0.001), SecondsToFrames(0.005));
}

void SynthVoice::RenderNoise(float centreHz, float q, float decaySeconds, float totalSeconds,
                             std::uint32_t seed, std::vector<float>& out) {
    Fill(out, totalSeconds);
    // Setting the lowest bit keeps the noise state from being zero, so seeds 6 and 7 sound the
    // same.
    AddFilteredNoise(out, seed | 1u, centreHz, q, 1, 1.0f, decaySeconds);
    FadeEdges(out, SecondsToFrames(0.001), SecondsToFrames(0.005));
}

void SynthVoice::RenderPartials(float baseHz, std::span<const Partial> partials, float totalSeconds,
                                std::vector<float>& out) {
    Fill(out, totalSeconds);
    AddPartials(baseHz, partials, 0.0f, out.data(), static_cast<int>(out.size()));
    FadeEdges(out, SecondsToFrames(0.001), SecondsToFrames(0.01));
}

void SynthVoice::RenderSquare(float hz, float duty, float decaySeconds, float totalSeconds,
                              std::vector<float>& out) {
    Fill(out, totalSeconds);
    BlepOsc osc{0.0f, static_cast<float>(hz / kRate)};
    Svf lp;
    lp.Set(6000.0f, 0.7f);
    float amp = 1.0f, k = Decay(decaySeconds);
    for (float& v : out) {
        // The oscillator and filter run at full level and the decay is applied after them, so the
        // tone colour does not depend on how far the sound has faded.
        lp.Tick(osc.Square(duty));
        v = amp * lp.low;
        amp *= k;
    }
    FadeEdges(out, SecondsToFrames(0.002), SecondsToFrames(0.01));
}

}  // namespace vc::engine
