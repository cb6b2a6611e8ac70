/*
 * Checks tweens of single values: easing, delays, relative and blended moves, pausing, jumping,
 * time scale and reported durations. Most tests create a tween on a Prop, step the fixture's clock
 * by chosen amounts and compare the value with one worked out by hand. End values are mostly
 * compared with exact equality, since a finished tween must land on its end value without rounding
 * error. A Prop has to outlive the tween that writes to it, so tests with loops finish or kill
 * each tween before the next round.
 */
#include <gtest/gtest.h>

#include "engine/math/Rect.h"
#include "tween/TweenTestSupport.h"

using namespace vc::engine;
using namespace tween_test;

// Types that cannot be tweened are turned down at compile time, through the concept, not by a
// check at run time.
static_assert(Tweenable<float> && Tweenable<Vector2> && Tweenable<Vector3> && Tweenable<Color>);
static_assert(!Tweenable<Rect> && !Tweenable<int>);

namespace {

struct ValueTweens : ::testing::Test, TweenFixture {};

// Frame patterns a tween must end exactly through.
const std::vector<std::vector<float>> kFramePatterns = {
    std::vector<float>(60, 1.0f / 60.0f),     // 1 s at 60 Hz for a 0.7 s tween
    {0.013f, 0.3f, 0.0f, 0.1f, 0.05f, 0.4f},  // irregular
    {5.0f},                                   // one long frame
};

// Runs one tween for each pair of ease and frame pattern. The patterns add up to 1.0, 0.863 and
// 5.0 s, all longer than the 0.7 s tween, so it has finished before p goes out of scope.
template <typename T>
void ExpectEndsExactly(TweenFixture& f, const T& from, const T& to) {
    for (int e = 0; e < kEaseCount; ++e) {
        for (const auto& frames : kFramePatterns) {
            Prop<T> p{from};
            auto h = f.tweens.To(p.Get(), p.Set(), to, 0.7f).SetEase(static_cast<Ease>(e));
            for (float dt : frames) {
                f.Frame(dt);
            }
            // Compared with == on purpose: a value that is merely close counts as a failure.
            EXPECT_TRUE(p.value == to) << EaseName(static_cast<Ease>(e)) << " " << frames.size();
            EXPECT_FALSE(h.IsActive());
        }
    }
}

}  // namespace

