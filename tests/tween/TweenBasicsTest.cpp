/*
 * Runs one linear float tween past its end and checks that it lands exactly on the end value and
 * is then no longer active.
 */
#include <gtest/gtest.h>

#include "tween/TweenTestSupport.h"

using namespace vc::engine;
using namespace tween_test;

namespace {
struct Basics : ::testing::Test, TweenFixture {};
}  // namespace

TEST_F(Basics, FloatMovesAndEndsExactly) {
    Prop<float> p{0.1f};
    auto h = tweens.To(p.Get(), p.Set(), 0.3f, 1.0f).SetEase(Ease::Linear);
    Frame(0.5f);
    EXPECT_NEAR(p.value, 0.2f, 1e-6f);
    Frame(0.6f);
    EXPECT_EQ(p.value, 0.3f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}
