/*
 * Runs punch and shake tweens in small frames and measures how far the value strays from its
 * start. Two rules are checked throughout: the offset stays within the strength on each axis, and
 * the value ends exactly on the start. RunTraced reduces a punch to its largest offsets and its
 * number of crossings. Shakes draw from a generator that the caller passes in, so equal seeds must
 * give equal motion; punches take no generator.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/random/Random.h"
#include "tween/TweenTestSupport.h"

using namespace vc::engine;
using namespace tween_test;

namespace {

struct PunchShake : ::testing::Test, TweenFixture {
    // A fixed seed makes each run draw the same numbers, so the limits below do not depend on
    // luck.
    Random random{1234};
};

struct Trace {
    float maxDeviation = 0.0f;  // largest |value - start| seen on the moving axis
    float maxOther = 0.0f;      // largest |value - start| on axes without strength
    // Crossings from one side of the start to the other.
    int signChanges = 0;
    Vector3 last;
};

// Runs a tween started on `start` to its end in 60 Hz frames, tracing the x axis.
template <typename Make>
Trace RunTraced(TweenFixture& f, Vector3 start, Make&& make) {
    // The tween writes into this local, so the loop below must see it to its end before returning.
    // A tween with endless loops would never let it return.
    Prop<Vector3> p{start};
    TweenHandle h = make(p);
    Trace trace;
    float previous = 0.0f;
    while (h.IsActive()) {
        f.Frame(1.0f / 60.0f);
        const float dx = p.value.x - start.x;
        trace.maxDeviation = std::max(trace.maxDeviation, std::fabs(dx));
        trace.maxOther = std::max(
            {trace.maxOther, std::fabs(p.value.y - start.y), std::fabs(p.value.z - start.z)});
        // `previous` holds the last offset that was not zero, so a frame landing exactly on the
        // start hides no crossing: 0.05, 0, -0.03 counts as one change.
        if (dx != 0.0f && previous != 0.0f && (dx > 0) != (previous > 0)) {
            ++trace.signChanges;
        }
        if (dx != 0.0f) {
            previous = dx;
        }
    }
    trace.last = p.value;
    return trace;
}

}  // namespace

TEST_F(PunchShake, PunchSwingsAndReturnsExactlyToTheStart) {
    struct Case {
        float strength;
        float duration;
        int vibrato;
        float elasticity;
        int minSwings;  // sign changes of the offset
        int maxSwings;
    };
    const Case cases[] = {
        {0.1f, 1.0f, 10, 1.0f, 8, 10},  // pulse of a goal slot
        {0.3f, 1.0f, 5, 1.0f, 4, 5},    // relevance text
        {0.2f, 0.05f, 0, 1.0f, 0, 0},   // target hit by a flying coin: out and back only
        {0.1f, 0.3f, 2, 1.0f, 1, 2},    // booster icon
        {0.1f, 1.0f, 6, 0.0f, 0, 0},    // no elasticity: never goes back past the start
    };
    // A third has no exact float form, so adding and subtracting offsets could leave a rounding
    // error. The exact comparison at the end asks for the start value itself.
    const Vector3 start{1.0f / 3.0f, 0.7f, 1.1f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vibrato);
        const Trace t = RunTraced(*this, start, [&](Prop<Vector3>& p) {
            return tweens.Punch(p.Get(), p.Set(), Vector3{c.strength, 0.0f, 0.0f}, c.duration,
                                c.vibrato, c.elasticity);
        });
        EXPECT_TRUE(t.last == start);
        // Only x has a strength, so y and z must not move at all.
        EXPECT_EQ(t.maxOther, 0.0f);
        // The small factor allows for float rounding at the peak.
        EXPECT_LE(t.maxDeviation, c.strength * 1.0001f);
        // Short punches last only a few 60 Hz frames, 0.05 s about three, and may pass their peak
        // between two of them; the lower limit is asked of the long ones only.
        if (c.duration >= 0.5f) {
            EXPECT_GT(t.maxDeviation, c.strength * 0.9f);
        }
        // A range, because sampling and the shrinking last swings can hide a crossing. With no
        // vibrato or no elasticity there must be none.
        EXPECT_GE(t.signChanges, c.minSwings);
        EXPECT_LE(t.signChanges, c.maxSwings);
    }
}

TEST_F(PunchShake, ShakeStaysWithinStrengthAndReturnsExactlyToTheStart) {
    struct Case {
        Vector3 strength;
        float duration;
        int vibrato;
        float randomness;
        bool fadeOut;
    };
    const Case cases[] = {
        {{0.05f, 0.05f, 0.05f}, 5.0f, 5, 90.0f, true},  // ready room block, scale
        {{0.0f, 0.0f, 40.0f}, 0.15f, 2, 90.0f, true},   // booster icon rotation
        {{0.0f, 0.0f, 5.0f}, 1.0f, 30, 90.0f, true},    // wheel pointer
        {{3.0f, 2.0f, 0.0f}, 0.5f, 10, 0.0f, false},    // no randomness: pure alternation
        {{3.0f, 2.0f, 1.0f}, 0.5f, 10, 180.0f, false},
    };
    const Vector3 start{0.3f, 1.0f, -7.25f};
    for (const Case& c : cases) {
        Prop<Vector3> p{start};
        auto h = tweens.Shake(p.Get(), p.Set(), random, c.strength, c.duration, c.vibrato,
                              c.randomness, c.fadeOut);
        Vector3 maxOffset;
        while (h.IsActive()) {
            Frame(1.0f / 60.0f);
            maxOffset.x = std::max(maxOffset.x, std::fabs(p.value.x - start.x));
            maxOffset.y = std::max(maxOffset.y, std::fabs(p.value.y - start.y));
            maxOffset.z = std::max(maxOffset.z, std::fabs(p.value.z - start.z));
        }
        EXPECT_TRUE(p.value == start);
        // An axis with strength 0 has a limit of 0, so it may not move by even a rounding error.
        EXPECT_LE(maxOffset.x, c.strength.x * 1.0001f);
        EXPECT_LE(maxOffset.y, c.strength.y * 1.0001f);
        EXPECT_LE(maxOffset.z, c.strength.z * 1.0001f);
        // Keeps a shake that hardly moves from passing: with strength 40, some axis has to reach
        // more than 8.
        const float strongest = std::max({c.strength.x, c.strength.y, c.strength.z});
        EXPECT_GT(std::max({maxOffset.x, maxOffset.y, maxOffset.z}), strongest * 0.2f);
    }
}

TEST_F(PunchShake, ShakeWithoutRandomnessAlternatesAtFullStrength) {
    Prop<float> p{2.0f};
    std::vector<float> samples;
    auto h = tweens.Shake(p.Get(), p.Set(), random, 1.0f, 1.0f, 4, 0.0f, false);
    // Key points sit at 0.2, 0.4, 0.6 and 0.8 s.
    for (int i = 0; i < 4; ++i) {
        // Each frame ends on a key point, where the offset is at full strength. Other frame
        // lengths would sample values in between.
        Frame(0.2f);
        samples.push_back(p.value - 2.0f);
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(std::fabs(samples[i]), 1.0f, 1e-4f);
        if (i > 0) {
            // A negative product means that two neighbouring samples lie on opposite sides of the
            // start.
            EXPECT_LT(samples[i] * samples[i - 1], 0.0f);
        }
    }
    h.Complete();
    EXPECT_EQ(p.value, 2.0f);
}

TEST_F(PunchShake, ShakeIsDeterministicForASeedAndFadesOut) {
    // Every call makes its own generator and property, so one run cannot shift the numbers of the
    // next.
    auto sample = [this](std::uint64_t seed, bool fadeOut) {
        Random r(seed);
        Prop<float> p{0.0f};
        tweens.Shake(p.Get(), p.Set(), r, 1.0f, 1.0f, 20, 90.0f, fadeOut);
        std::vector<float> values;
        for (int i = 0; i < 60; ++i) {
            Frame(1.0f / 60.0f);
            values.push_back(p.value);
        }
        return values;
    };
    EXPECT_EQ(sample(7, true), sample(7, true));
    EXPECT_NE(sample(7, true), sample(8, true));
    const auto faded = sample(9, true);
    // Same seed as the faded run, so the fade alone accounts for the difference.
    const auto flat = sample(9, false);
    float earlyFaded = 0, lateFaded = 0, lateFlat = 0;
    // Compares the first third of the run with the last one; frames 20 to 39 add nothing to either
    // sum.
    for (int i = 0; i < 60; ++i) {
        (i < 20 ? earlyFaded : lateFaded) += i < 20 || i >= 40 ? std::fabs(faded[i]) : 0.0f;
        lateFlat += i >= 40 ? std::fabs(flat[i]) : 0.0f;
    }
    EXPECT_GT(earlyFaded, 2.0f * lateFaded);
    EXPECT_GT(lateFlat, 2.0f * lateFaded);
}

TEST_F(PunchShake, CompletingOrKillingMidwayAndLooping) {
    Prop<Vector3> scale{{1.0f, 1.0f, 1.0f}};
    auto punch = tweens.Punch(scale.Get(), scale.Set(), Vector3{0.2f, 0.2f, 1.0f}, 1.0f, 5, 1.0f);
    Frame(0.1f);
    // Makes sure the punch is away from its start, so that completing it has something to undo.
    EXPECT_FALSE(scale.value == (Vector3{1.0f, 1.0f, 1.0f}));
    punch.Complete();
    EXPECT_TRUE(scale.value == (Vector3{1.0f, 1.0f, 1.0f}));

    // A pulse repeated without end: at every loop boundary the value is the start again.
    Prop<float> pulse{1.0f};
    int steps = 0;
    // All three loop ends fall inside one 3.5 s frame, so the start value has to be written at
    // each boundary before the callback runs.
    tweens.Punch(pulse.Get(), pulse.Set(), 0.1f, 1.0f, 10, 1.0f).SetLoops(-1).OnStepComplete([&] {
        ++steps;
        EXPECT_EQ(pulse.value, 1.0f);
    });
    Frame(3.5f);
    EXPECT_EQ(steps, 3);
    // Half way through the fourth loop the value is on a swing again.
    EXPECT_NE(pulse.value, 1.0f);
}
