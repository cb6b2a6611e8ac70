/*
 * Checks easing functions and keyframe curves as plain functions of time, with no tween or clock
 * involved. Rules that hold for whole groups of eases are tested in loops: exact ends, the middle
 * of the InOut eases, and In as the mirror of Out. A table of worked values then pins single
 * formulas, since a wrong pair could still mirror itself. Curves are sampled at, between and
 * outside their keys.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

using namespace vc::engine;

namespace {

// Relies on the enum values running from 0 to kEaseCount - 1 without gaps.
Ease EaseAt(int i) {
    return static_cast<Ease>(i);
}

// In/Out pairs that mirror each other: In(t) == 1 - Out(1 - t).
const Ease kMirrored[][2] = {
    {Ease::InSine, Ease::OutSine},       {Ease::InQuad, Ease::OutQuad},
    {Ease::InCubic, Ease::OutCubic},     {Ease::InQuart, Ease::OutQuart},
    {Ease::InQuint, Ease::OutQuint},     {Ease::InExpo, Ease::OutExpo},
    {Ease::InCirc, Ease::OutCirc},       {Ease::InBack, Ease::OutBack},
    {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce},
};

}  // namespace

// Progress outside 0..1 is clamped, so -3 gives the start and 7 the end. The ends are compared
// exactly because a finished tween must land on its end value.
TEST(Ease, EveryEaseIsExactAtTheEndsAndContinuousNearThem) {
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE(EaseName(EaseAt(i)));
        EXPECT_EQ(EvaluateEase(EaseAt(i), 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(EaseAt(i), 1.0f), 1.0f);
        EXPECT_EQ(EvaluateEase(EaseAt(i), -3.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(EaseAt(i), 7.0f), 1.0f);
        // The tolerance has to be this wide for the steepest eases: OutCirc at 1e-6 is already
        // about sqrt(2e-6) = 0.0014.
        EXPECT_NEAR(EvaluateEase(EaseAt(i), 1e-6f), 0.0f, 2e-3f);
        EXPECT_NEAR(EvaluateEase(EaseAt(i), 1.0f - 1e-6f), 1.0f, 2e-3f);
    }
}

TEST(Ease, InOutEasesPassTheMiddle) {
    for (int i = 0; i < kEaseCount; ++i) {
        const std::string name = EaseName(EaseAt(i));
        // With position 0, rfind can match only at the start of the name, which makes it a prefix
        // test.
        if (name.rfind("InOut", 0) == 0) {
            SCOPED_TRACE(name);
            EXPECT_NEAR(EvaluateEase(EaseAt(i), 0.5f), 0.5f, 1e-6f);
        }
    }
}

TEST(Ease, InIsTheMirrorOfOut) {
    for (const auto& pair : kMirrored) {
        SCOPED_TRACE(EaseName(pair[0]));
        for (float t = 0.05f; t < 1.0f; t += 0.05f) {
            // For the quadratic pair at 0.25: InQuad gives 0.0625, and OutQuad at 0.75 gives
            // 0.9375, which is 1 - 0.0625.
            EXPECT_NEAR(EvaluateEase(pair[0], t), 1.0f - EvaluateEase(pair[1], 1.0f - t), 1e-5f);
        }
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Some of the working: OutExpo at 0.1 is 1 - 2^-1 = 0.5; InSine at a third is 1 - cos(30°);
    // OutBounce first touches 1 at 1/2.75; OutElastic at 0.15 sits on a crest, 1 + 2^-1.5;
    // InBounce at 0.5 is 1 - 0.765625.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 1.0f / 3.0f, 0.1339746f},
        {Ease::OutSine, 1.0f / 3.0f, 0.5f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.1f, 0.5f},        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InBounce, 0.5f, 0.234375f},  {Ease::OutElastic, 0.15f, 1.3535534f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, BackAndElasticParameters) {
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);  // no overshoot: cubic
    // Overshoot grows with the parameter.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f, 3.0f), EvaluateEase(Ease::OutBack, 0.7f));
    // Elastic with a longer period swings fewer times: compare a late sample.
    EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.4f, 1.0f, 0.6f),
              EvaluateEase(Ease::OutElastic, 0.4f));
}

TEST(AnimationCurve, HermiteSegments) {
    // Arguments go time, value, time, value: from 2 at 0 s to 6 at 2 s, so 0.5 s gives 3.
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 6.0f);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // An infinite outgoing tangent holds the key's value up to the next key: still 1 at 0.99, then
    // 5 at 1.
    const AnimationCurve step({{0.0f, 1.0f, 0.0f, INFINITY}, {1.0f, 5.0f, 0.0f, 0.0f}});
    // Tangents are slopes per unit of time and are scaled by the segment's length. At 0.25, half
    // way through the first segment, that gives 0.5 * (0 + 1) + 0.125 * (4 * 0.5) = 0.75.
    const AnimationCurve hump(
        {{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}});
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {&line, -1.0f, 2.0f},       {&line, 0.5f, 3.0f},        {&line, 1.5f, 5.0f},
        {&line, 9.0f, 6.0f},        {&smooth, 0.25f, 0.15625f}, {&smooth, 0.5f, 0.5f},
        {&smooth, 0.75f, 0.84375f}, {&step, 0.99f, 1.0f},       {&step, 1.0f, 5.0f},
        {&hump, 0.5f, 1.0f},        {&hump, 1.0f, 0.0f},        {&hump, 0.25f, 0.75f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << "at " << c.time;
    }
    // A curve without keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    // Normalised progress spans the keys' time range.
    EXPECT_NEAR(line.EvaluateNormalized(0.25f), 3.0f, 1e-5f);
    EXPECT_EQ(line.EvaluateNormalized(1.0f), 6.0f);
}

TEST(AnimationCurve, KeysAreKeptInTimeOrder) {
    // The keys are given in reverse, so the constructor has to sort them; AddKey then has to
    // insert between the two.
    AnimationCurve curve({{1.0f, 10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}});
    curve.AddKey({0.5f, 5.0f, 10.0f, 10.0f});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[1].time, 0.5f);
    EXPECT_EQ(curve.StartTime(), 0.0f);
    EXPECT_EQ(curve.EndTime(), 1.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 5.0f);
}
