/*
 * Pins how Action treats subscriptions that change during Invoke: one removed mid-call is skipped
 * at once, while one added waits for the next call.
 */
#include "engine/events/Action.h"

#include <gtest/gtest.h>

using vc::engine::Action;

TEST(Action, RunsSubscribersInOrderOverASnapshot) {
    Action<int> action;
    std::vector<std::string> calls;
    vc::engine::SubscriptionToken second = 0;
    action.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        action.Unsubscribe(second);
        action.Subscribe([&](int) { calls.push_back("late"); });
    });
    second = action.Subscribe([&](int) { calls.push_back("b"); });
    action.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
    calls.clear();
    // This call adds another "late" too, but only the one subscribed during the first call runs.
    action.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "late"}));
}

TEST(Action, WithoutSubscribersDoesNothing) {
    Action<> action;
    EXPECT_FALSE(action.HasSubscribers());
    action.Invoke();
}