TEST_F(ValueTweens, EveryEaseEndsExactlyOnTheEndValue) {
    ExpectEndsExactly(*this, 0.1f, 0.3f);
    ExpectEndsExactly(*this, -7.77f, 1234.567f);
    ExpectEndsExactly(*this, Vector2{0.1f, -3.3f}, Vector2{0.7f, 95.0f});
    ExpectEndsExactly(*this, Vector3{1.0f, 1.0f, 1.0f}, Vector3{0.2f, 0.3f, 1.0f / 3.0f});
    ExpectEndsExactly(*this, Color{1.0f, 1.0f, 1.0f, 1.0f}, Color{1.0f, 0.1f, 0.0f, 0.3f});
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(ValueTweens, ProgressFollowsTheEase) {
    struct Case {
        Ease ease;
        float at;
        float expected;
    };
    // With a range of 0 to 10 at half time, InQuad gives 0.5 * 0.5 * 10 = 2.5 and OutQuad gives (1
    // - 0.5 * 0.5) * 10 = 7.5.
    const Case cases[] = {{Ease::Linear, 0.5f, 5.0f},
                          {Ease::InQuad, 0.5f, 2.5f},
                          {Ease::OutQuad, 0.5f, 7.5f},
                          {Ease::Linear, 0.25f, 2.5f}};
    for (const Case& c : cases) {
        Prop<float> p{0.0f};
        tweens.To(p.Get(), p.Set(), 10.0f, 1.0f).SetEase(c.ease);
        Frame(c.at);
        EXPECT_NEAR(p.value, c.expected, 1e-4f) << EaseName(c.ease);
        // The tween is only part of the way through and still refers to p, which is destroyed at
        // the end of this round.
        tweens.KillAll();
    }
}

TEST_F(ValueTweens, DefaultEaseIsOutQuad) {
    Prop<float> p{0.0f};
    tweens.To(p.Get(), p.Set(), 1.0f, 1.0f);
    Frame(0.5f);
    EXPECT_NEAR(p.value, 0.75f, 1e-6f);
}

TEST_F(ValueTweens, StartValueIsReadWhenTheDelayEnds) {
    Prop<float> p{0.0f};
    tweens.To(p.Get(), p.Set(), 10.0f, 1.0f)
        .SetDelay(1.0f)
        .SetEase(Ease::Linear)
        .OnStart(Note("start"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Frame(0.5f);
    EXPECT_EQ(p.value, 0.0f);
    EXPECT_EQ(Log(), "");
    p.value = 4.0f;  // moved by something else during the delay
    Frame(0.75f);    // 0.25 s into the tween
    EXPECT_EQ(Log(), "start");
    // The move runs from 4, not from the 0 seen at creation: 4 + (10 - 4) * 0.25 = 5.5.
    EXPECT_NEAR(p.value, 5.5f, 1e-5f);
    Frame(1.0f);
    EXPECT_EQ(p.value, 10.0f);
    // Completing also ends the tween, so the kill callback follows without a call to Kill.
    EXPECT_EQ(Log(), "start complete kill");
}

TEST_F(ValueTweens, RelativeFromAndFromTo) {
    Prop<float> rel{10.0f}, from{8.0f}, fromTo{100.0f}, fromRel{8.0f};
    tweens.To(rel.Get(), rel.Set(), 5.0f, 1.0f).SetRelative();
    tweens.From(from.Get(), from.Set(), 3.0f, 1.0f).SetEase(Ease::Linear);
    tweens.FromTo(fromTo.Get(), fromTo.Set(), 1.0f, 2.0f, 1.0f).SetEase(Ease::Linear);
    // A relative From starts at an offset from the current value, 8 + 2 = 10, and comes back to 8.
    tweens.From(fromRel.Get(), fromRel.Set(), 2.0f, 1.0f).SetRelative();
    // A frame without time still starts the tweens, which puts the From and FromTo values at their
    // start.
    Frame(0.0f);
    EXPECT_EQ(rel.value, 10.0f);
    EXPECT_EQ(from.value, 3.0f);
    EXPECT_EQ(fromTo.value, 1.0f);
    EXPECT_EQ(fromRel.value, 10.0f);
    Frame(0.5f);
    EXPECT_NEAR(from.value, 5.5f, 1e-5f);
    EXPECT_NEAR(fromTo.value, 1.5f, 1e-5f);
    Frame(0.5f);
    EXPECT_EQ(rel.value, 15.0f);
    EXPECT_EQ(from.value, 8.0f);
    EXPECT_EQ(fromTo.value, 2.0f);
    EXPECT_EQ(fromRel.value, 8.0f);
}

// Each blend adds its own change to the current value instead of writing an absolute one, so
// several can share a property.
TEST_F(ValueTweens, BlendedMovesAddUp) {
    // An arc: a long move and a short sideways one on the same position.
    Prop<Vector2> p{{100.0f, 50.0f}};
    tweens.BlendBy(p.Get(), p.Set(), Vector2{-40.0f, 300.0f}, 0.8f).SetEase(Ease::Linear);
    tweens.BlendBy(p.Get(), p.Set(), Vector2{40.0f, 0.0f}, 0.4f);
    Frame(0.4f);
    // The long move is halfway, -20, and the short one has finished, +40.
    EXPECT_NEAR(p.value.x, 100.0f - 20.0f + 40.0f, 1e-3f);
    EXPECT_NEAR(p.value.y, 50.0f + 150.0f, 1e-3f);
    p.value.y += 1000.0f;  // someone else moves it too; the blend keeps adding its change
    Frame(0.5f);
    EXPECT_NEAR(p.value.x, 100.0f, 1e-3f);
    // 50 + 300 from the blend + 1000 from outside.
    EXPECT_NEAR(p.value.y, 1350.0f, 1e-3f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(ValueTweens, ZeroDurationCompletesOnTheNextUpdate) {
    Prop<float> p{0.0f};
    int completed = 0;
    auto h = tweens.To(p.Get(), p.Set(), 3.0f, 0.0f).OnComplete([&] { ++completed; });
    // Creating the tween does not touch the value; even without a duration it waits for an Update.
    EXPECT_EQ(p.value, 0.0f);
    EXPECT_TRUE(h.IsActive());
    Frame(0.0f);
    EXPECT_EQ(p.value, 3.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());

    int called = 0;
    tweens.DelayedCall(0.0f, [&] { ++called; });
    Frame(0.0f);
    EXPECT_EQ(called, 1);
}

TEST_F(ValueTweens, RealTimeTweensIgnoreTheTimeScale) {
    Prop<float> game{0.0f}, real{0.0f}, half{0.0f};
    tweens.To(game.Get(), game.Set(), 1.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween follow unscaled time, so it keeps running while the time
    // scale is zero.
    tweens.To(real.Get(), real.Set(), 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    clock.SetTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(game.value, 0.0f);
    EXPECT_NEAR(real.value, 0.5f, 1e-4f);
    Frames(30);
    EXPECT_EQ(real.value, 1.0f);
    EXPECT_EQ(game.value, 0.0f);
    clock.SetTimeScale(0.5f);
    tweens.To(half.Get(), half.Set(), 1.0f, 1.0f).SetEase(Ease::Linear);
    // One real second at scale 0.5 is half a second for both scaled tweens; game made no progress
    // while the scale was zero.
    Frame(1.0f);
    EXPECT_NEAR(game.value, 0.5f, 1e-6f);
    EXPECT_NEAR(half.value, 0.5f, 1e-6f);
}

TEST_F(ValueTweens, PauseHoldsAndPlayResumes) {
    Prop<float> p{0.0f};
    auto h = tweens.To(p.Get(), p.Set(), 1.0f, 1.0f).SetEase(Ease::Linear);
    Frame(0.25f);
    h.Pause();
    EXPECT_TRUE(h.IsPaused());
    // Time that passes during a pause is dropped, not caught up after Play.
    Frame(5.0f);
    EXPECT_NEAR(p.value, 0.25f, 1e-6f);
    h.Play();
    Frame(0.25f);
    EXPECT_NEAR(p.value, 0.5f, 1e-6f);
    EXPECT_TRUE(h.IsPlaying());
}

TEST_F(ValueTweens, GotoJumpsAndCompletesAtTheEnd) {
    Prop<float> p{0.0f};
    int completed = 0;
    auto h = tweens.To(p.Get(), p.Set(), 8.0f, 2.0f).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
    });
    // Goto applies the value at once, with no frame needed, and can also go backwards. At 1.5 of 2
    // s the value is 8 * 0.75 = 6.
    h.Goto(1.5f);
    EXPECT_NEAR(p.value, 6.0f, 1e-5f);
    EXPECT_NEAR(h.Elapsed(), 1.5, 1e-9);
    h.Goto(0.5f);
    EXPECT_NEAR(p.value, 2.0f, 1e-5f);
    // Jumping to the full duration completes the tween just as running there would.
    h.Goto(2.0f);
    EXPECT_EQ(p.value, 8.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(ValueTweens, VariableTweenUsesTheVariableAsTarget) {
    float fill = 0.0f;
    tweens.To(&fill, 1.0f, 1.0f);
    // No target was set by hand; the address of the variable serves as one.
    EXPECT_TRUE(tweens.IsTweening(&fill));
    Frame(2.0f);
    EXPECT_EQ(fill, 1.0f);
    EXPECT_FALSE(tweens.IsTweening(&fill));
}

TEST_F(ValueTweens, CurveEasing) {
    // Overshoots to 1.2 at the middle, ends on 1: ends exactly on the end value.
    const AnimationCurve overshoot(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // A jump: up and back down, ends where it started.
    const AnimationCurve jump(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    Prop<float> a{0.3f}, b{0.3f};
    tweens.To(a.Get(), a.Set(), 0.7f, 2.0f).SetEase(overshoot);
    tweens.To(b.Get(), b.Set(), 1.5f, 2.0f).SetEase(jump);
    Frame(1.0f);
    // One of two seconds is the middle key, where the curve's 1.2 scales the change of 0.4.
    EXPECT_NEAR(a.value, 0.3f + 0.4f * 1.2f, 1e-5f);
    EXPECT_NEAR(b.value, 1.5f, 1e-5f);
    Frame(1.0f);
    EXPECT_EQ(a.value, 0.7f);
    // The curve's last value is 0, so this tween finishes on its start value and not on 1.5.
    EXPECT_EQ(b.value, 0.3f);
}

TEST_F(ValueTweens, DurationsReportLoopsAndDelay) {
    Prop<float> p;
    auto h = tweens.To(p.Get(), p.Set(), 1.0f, 0.5f).SetDelay(0.25f).SetLoops(3);
    EXPECT_DOUBLE_EQ(h.Duration(false), 0.5);
    // The delay counts once and the loops multiply the duration: 0.25 + 3 * 0.5 = 1.75. The call
    // with false gives a single loop without the delay.
    EXPECT_DOUBLE_EQ(h.Duration(), 1.75);
    h.SetLoops(-1);
    EXPECT_TRUE(std::isinf(h.Duration()));
    // A handle that refers to no tween can still be queried and killed.
    TweenHandle none;
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Duration(), 0.0);
    none.Kill(true);  // harmless
}
