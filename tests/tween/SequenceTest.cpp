/*
 * Builds tween sequences from short linear moves, drives them with hand-fed frame times and checks
 * both the moved values and the order of the callbacks. The moves append marks to a shared log
 * when they start and complete, so one string compare covers the timeline so far. Nesting, child
 * delays and loops, refused items and killing by target are covered too. A sequence has to be
 * filled before its first frame, because later additions are refused.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tween/TweenTestSupport.h"

using namespace vc::engine;
using namespace tween_test;

namespace {
struct Sequences : ::testing::Test, TweenFixture {
    Prop<float> a{0.0f}, b{0.0f};

    // Linear easing lets the expected values be worked out by hand. The start value is not given
    // here: the tween reads it through the getter when the move begins, so a second move of the
    // same Prop continues from where the first ended.
    TweenHandle Move(Prop<float>& p, float end, float duration, const std::string& name) {
        return tweens.To(p.Get(), p.Set(), end, duration)
            .SetEase(Ease::Linear)
            .OnStart(Note(name + "+"))
            .OnComplete(Note(name + "-"));
    }
};
}  // namespace

TEST_F(Sequences, AppendJoinIntervalAndCallbacksRunInTimeOrder) {
    Sequence s = tweens.CreateSequence();
    s.AppendCallback(Note("c0"))
        .Append(Move(a, 1.0f, 1.0f, "a"))  // 0..1
        .Join(Move(b, 2.0f, 0.5f, "b"))    // 0..0.5
        .AppendInterval(0.5f)              // 1..1.5
        .AppendCallback(Note("c1.5"))
        .Append(Move(a, 3.0f, 1.0f, "a2"))  // 1.5..2.5, starts from 1
        .InsertCallback(0.75f, Note("c0.75"))
        .OnComplete(Note("done"));
    // The interval begins at the end of the sequence so far, 1.0, not at b's end of 0.5, so the
    // length is 1.0 + 0.5 + 1.0. The callback inserted at 0.75 adds nothing.
    EXPECT_DOUBLE_EQ(s.LoopDuration(), 2.5);

    struct Step {
        float dt;
        float a;
        float b;
        const char* log;
    };
    // dt is the frame length, while log is everything noted since the beginning. The fourth row
    // lands at 2.0, halfway through a2, so a is 1 + (3 - 1) * 0.5 = 2.
    const Step steps[] = {
        {0.25f, 0.25f, 1.0f, "c0 a+ b+"},
        {0.5f, 0.75f, 2.0f, "c0 a+ b+ b- c0.75"},
        {0.5f, 1.0f, 2.0f, "c0 a+ b+ b- c0.75 a-"},
        {0.75f, 2.0f, 2.0f, "c0 a+ b+ b- c0.75 a- c1.5 a2+"},
        {0.75f, 3.0f, 2.0f, "c0 a+ b+ b- c0.75 a- c1.5 a2+ a2- done"},
    };
    for (const Step& step : steps) {
        Frame(step.dt);
        EXPECT_NEAR(a.value, step.a, 1e-5f);
        EXPECT_NEAR(b.value, step.b, 1e-5f);
        EXPECT_EQ(Log(), step.log);
    }
    EXPECT_EQ(a.value, 3.0f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Sequences, OneLongFrameFiresEverythingInOrder) {
    Sequence s = tweens.CreateSequence();
    s.Append(Move(a, 1.0f, 1.0f, "a"))
        .AppendCallback(Note("mid"))
        .Append(Move(a, 5.0f, 1.0f, "a2"))
        .OnComplete(Note("done"));
    // The frame is far longer than the 2 s timeline, yet no callback may be skipped or swapped.
    Frame(60.0f);
    EXPECT_EQ(Log(), "a+ a- mid a2+ a2- done");
    EXPECT_EQ(a.value, 5.0f);
}

TEST_F(Sequences, NestedSequencesAndInsert) {
    Sequence inner = tweens.CreateSequence();
    inner.Append(Move(b, 1.0f, 0.5f, "b")).AppendCallback(Note("inner"));
    Sequence outer = tweens.CreateSequence();
    // Insert places z at 0.25 without moving the end, so the length stays 1.0 + 0.5. z has no
    // duration and therefore starts and completes at the same point, inside a.
    outer.Append(Move(a, 1.0f, 1.0f, "a")).Append(inner).Insert(0.25f, Move(a, -1.0f, 0.0f, "z"));
    EXPECT_DOUBLE_EQ(outer.LoopDuration(), 1.5);
    EXPECT_DOUBLE_EQ(inner.LoopDuration(), 0.5);
    Frame(1.2f);
    EXPECT_EQ(Log(), "a+ z+ z- a- b+");
    // inner begins at 1.0, so b is 0.2 s into its 0.5 s.
    EXPECT_NEAR(b.value, 0.4f, 1e-5f);
    Frame(1.0f);
    EXPECT_EQ(Log(), "a+ z+ z- a- b+ b- inner");
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(Sequences, ChildDelaysAndLoopsCountInTheDuration) {
    Sequence s = tweens.CreateSequence();
    s.Append(Move(a, 2.0f, 1.0f, "a").SetDelay(0.5f).SetLoops(2, LoopType::Yoyo))  // 0..2.5
        .Join(Move(b, 1.0f, 1.0f, "b").SetLoops(-1))                               // once: 0..1
        .AppendCallback(Note("end"));
    EXPECT_DOUBLE_EQ(s.LoopDuration(), 2.5);
    Frame(1.0f);
    // a is 0.5 s past its delay, halfway to 2.
    EXPECT_NEAR(a.value, 1.0f, 1e-5f);
    Frame(1.0f);  // a on its way back
    EXPECT_NEAR(a.value, 1.0f, 1e-5f);
    EXPECT_EQ(b.value, 1.0f);
    Frame(0.5f);
    EXPECT_EQ(a.value, 0.0f);
    // b+ precedes a+ because a's start callback waits for its delay.
    EXPECT_EQ(Log(), "b+ a+ b- a- end");
}

TEST_F(Sequences, ChildTweensFollowTheSequence) {
    auto child = Move(a, 1.0f, 1.0f, "a");
    Sequence s = tweens.CreateSequence();
    s.Append(child).SetDelay(0.5f);
    child.Pause();  // nested tweens are driven by their sequence
    child.Kill();
    EXPECT_TRUE(child.IsActive());
    // Only the sequence is counted, not the tween nested in it.
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    Frame(1.0f);
    EXPECT_NEAR(a.value, 0.5f, 1e-5f);
    s.Kill();
    EXPECT_FALSE(child.IsActive());
}

TEST_F(Sequences, RefusesItemsOnceStartedOrAlreadyUsed) {
    LogCapture capture;
    auto t = Move(a, 1.0f, 1.0f, "a");
    Sequence s1 = tweens.CreateSequence();
    Sequence s2 = tweens.CreateSequence();
    s1.Append(t);
    s2.Append(t);   // already in s1
    s1.Append(s1);  // itself
    Frame(0.1f);
    s1.Append(Move(b, 1.0f, 1.0f, "b"));  // s1 has started
    auto played = Move(b, 1.0f, 1.0f, "b2");
    Frame(0.1f);
    Sequence s3 = tweens.CreateSequence();
    s3.Append(played);  // has played on its own
    Sequence inner = tweens.CreateSequence();
    s3.Append(inner);
    inner.AppendInterval(1.0f);  // nested already
    // One message for each of the five refusals; the accepted calls log nothing.
    EXPECT_EQ(capture.Count("Tween:"), 5);
    EXPECT_DOUBLE_EQ(s1.LoopDuration(), 1.0);
    // inner was empty when nested and its interval was refused, so s3 has no length.
    EXPECT_DOUBLE_EQ(s3.LoopDuration(), 0.0);
}

TEST_F(Sequences, KillTargetReachesTheSequenceOfItsFirstTarget) {
    int owner = 0;
    Sequence s = tweens.CreateSequence();
    s.Append(Move(a, 1.0f, 1.0f, "a").SetTarget(&owner));
    EXPECT_EQ(s.Target(), &owner);
    // The child has the same target but is not counted apart from its sequence.
    EXPECT_EQ(tweens.KillTarget(&owner), 1);
    EXPECT_FALSE(s.IsActive());
}
