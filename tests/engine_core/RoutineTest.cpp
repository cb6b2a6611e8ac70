/*
 * Drives coroutine routines through RoutineRunner on a hand-moved clock. Frames moves the clock
 * first and then ticks the three phases in a fixed order, so waits are judged against the new
 * time. The tests cover the synchronous start, timed, frame and task waits, and stopping from
 * outside or from within.
 */
#include "engine/routines/RoutineRunner.h"

#include <gtest/gtest.h>

#include "engine/routines/Task.h"
#include "engine/time/Clock.h"

using namespace vc::engine;

namespace {

struct Fixture : ::testing::Test {
    ManualClock clock;
    RoutineRunner runner{clock};

    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            clock.BeginFrame(dt);
            runner.Tick(RoutineRunner::Phase::FixedUpdate);
            runner.Tick(RoutineRunner::Phase::Update);
            runner.Tick(RoutineRunner::Phase::EndOfFrame);
        }
    }
};

// Holds a reference to the caller's counter across suspensions, so that variable must outlive the
// routine.
Routine Counter(int& ticks, int limit) {
    while (ticks < limit) {
        ++ticks;
        co_await WaitForSeconds(1.0);
    }
}

}  // namespace

TEST_F(Fixture, StartRunsSynchronouslyToFirstSuspension) {
    int ticks = 0;
    auto handle = runner.Start(Counter(ticks, 3));
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(handle.IsRunning());
    Frames(59);
    EXPECT_EQ(ticks, 1);
    Frames(1);  // exactly one second of 60 Hz frames
    EXPECT_EQ(ticks, 2);
    // Two more waits end here: the first raises ticks to 3, the second lets the loop see the limit
    // and finish.
    Frames(120);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Fixture, StoppedRoutineNeverResumes) {
    int ticks = 0;
    auto handle = runner.Start(Counter(ticks, 10));
    runner.Stop(handle);
    Frames(200);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(Fixture, RoutineEndingSynchronouslyGivesEmptyHandle) {
    int ticks = 5;
    // 5 is already past the limit, so the body ends without reaching an await.
    auto handle = runner.Start(Counter(ticks, 3));
    EXPECT_TRUE(handle.Empty());
}

TEST_F(Fixture, NextFrameAndTaskAwaits) {
    Task<int> task;
    std::vector<std::string> log;
    // The closure needs a name: a coroutine reaches captures through it, so it must outlive each
    // resume.
    auto body = [&]() -> Routine {
        log.push_back("start");
        co_await NextFrame();
        log.push_back("frame");
        co_await task.Wait();
        log.push_back("task " + std::to_string(task.Result()));
    };
    runner.Start(body());
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log.back(), "frame");
    Frames(3);
    EXPECT_EQ(log.size(), 2u);
    task.Complete(7);
    Frames(1);
    EXPECT_EQ(log.back(), "task 7");
}

TEST_F(Fixture, RoutineMayStopItself) {
    RoutineHandle self;
    int after = 0;
    auto body = [&]() -> Routine {
        // This wait lets Start return and fill self before Stop reads it.
        co_await NextFrame();
        runner.Stop(self);
        co_await NextFrame();
        ++after;
    };
    self = runner.Start(body());
    RoutineHandle copy = self;
    Frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(copy.IsRunning());
}
