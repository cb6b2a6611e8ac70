/*
 * Wires an animator into a graph of six states, Base, Walk, Topic, Wardrobe, Greet and Collab,
 * driven by a few named parameters. Build declares the parameters, then the states, then the clip
 * behind each slot, and adds the transitions last, through the small condition helpers. From then
 * on the parameters choose the state, while the clips in the topic and collab slots can differ
 * without any change to the graph.
 */
#include "game/Controllers/CharacterStateMachine.h"

#include <string>
#include <vector>

#include "engine/assets/Model.h"
#include "engine/scene/Animator.h"

namespace vc {
namespace {

using engine::Animator;
using Mode = Animator::ConditionMode;

Animator::Condition Index(int value) {
    return {std::string(CharacterStateMachine::kIdleIndex), Mode::Equals, float(value)};
}
// The wanted value sits in the mode, so the number beside it carries nothing and stays 0.
Animator::Condition Moving(bool moving) {
    return {std::string(CharacterStateMachine::kIsMove), moving ? Mode::If : Mode::IfNot, 0.0f};
}

void Add(Animator& a, const std::string& from, const std::string& to,
         std::vector<Animator::Condition> conditions, float blend = 0.2f,
         std::optional<float> exitTime = std::nullopt) {
    a.AddTransition({from, to, std::move(conditions), blend, exitTime});
}

}  // namespace

std::shared_ptr<const engine::AnimationClip> CharacterStateMachine::Once(const engine::Model& model,
                                                                         std::string_view name) {
    auto clip = model.FindClip(name);
    if (!clip) {
        return nullptr;
    }
    // The model's clip is const and shared, so the loop flag is cleared on a copy and other users
    // of the clip keep looping.
    auto once = std::make_shared<engine::AnimationClip>(*clip);
    once->loop = false;
    return once;
}

void CharacterStateMachine::Build(Animator& a, const engine::Model& model) {
    a.AddParameter(std::string(kIdleIndex), Animator::ParameterType::Int);
    a.AddParameter(std::string(kIsMove), Animator::ParameterType::Bool);
    a.AddParameter(std::string(kSpeed), Animator::ParameterType::Float);
    a.AddParameter(std::string(kGreet), Animator::ParameterType::Trigger);
    a.AddParameter(std::string(kCollab), Animator::ParameterType::Trigger);
    a.AddParameter(std::string(kActionInt), Animator::ParameterType::Int);
    a.SetFloat(kSpeed, 1.0f);

    a.AddState("Base", "Idle");
    a.AddState("Walk", "Walk");
    a.AddState("Topic", std::string(kTopicSlot)).speedParameter = std::string(kSpeed);
    a.AddState("Wardrobe", "WardrobePose");
    a.AddState("Greet", "Greet");
    a.AddState("Collab", std::string(kCollabSlot));
    a.SetDefaultState("Base");

    a.SetClip("Idle", model.FindClip("Idle_0"));
    a.SetClip("Walk", model.FindClip("Walk"));
    // The topic slot starts on the idle clip, so the Topic state has something to play before a
    // topic clip is put in.
    a.SetClip(std::string(kTopicSlot), model.FindClip("Idle_0"));
    a.SetClip("WardrobePose", model.FindClip("WardrobePose"));
    a.SetClip("Greet", Once(model, "Greet"));
    a.SetClip(std::string(kCollabSlot), model.FindClip("Collaboration"));

    // Triggers first: they interrupt whatever plays.
    Add(a, "", "Greet", {{std::string(kGreet), Mode::If, 0.0f}}, 0.15f);
    Add(a, "", "Collab", {{std::string(kCollab), Mode::If, 0.0f}}, 0.15f);
    for (const char* from : {"Base", "Topic", "Wardrobe", "Collab"}) {
        Add(a, from, "Walk", {Moving(true)});
    }
    // Both conditions must hold: with the index at 20 and IsMove still true the character keeps
    // walking, and the topic clip starts only once IsMove turns false.
    for (const char* from : {"Base", "Walk", "Wardrobe", "Collab"}) {
        Add(a, from, "Topic", {Moving(false), Index(kTopicPose)});
    }
    for (const char* from : {"Base", "Walk", "Topic", "Collab"}) {
        Add(a, from, "Wardrobe", {Index(kWardrobePose)}, 0.1f);
    }
    for (const char* from : {"Walk", "Topic", "Wardrobe"}) {
        Add(a, from, "Base", {Moving(false), Index(kBasePose)});
    }
    // A greeting plays to its end, then goes back to what the parameters ask for.
    Add(a, "Greet", "Walk", {Moving(true)}, 0.2f, 1.0f);
    Add(a, "Greet", "Topic", {Index(kTopicPose)}, 0.2f, 1.0f);
    Add(a, "Greet", "Wardrobe", {Index(kWardrobePose)}, 0.2f, 1.0f);
    // This one has no conditions and so must stay last: it catches whatever the three above leave
    // over, such as index 0 while standing.
    Add(a, "Greet", "Base", {}, 0.2f, 1.0f);
}

}  // namespace vc
