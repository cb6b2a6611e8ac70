/*
 * Pins how Action calls its subscribers when the list changes during a call, and how Subscriptions
 * drops its handlers at the end of its scope.
 */
#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"

#include <memory>

#include <gtest/gtest.h>

using vc::engine::Action;
using vc::engine::Subscriptions;

TEST(Action, RunsSubscribersInOrderOverASnapshot) {
    Action<int> action;
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference, and filled in only once
    // the second subscription exists.
    vc::engine::SubscriptionToken second = 0;
    action.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        // Removal counts at once, so "b" is skipped in the running call, while "late" is outside
        // the snapshot and has to wait for the next one.
        action.Unsubscribe(second);
        action.Subscribe([&](int) { calls.push_back("late"); });
    });
    second = action.Subscribe([&](int) { calls.push_back("b"); });
    action.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
    calls.clear();
    action.Invoke(2);
    // The second call adds another "late", which again waits, so just one shows up.
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "late"}));
}

TEST(Action, AnUnsubscribedHandlerNeverRuns) {
    Action<> action;
    int runs = 0;
    const vc::engine::SubscriptionToken token = action.Subscribe([&runs] { ++runs; });
    EXPECT_TRUE(action.HasSubscribers());
    action.Unsubscribe(token);
    action.Invoke();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(action.HasSubscribers());
}

TEST(SubscriptionsTest, DisconnectsWhenTheOwnerGoesAndSkipsDestroyedEvents) {
    Action<int> kept;
    int seen = 0;
    {
        Subscriptions subs;
        auto gone = std::make_unique<Action<>>();
        subs.Add(kept, [&seen](int v) { seen += v; });
        subs.Add(*gone, [&seen] { seen += 100; });
        kept.Invoke(2);
        gone->Invoke();
        gone.reset();  // the event goes first: the list must not touch it
        // The entry of the destroyed event still counts.
        EXPECT_EQ(subs.Count(), 2u);
    }
    kept.Invoke(5);
    // 2 from kept plus 100 from gone; the later 5 finds no handler.
    EXPECT_EQ(seen, 102);
    EXPECT_FALSE(kept.HasSubscribers());
}
