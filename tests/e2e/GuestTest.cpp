/*
 * Selects guests by number and checks that a single one is visible, that it comes with its own
 * animated model, and that recording a topic or asking for an unknown guest leaves it in place.
 */
#include <gtest/gtest.h>

#include "e2e/DriverFixture.h"
#include "engine/scene/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/Controllers/BlogerAnimationController.h"

using namespace vc;

namespace {

TEST(Guests, OneGuestShowsAtATimeAndOtherTopicsLeaveItWhereItIs) {
    test::DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    game.Run("advance 1");
    auto& guests = game.Get<BlogerAnimationController>();
    EXPECT_EQ(guests.CurrentBlogger(), nullptr);
    guests.SelectNewBlogger(1);
    // Follows with no time in between, so the second choice has to win over one that has not yet
    // had a frame.
    guests.SelectNewBlogger(2);
    game.Run("advance 0.5");
    engine::SceneObject* pendrel = guests.CurrentBlogger();
    ASSERT_NE(pendrel, nullptr);
    EXPECT_EQ(pendrel->Name(), "Guest_Pendrel");
    EXPECT_TRUE(pendrel->ActiveSelf());
    ASSERT_NE(pendrel->FindDeep("Model"), nullptr);  // the guest's own model is in
    EXPECT_NE(pendrel->FindDeep("Model")->GetComponent<engine::Animator>(), nullptr);
    int shown = 0;
    for (const auto& child : game.Driver().Services().Context().world->Root().Children()) {
        // rfind with position 0 tests for the prefix, and each active guest under the world's root
        // adds 1.
        shown += child->Name().rfind("Guest_", 0) == 0 && child->ActiveSelf();
    }
    EXPECT_EQ(shown, 1);

    glm::vec3 before = pendrel->WorldPosition();
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    game.Run("advance 3");
    EXPECT_FALSE(guests.IsMoving());
    // Compared exactly, without tolerance, so even a slight drift over the recording would fail.
    EXPECT_EQ(pendrel->WorldPosition(), before);
    guests.SelectNewBlogger(7);  // no such guest: logged, nothing changes
    EXPECT_EQ(guests.CurrentBlogger(), pendrel);
}

}  // namespace
