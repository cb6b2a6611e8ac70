/*
 * Ends tweens and sequences before their time, by handle, by target, all at once and from inside
 * callbacks, and checks what value, log and handle show afterwards. Move gives a tween notes for
 * completing ("a-") and for being killed ("ax"), so the log string shows which callbacks ran and
 * in what order. A tween that completes is killed too, which is why a full run logs "a- ax". Frame
 * advances the manager by one step of the given length, however long.
 */
#include <gtest/gtest.h>

#include "tween/TweenTestSupport.h"

using namespace vc::engine;
using namespace tween_test;

namespace {
struct Kills : ::testing::Test, TweenFixture {
    Prop<float> a{0.0f}, b{0.0f};

    // Linear over one second from the current value, so the expected values can be read off the
    // elapsed time. A callback set later on the returned handle replaces the one set here.
    TweenHandle Move(Prop<float>& p, float end, const std::string& name) {
        return tweens.To(p.Get(), p.Set(), end, 1.0f)
            .SetEase(Ease::Linear)
            .OnComplete(Note(name + "-"))
            .OnKill(Note(name + "x"));
    }
};
}  // namespace

TEST_F(Kills, KillWithAndWithoutCompleting) {
    struct Case {
        bool complete;
        float value;
        const char* log;
    };
    const Case cases[] = {{false, 0.25f, "ax"}, {true, 1.0f / 3.0f, "a- ax"}};
    for (const Case& c : cases) {
        // Both cases share the log and the property, so these are reset first.
        log.clear();
        a.value = 0.0f;
        auto h = Move(a, 1.0f / 3.0f, "a").SetDelay(0.5f);
        Frame(0.5f);
        // The first frame uses up the delay and this one covers three quarters of the move: 0.75 *
        // 1/3 = 0.25. A plain kill leaves that value, completing goes on to 1/3.
        Frame(0.75f);
        tweens.Kill(h, c.complete);
        EXPECT_NEAR(a.value, c.value, 1e-6f);
        if (c.complete) {
            EXPECT_EQ(a.value, 1.0f / 3.0f);
        }
        EXPECT_EQ(Log(), c.log);
        EXPECT_FALSE(h.IsActive());
        h.Kill(true);  // a second kill does nothing
        Frame(1.0f);
        EXPECT_EQ(Log(), c.log);
    }
}

TEST_F(Kills, CompletingASequenceRunsItsRestInOrder) {
    Sequence s = tweens.CreateSequence();
    s.Append(Move(a, 1.0f, "a"))
        .AppendCallback(Note("mid"))
        .Append(Move(b, 2.0f, "b"))
        .OnComplete(Note("done"))
        .OnKill(Note("sx"));
    Frame(0.5f);
    s.Complete();
    // The children report their completion but not a kill: only the sequence's own kill callback
    // runs.
    EXPECT_EQ(Log(), "a- mid b- done sx");
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 2.0f);
}

