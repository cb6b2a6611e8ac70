/*
 * Plays repeating tweens and sequences through very short and very long frames and checks that
 * value, loop count and callbacks follow the elapsed time, not the number of frames. A frame that
 * spans several loops has to report each of them, in order. Finite loops must end on an exact
 * value that depends on the loop type, while a count of -1 runs until the tween is completed or
 * killed. The later tests do the same for sequences, whose callbacks run on forward passes only.
 */
#include <gtest/gtest.h>

#include "tween/TweenTestSupport.h"

using namespace vc::engine;
using namespace tween_test;

namespace {
struct Loops : ::testing::Test, TweenFixture {};
}  // namespace

TEST_F(Loops, LoopTypesPlayAndEndExactly) {
    struct Case {
        LoopType type;
        int loops;
        float at1_5;  // value 1.5 s in (0 -> 10 over 1 s, linear)
        float end;
    };
    // At 1.5 s each tween with several loops is half way through its second one. Incremental adds
    // 10 per loop, so that loop runs from 10 to 20 and shows 15. Yoyo ends at 0 after an even
    // count and at 10 after an odd one; with a single loop it is already over.
    const Case cases[] = {
        {LoopType::Restart, 3, 5.0f, 10.0f}, {LoopType::Yoyo, 2, 5.0f, 0.0f},
        {LoopType::Yoyo, 3, 5.0f, 10.0f},    {LoopType::Incremental, 3, 15.0f, 30.0f},
        {LoopType::Yoyo, 1, 10.0f, 10.0f},
    };
    // Both patterns begin with 1.5 s for the check in the middle, then pass the longest run of 3
    // s, one in mixed steps and one in a single huge frame.
    const std::vector<std::vector<float>> patterns = {{1.5f, 0.01f, 1.0f / 60.0f, 10.0f},
                                                      {1.5f, 100.0f}};
    for (const Case& c : cases) {
        for (const auto& frames : patterns) {
            Prop<float> p{0.0f};
            int steps = 0;
            bool completed = false;
            tweens.To(p.Get(), p.Set(), 10.0f, 1.0f)
                .SetEase(Ease::Linear)
                .SetLoops(c.loops, c.type)
                .OnStepComplete([&] { ++steps; })
                .OnComplete([&] {
                    completed = true;
                    // The last step callback has to come before the completion callback.
                    EXPECT_EQ(steps, c.loops);
                });
            Frame(frames[0]);
            EXPECT_NEAR(p.value, c.at1_5, 1e-4f) << static_cast<int>(c.type) << " " << c.loops;
            for (std::size_t i = 1; i < frames.size(); ++i) {
                Frame(frames[i]);
            }
            EXPECT_EQ(p.value, c.end);
            EXPECT_EQ(steps, c.loops);
            EXPECT_TRUE(completed);
        }
    }
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Loops, YoyoPlaysTheEaseBackwards) {
    Prop<float> p{0.0f};
    tweens.To(p.Get(), p.Set(), 1.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Frame(0.25f);
    const float forward = p.value;
    Frame(1.5f);  // 0.75 s into the backward loop: the same point as 0.25 s forward
    // Starting the ease anew for the way back would give 1 - 0.75² = 0.4375 instead of 0.0625.
    EXPECT_NEAR(p.value, forward, 1e-6f);
    EXPECT_NEAR(forward, 0.0625f, 1e-6f);
}

TEST_F(Loops, EndlessLoopsKeepGoingThroughLongFrames) {
    Prop<float> p{0.0f};
    int steps = 0;
    auto h = tweens.To(p.Get(), p.Set(), 4.0f, 0.5f)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Yoyo)
                 .SetDelay(1.0f)
                 .OnStepComplete([&] {
                     ++steps;
                     // All 20 loops of the first frame end inside one update, so the property must
                     // be written at every boundary before the callback reads it: 4 after odd
                     // loops, 0 after even ones.
                     EXPECT_EQ(p.value, steps % 2 == 1 ? 4.0f : 0.0f);
                 });
    Frame(11.125f);  // delay once, then 20 loops and a quarter
    EXPECT_EQ(steps, 20);
    // 11.125 s less the 1 s delay is 20.25 loops of 0.5 s. The quarter belongs to a forward loop,
    // so the value is 4 * 0.25 = 1.
    EXPECT_NEAR(p.value, 1.0f, 1e-4f);
    EXPECT_EQ(h.CompletedLoops(), 20);
    Frames(600);
    EXPECT_TRUE(h.IsActive());
    // 20 more loops of 0.5 s, that is ten seconds of frames.
    EXPECT_EQ(steps, 40);
    // Completing an endless tween finishes the current loop.
    Frame(0.1f);
    h.Complete();
    // 40 loops are done, so the current one runs forward and ends at 4.
    EXPECT_EQ(p.value, 4.0f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(Loops, RestartingSequenceReplaysItsCallbacksEveryLoop) {
    // A patrol: move right, idle, move left, idle, for ever.
    Prop<float> x{0.0f};
    Sequence s = tweens.CreateSequence();
    // Both moves are created while `x` is 0. The way back can start from 10 only because its start
    // value is read when it begins to play.
    s.AppendCallback(Note("R"))
        .Append(tweens.To(x.Get(), x.Set(), 10.0f, 2.0f).SetEase(Ease::Linear))
        .AppendCallback(Note("i"))
        .AppendInterval(1.0f)
        .AppendCallback(Note("L"))
        .Append(tweens.To(x.Get(), x.Set(), 0.0f, 2.0f).SetEase(Ease::Linear))
        .AppendCallback(Note("i"))
        .AppendInterval(1.0f)
        .SetLoops(-1)
        .OnStepComplete(Note("|"));
    // Two moves of 2 s and two pauses of 1 s; callbacks take no time.
    EXPECT_DOUBLE_EQ(s.LoopDuration(), 6.0);
    Frame(1.0f);
    EXPECT_NEAR(x.value, 5.0f, 1e-5f);
    Frame(13.5f);  // to 14.5 s: two loops and 2.5 s
    // 14.5 s is two full loops of 6 s plus 2.5 s, which lies in the first pause: "R" and the first
    // "i" have run again and `x` rests at 10.
    EXPECT_EQ(Log(), "R i L i | R i L i | R i");
    EXPECT_NEAR(x.value, 10.0f, 1e-5f);
    // Now 4 s into the loop. The move left began at 3 s and lasts 2 s.
    Frame(1.5f);  // half way back left
    EXPECT_NEAR(x.value, 5.0f, 1e-5f);
    EXPECT_TRUE(s.IsActive());
}

TEST_F(Loops, YoyoSequencePlaysBackwardsWithoutCallbacks) {
    Prop<float> a{0.0f}, b{0.0f};
    Sequence s = tweens.CreateSequence();
    s.Append(tweens.To(a.Get(), a.Set(), 1.0f, 1.0f).SetEase(Ease::Linear))
        .AppendCallback(Note("mid"))
        .Append(tweens.To(b.Get(), b.Set(), 1.0f, 1.0f).SetEase(Ease::Linear))
        .SetLoops(3, LoopType::Yoyo)
        .OnComplete(Note("done"));
    // One pass takes 2 s, so this is 0.5 s into the backward pass, at 1.5 s on the sequence's own
    // timeline.
    Frame(2.5f);  // backwards: b half way back
    EXPECT_NEAR(b.value, 0.5f, 1e-5f);
    EXPECT_EQ(a.value, 1.0f);
    Frame(1.0f);  // a half way back, b at its start
    EXPECT_NEAR(a.value, 0.5f, 1e-5f);
    EXPECT_EQ(b.value, 0.0f);
    // The backward pass went over the callback's place without calling it.
    EXPECT_EQ(Log(), "mid");
    Frame(10.0f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
    // The third pass runs forward again, which gives the second "mid".
    EXPECT_EQ(Log(), "mid mid done");
}

TEST_F(Loops, PulseWithPauseRepeatsWithoutEnd) {
    // Punch, then a pause, for ever; killed and the scale restored by the owner.
    Prop<Vector3> scale{{1.0f, 1.0f, 1.0f}};
    Sequence pulse = tweens.CreateSequence();
    pulse.Append(tweens.Punch(scale.Get(), scale.Set(), Vector3{0.1f, 0.1f, 0.1f}, 1.0f, 10, 1.0f))
        .AppendInterval(1.0f)
        .SetLoops(-1);
    int restCount = 0;
    for (int i = 0; i < 60 * 7; ++i) {
        Frame(1.0f / 60.0f);
        // Counts the frames in which the scale is exactly at rest.
        restCount += scale.value == Vector3{1.0f, 1.0f, 1.0f} ? 1 : 0;
    }
    // A loop is 2 s, so 7 s hold three full pauses, about 180 frames at 60 Hz; the limit leaves
    // some room.
    EXPECT_GT(restCount, 150);  // the pauses
    pulse.Kill();
    EXPECT_FALSE(pulse.IsActive());
}
