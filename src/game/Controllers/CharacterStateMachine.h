#pragma once

#include <memory>
#include <string_view>

namespace vc::engine {
class Animator;
struct AnimationClip;
struct Model;
}  // namespace vc::engine

namespace vc {

// The animator every character, guest and pet runs: "IdleIntIndex" 0 base pose (idle or
// walking), 20 the clip in slot "TopicAction", 30 the wardrobe pose; "IsMove" while walking;
// "TopicAnimationSpeed" scales the topic clip; "GreetTrigger" and "CollabTrigger" play once.
class CharacterStateMachine {
public:
    static constexpr std::string_view kIdleIndex = "IdleIntIndex";
    static constexpr std::string_view kIsMove = "IsMove";
    static constexpr std::string_view kSpeed = "TopicAnimationSpeed";
    static constexpr std::string_view kGreet = "GreetTrigger";
    static constexpr std::string_view kCollab = "CollabTrigger";
    static constexpr std::string_view kActionInt = "ActionInt";
    static constexpr std::string_view kTopicSlot = "TopicAction";
    static constexpr std::string_view kCollabSlot = "CollabAction";
    static constexpr int kBasePose = 0;
    static constexpr int kTopicPose = 20;
    static constexpr int kWardrobePose = 30;

    // Sets the machine up on `animator` with the model's Idle_0, Walk, Greet, WardrobePose and
    // Collaboration clips (a missing one leaves its state still).
    static void Build(engine::Animator& animator, const engine::Model& model);
    // The model's clip played once, not looping.
    static std::shared_ptr<const engine::AnimationClip> Once(const engine::Model& model,
                                                             std::string_view name);
};

}  // namespace vc