TEST_F(Kills, KillTargetAndCompleteTarget) {
    // Only the addresses matter, as keys that group tweens; the values are never read.
    int rect = 0, other = 0;
    Prop<Vector3> scale{{1.0f, 1.0f, 1.0f}};
    tweens.Punch(scale.Get(), scale.Set(), Vector3{0.2f, 0.2f, 1.0f}, 1.0f).SetTarget(&rect);
    Move(a, 1.0f, "a").SetTarget(&rect);
    Move(b, 1.0f, "b").SetTarget(&other);
    Frame(0.3f);
    EXPECT_TRUE(tweens.IsTweening(&rect));
    // The punch and the move of `a` share this target. Completing the punch brings the scale back
    // to its start, not to its strength.
    EXPECT_EQ(tweens.CompleteTarget(&rect), 2);
    EXPECT_TRUE(scale.value == (Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_FALSE(tweens.IsTweening(&rect));
    EXPECT_EQ(tweens.KillTarget(&rect), 0);
    EXPECT_EQ(tweens.KillTarget(&other), 1);
    EXPECT_NEAR(b.value, 0.3f, 1e-6f);
    EXPECT_EQ(Log(), "a- ax bx");
}

TEST_F(Kills, KillingFromCallbacksIsSafe) {
    // Its own OnUpdate kills it.
    TweenHandle self = Move(a, 1.0f, "a");
    // The callback holds the handle by reference, so the handle must outlive the tween.
    self.OnUpdate([&] {
        if (a.value >= 0.5f) {
            self.Kill();
        }
    });
    // Completes itself from OnUpdate.
    TweenHandle completer = Move(b, 1.0f, "b");
    completer.OnUpdate([&] { completer.Complete(); });
    // A finishing tween kills one further down this frame's list, which then never moves.
    Prop<float> c{0.0f}, d{0.0f};
    // Declared ahead of the tween that kills it but filled afterwards, so the victim is created
    // later and comes later in the update.
    TweenHandle victim;
    tweens.To(c.Get(), c.Set(), 1.0f, 0.1f).OnComplete([&] { victim.Kill(); });
    victim = tweens.To(d.Get(), d.Set(), 1.0f, 1.0f).OnKill(Note("victim"));
    Frame(0.25f);
    EXPECT_TRUE(self.IsActive());
    EXPECT_EQ(Log(), "b- bx victim");
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(c.value, 1.0f);
    EXPECT_EQ(d.value, 0.0f);
    // Brings `a` to 0.5, where it kills itself: the value stays there and no completion is logged.
    Frame(0.25f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(a.value, 0.5f);
    EXPECT_EQ(Log(), "b- bx victim ax");
}

TEST_F(Kills, SequenceKilledByItsOwnCallback) {
    Sequence s = tweens.CreateSequence();
    s.Append(Move(a, 1.0f, "a"))
        .AppendCallback([&] { s.Kill(); })
        .Append(Move(b, 1.0f, "b"))
        .OnKill(Note("sx"));
    // One frame longer than the whole two second sequence: the kill at 1 s must still keep `b`
    // from starting.
    Frame(5.0f);
    EXPECT_EQ(Log(), "a- sx");
    EXPECT_EQ(b.value, 0.0f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Kills, KillAllAndNewTweensFromCallbacks) {
    Prop<float> next{0.0f};
    TweenHandle followUp;
    // Replaces Move's completion note, hence the explicit push to the log.
    Move(a, 1.0f, "a").OnComplete([&] {
        log.push_back("a-");
        followUp = tweens.To(next.Get(), next.Set(), 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    Move(b, 1.0f, "b").SetDelay(0.5f).OnStart([&] { tweens.KillAll(); });
    Frame(1.0f);  // both callbacks on this frame: a completes first, then b starts and kills all
    // `a` has already ended and is not reported again, while the tween it created in this same
    // update is killed as well.
    EXPECT_EQ(Log(), "a- ax bx");
    EXPECT_FALSE(followUp.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);

    // A tween made inside an update starts on the next one.
    Move(a, 2.0f, "a2").OnComplete([&] {
        followUp = tweens.To(next.Get(), next.Set(), 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    Frame(1.0f);
    EXPECT_EQ(next.value, 0.0f);
    Frame(0.5f);
    EXPECT_NEAR(next.value, 0.5f, 1e-6f);
}

TEST_F(Kills, StaleHandlesNeverReachANewTween) {
    auto old = Move(a, 1.0f, "a");
    // An update passes between this kill and the new tween, so the old handle must stay dead even
    // if storage is used again.
    old.Kill();
    Frame(0.1f);
    auto fresh = Move(b, 1.0f, "b");
    EXPECT_NE(old, fresh);
    old.Kill();
    // Setters on a dead handle do nothing, but can still be chained.
    old.SetLoops(5).Pause();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(fresh.IsPaused());
    EXPECT_EQ(fresh.Duration(), 1.0);
    // Live tweens at destruction are simply dropped.
    Move(a, 1.0f, "left");
}
