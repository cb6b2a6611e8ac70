#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AnimationClip.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/StateMachineBehaviour.h"

namespace vc::engine {

class SceneObject;
class World;

// A state machine of clips over the object's hierarchy: integer, bool, float and trigger
// parameters; states that play a clip slot at a speed; transitions with conditions and a
// cross-fade; named slots whose clips a controller replaces at run time (the override layer).
class Animator final : public SceneComponent {
public:
    Animator() = default;
    ~Animator() override;
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    enum class ParameterType { Int, Float, Bool, Trigger };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        std::string from;  // "" = from any state
        std::string to;
        std::vector<Condition> conditions;
        float duration = 0.25f;         // cross-fade, seconds
        std::optional<float> exitTime;  // normalised time the source must reach
    };
    struct State {
        std::string name;
        std::string slot;  // clip slot it plays; "" plays nothing
        float speed = 1.0f;
        std::string speedParameter;  // a float parameter that multiplies the speed; "" for none
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    };

    // Machine set-up. A state added may be given behaviours and a speed parameter there and
    // then; its name and slot stay as added.
    void AddParameter(const std::string& name, ParameterType type);
    State& AddState(const std::string& name, const std::string& slot, float speed = 1.0f);
    void AddTransition(Transition transition);
    void SetDefaultState(const std::string& name) { _defaultState = name; }
    // Clips by slot; replacing one while it plays switches at once.
    void SetClip(const std::string& slot, std::shared_ptr<const AnimationClip> clip);
    std::shared_ptr<const AnimationClip> GetClip(std::string_view slot) const;

    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    // Enters a state at once (no blend), or blends into it over `duration` seconds.
    void Play(std::string_view state);
    void CrossFade(std::string_view state, float duration);

    bool HasState(std::string_view state) const { return FindState(state) != nullptr; }
    const std::string& CurrentState() const { return _current.state; }
    float NormalizedTime() const;
    bool IsInTransition() const { return _blendDuration > 0.0f && _blend < 1.0f; }
    // Global speed multiplier (the character speeds up with the taps).
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    bool Update(float deltaTime) override;
    bool Ticks() const override { return true; }
    // Writes the pose of the last update to the joints (the world asks before they are read).
    void ApplyDeferredPose();

private:
    struct Parameter {
        ParameterType type = ParameterType::Float;
        float value = 0.0f;
    };
    using ClipHandle = std::shared_ptr<const AnimationClip>;
    struct Playing {
        std::string state;
        float time = 0.0f;
        // The state's definition and clip, looked up again after the machine or a slot changes.
        mutable const State* def = nullptr;
        mutable const ClipHandle* owner = nullptr;  // the slot's entry
        mutable const AnimationClip* clip = nullptr;
        mutable unsigned resolved = 0;
    };

    const State* FindState(std::string_view name) const;
    const ClipHandle* ClipIn(std::string_view slot) const;
    void Resolve(const Playing& playing) const;
    Parameter* FindParameter(std::string_view name);
    const Parameter* FindParameter(std::string_view name) const;
    bool ConditionsMet(std::size_t transition);
    void CheckTransitions();
    void Enter(std::string_view state, float duration);
    void Advance(Playing& playing, float deltaTime) const;
    // Poses live in slots, one per animated name, so a frame allocates and compares no strings.
    struct PoseSlots {
        std::vector<Pose> poses;
        std::vector<char> present;
    };
    struct ClipSlots {
        std::shared_ptr<const AnimationClip> clip;  // held so its address stays unique
        std::vector<std::size_t> slotOfChannel;
    };
    const std::vector<std::size_t>& SlotsOf(const ClipHandle& clip);
    void ResolveTransitions();
    std::size_t SlotOf(const std::string& name);
    // What a pose is made of: the clips at their times and the fade between them.
    struct Sampled {
        const AnimationClip* clip = nullptr;
        const ClipHandle* owner = nullptr;  // a slot's entry, or a clip kept after a swap
        float time = 0.0f;
    };
    struct PoseSource {
        Sampled to;
        Sampled from;
        float blend = 1.0f;
        bool blending = false;
    };
    Sampled Snapshot(const Playing& playing) const;
    static bool MovesTheSameJoints(const PoseSource& a, const PoseSource& b);
    void Sample(const Sampled& sampled, PoseSlots& out);
    void WritePose(const PoseSource& source);
    void ClearSlots(PoseSlots& slots) const;
    void GrowSlots(PoseSlots& slots) const;
    void Apply(const PoseSlots& poses);
    SceneObject* Target(const std::string& name);

    std::map<std::string, Parameter, std::less<>> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    // Each transition's states and condition parameters, found once (map nodes do not move).
    struct ResolvedTransition {
        const State* from = nullptr;
        const State* to = nullptr;
        std::vector<const Parameter*> parameters;
    };
    std::vector<ResolvedTransition> _resolvedTransitions;
    bool _transitionsResolved = false;
    unsigned _machineVersion = 1;  // grows with every state or clip change
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> _clips;
    std::map<std::string, SceneObject*, std::less<>> _targets;
    std::vector<ClipSlots> _clipSlots;
    std::vector<std::string> _slotNames;
    std::vector<SceneObject*> _slotTargets;
    std::vector<char> _slotResolved;
    std::vector<std::size_t> _slotOrder;  // slots by name: the order poses are applied in
    PoseSlots _from;
    PoseSlots _to;
    std::string _defaultState;
    Playing _current;
    Playing _previous;
    float _blend = 1.0f;
    float _blendDuration = 0.0f;
    float _speed = 1.0f;
    bool _started = false;
    bool _poseDirty = true;
    PoseSource _deferred;
    // Clips swapped out of their slots while the held-back pose still samples them.
    ClipHandle _keptTo;
    ClipHandle _keptFrom;
    World* _deferredIn = nullptr;  // the world holding the pose back, or null when written
};

}  // namespace vc::engine
