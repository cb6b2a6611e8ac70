#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/Animator.h"
#include "engine/scene/World.h"

using namespace vc::engine;

namespace {

std::shared_ptr<AnimationClip> Move(const std::string& target, glm::vec3 from, glm::vec3 to,
                                    float length, bool step = false) {
    auto clip = std::make_shared<AnimationClip>();
    AnimationClip::Channel channel;
    channel.target = target;
    channel.interpolation =
        step ? AnimationClip::Interpolation::Step : AnimationClip::Interpolation::Linear;
    channel.times = {0.0f, length};
    channel.values = {glm::vec4(from, 0.0f), glm::vec4(to, 0.0f)};
    clip->channels.push_back(channel);
    clip->RecalculateLength();
    return clip;
}

struct Recorder : StateMachineBehaviour {
    std::vector<std::string> log;
    void OnStateEnter(Animator&, const std::string& s) override { log.push_back("enter " + s); }
    void OnStateExit(Animator&, const std::string& s) override { log.push_back("exit " + s); }
};

struct AnimatorFixture : ::testing::Test {
    World world;
    SceneObject& rig = world.Root().CreateChild("Rig");
    SceneObject& hand = rig.CreateChild("Hand");
    Animator& animator = rig.AddComponent<Animator>();

    void Run(float seconds) {
        for (int i = 0; i < std::lround(seconds * 60.0f); ++i) {
            world.Update(1.0f / 60.0f);
        }
    }
};

}  // namespace

TEST_F(AnimatorFixture, LinearAndStepKeysMoveTheNamedJoint) {
    animator.AddState("Wave", "wave");
    animator.SetClip("wave", Move("Hand", {0, 0, 0}, {2, 0, 0}, 1.0f));
    Run(0.5f);
    EXPECT_NEAR(hand.LocalPosition().x, 1.0f, 0.02f);
    animator.SetClip("wave", Move("Hand", {0, 0, 0}, {2, 0, 0}, 1.0f, true));
    Run(0.25f);
    EXPECT_FLOAT_EQ(hand.LocalPosition().x, 0.0f);  // a step key holds until the next
}

TEST_F(AnimatorFixture, TriggeredTransitionCrossFadesAndCallsBehaviours) {
    auto recorder = std::make_shared<Recorder>();
    animator.AddParameter("Greet", Animator::ParameterType::Trigger);
    animator.AddState("Idle", "idle").behaviours.push_back(recorder);
    animator.AddState("Greet", "greet").behaviours.push_back(recorder);
    animator.SetClip("idle", Move("", {0, 0, 0}, {0, 0, 0}, 1.0f));
    animator.SetClip("greet", Move("", {4, 0, 0}, {4, 0, 0}, 1.0f));
    animator.AddTransition({"Idle", "Greet", {{"Greet"}}, 0.5f, std::nullopt});
    Run(0.1f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.SetTrigger("Greet");
    Run(0.25f);
    EXPECT_EQ(animator.CurrentState(), "Greet");
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_NEAR(rig.LocalPosition().x, 2.0f, 0.2f);  // half way through the fade
    EXPECT_FALSE(animator.GetBool("Greet"));         // the trigger was used up
    Run(0.5f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FLOAT_EQ(rig.LocalPosition().x, 4.0f);
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Greet"}));
}

TEST_F(AnimatorFixture, ConditionsExitTimeAndOverrideSlots) {
    animator.AddParameter("Speed", Animator::ParameterType::Float);
    animator.AddParameter("Dance", Animator::ParameterType::Bool);
    animator.AddState("Idle", "idle");
    animator.AddState("Run", "run");
    animator.AddState("Dance", "dance");
    animator.SetClip("idle", Move("Hand", {0, 0, 0}, {0, 0, 0}, 1.0f));
    animator.SetClip("run", Move("Hand", {1, 0, 0}, {1, 0, 0}, 1.0f));
    animator.AddTransition(
        {"Idle", "Run", {{"Speed", Animator::ConditionMode::Greater, 0.5f}}, 0.0f, 0.5f});
    animator.AddTransition({"", "Dance", {{"Dance"}}, 0.0f, std::nullopt});
    animator.SetFloat("Speed", 1.0f);
    Run(0.2f);
    EXPECT_EQ(animator.CurrentState(), "Idle");  // waits for half the clip
    Run(0.4f);
    EXPECT_EQ(animator.CurrentState(), "Run");
    // Swapping the slot's clip changes what the playing state shows.
    animator.SetClip("run", Move("Hand", {3, 0, 0}, {3, 0, 0}, 1.0f));
    Run(0.1f);
    EXPECT_FLOAT_EQ(hand.LocalPosition().x, 3.0f);
    animator.SetBool("Dance", true);
    Run(0.1f);
    EXPECT_EQ(animator.CurrentState(), "Dance");
    Run(0.5f);
    EXPECT_EQ(animator.CurrentState(), "Dance");  // "any state" does not re-enter itself

    LogCapture log;
    animator.Play("Nowhere");
    EXPECT_EQ(animator.CurrentState(), "Dance");
    EXPECT_TRUE(log.Contains("no state Nowhere"));
}

// A fade between clips over different joints: a joint only the old clip moves keeps the old
// pose, one only the new clip moves takes the new pose, a shared joint blends.
TEST_F(AnimatorFixture, CrossFadeOverDifferentJointsBlendsOnlyTheShared) {
    SceneObject& head = rig.CreateChild("Head");
    SceneObject& foot = rig.CreateChild("Foot");
    auto both = [](const std::string& a, float ax, const std::string& b, float bx) {
        auto clip = Move(a, {ax, 0, 0}, {ax, 0, 0}, 1.0f);
        clip->channels.push_back(Move(b, {bx, 0, 0}, {bx, 0, 0}, 1.0f)->channels[0]);
        return clip;
    };
    animator.AddState("Idle", "idle");
    animator.AddState("Walk", "walk");
    animator.SetClip("idle", both("Hand", 0.0f, "Head", 5.0f));
    animator.SetClip("walk", both("Hand", 4.0f, "Foot", 7.0f));
    Run(0.1f);
    animator.CrossFade("Walk", 0.5f);
    Run(0.25f);
    EXPECT_NEAR(hand.LocalPosition().x, 2.0f, 0.2f);
    EXPECT_FLOAT_EQ(head.LocalPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(foot.LocalPosition().x, 7.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(hand.LocalPosition().x, 4.0f);
}

// Poses are written when someone looks: nothing read between frames, the joints still end up
// where the frames put them, and what others write after the animator's update stays.
TEST_F(AnimatorFixture, PosesReadLateAreThePosesOfTheLastFrame) {
    SceneObject& head = rig.CreateChild("Head");
    auto nod = Move("Head", {0, 0, 0}, {2, 0, 0}, 1.0f);
    nod->loop = false;
    animator.AddState("Nod", "nod");
    animator.AddState("Wave", "wave");
    animator.SetClip("nod", nod);
    animator.SetClip("wave", Move("Hand", {0, 0, 0}, {4, 0, 0}, 1.0f));
    Run(0.5f);
    animator.Play("Wave");  // the head is left where the nod had it, though nobody read it
    Run(0.25f);
    EXPECT_NEAR(head.LocalPosition().x, 1.0f, 0.05f);
    EXPECT_NEAR(hand.LocalPosition().x, 1.0f, 0.05f);

    // Reading a pose is no change to the picture.
    Run(0.25f);
    auto version = world.Version();
    EXPECT_NEAR(hand.WorldPosition().x, 2.0f, 0.05f);
    EXPECT_EQ(world.Version(), version);

    // A joint set after the update keeps the value set until the next frame poses it.
    world.Update(1.0f / 60.0f);
    hand.SetLocalPosition({9, 0, 0});
    EXPECT_FLOAT_EQ(hand.LocalPosition().x, 9.0f);
    world.Update(1.0f / 60.0f);
    EXPECT_NEAR(hand.LocalPosition().x, 2.1f, 0.05f);

    // A clip swapped out still poses the frame it played last.
    animator.Play("Nod");
    Run(0.25f);
    animator.SetClip("nod", Move("Hand", {0, 0, 0}, {8, 0, 0}, 1.0f));
    Run(0.25f);
    EXPECT_NEAR(head.LocalPosition().x, 0.5f, 0.05f);
    EXPECT_NEAR(hand.LocalPosition().x, 4.0f, 0.05f);

    // A joint taken out of the rig carries the pose of the frame before.
    world.Update(1.0f / 60.0f);
    std::unique_ptr<SceneObject> loose = hand.Detach();
    EXPECT_NEAR(loose->LocalPosition().x, 4.13f, 0.05f);
}
