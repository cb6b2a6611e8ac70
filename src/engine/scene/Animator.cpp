/*
 * Runs a state machine over animation clips and writes the resulting poses to the object's joints.
 * Each Update enters the default state if nothing has started, fires at most one transition,
 * advances the clip times and describes the result as a PoseSource of clips, times and blend. With
 * a world present that description is held until ApplyDeferredPose samples and writes it; without
 * one it is written at once. Lookups are cached against `_machineVersion` and
 * `_transitionsResolved`, so code that changes states, clips, parameters or transitions has to
 * invalidate them.
 */
#include "engine/scene/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace vc::engine {
namespace {

// Starts from `b`, so a property only `b` has passes through unchanged, and one only `a` has is
// taken at full strength. Shared properties interpolate: x from 0 to 4 at t = 0.25 gives 1.
Pose Blend(const Pose& a, const Pose& b, float t) {
    Pose out = b;
    if (a.hasPosition && b.hasPosition) {
        out.position = a.position + (b.position - a.position) * t;
    } else if (a.hasPosition) {
        out.position = a.position;
        out.hasPosition = true;
    }
    if (a.hasRotation && b.hasRotation) {
        out.rotation = glm::slerp(a.rotation, b.rotation, t);
    } else if (a.hasRotation) {
        out.rotation = a.rotation;
        out.hasRotation = true;
    }
    if (a.hasScale && b.hasScale) {
        out.scale = a.scale + (b.scale - a.scale) * t;
    } else if (a.hasScale) {
        out.scale = a.scale;
        out.hasScale = true;
    }
    return out;
}

}  // namespace

// Withdraws the pending request, since the world would otherwise still refer to this animator
// after it is gone.
Animator::~Animator() {
    if (_deferredIn != nullptr) {
        _deferredIn->CancelPose(*this);
    }
}

// Adding an existing name again replaces its type and sets its value back to 0. Transitions are
// resolved again because a condition may have cached this name as missing.
void Animator::AddParameter(const std::string& name, ParameterType type) {
    _parameters[name] = Parameter{type, 0.0f};
    _transitionsResolved = false;
}

// Growing the vector can move every State, so both caches of State pointers are invalidated here.
// For the same reason the returned reference holds only until the next AddState. The first state
// added becomes the default unless one was already named.
Animator::State& Animator::AddState(const std::string& name, const std::string& slot, float speed) {
    _states.push_back(State{name, slot, speed, {}, {}});
    ++_machineVersion;
    _transitionsResolved = false;
    if (_defaultState.empty()) {
        _defaultState = name;
    }
    return _states.back();
}

void Animator::AddTransition(Transition transition) {
    _transitions.push_back(std::move(transition));
    _transitionsResolved = false;
}

void Animator::SetClip(const std::string& slot, std::shared_ptr<const AnimationClip> clip) {
    ClipHandle& entry = _clips[slot];
    // A pose held back samples the clip going out when it is written.
    if (_deferredIn != nullptr && _deferred.to.owner == &entry) {
        // The held-back pose has only raw pointers, so this copy keeps the old clip alive and
        // `owner` is pointed at it. A second swap before the write no longer matches the slot, and
        // the first kept clip stays.
        _keptTo = entry;
        _deferred.to.owner = &_keptTo;
    }
    if (_deferredIn != nullptr && _deferred.from.owner == &entry) {
        _keptFrom = entry;
        _deferred.from.owner = &_keptFrom;
    }
    entry = std::move(clip);
    // Makes Resolve drop the raw clip pointers that `_current` and `_previous` took from this
    // slot.
    ++_machineVersion;
    // Without this, Update would return early when the new clip is empty or has no length.
    _poseDirty = true;
}

std::shared_ptr<const AnimationClip> Animator::GetClip(std::string_view slot) const {
    auto it = _clips.find(slot);
    return it == _clips.end() ? nullptr : it->second;
}

const Animator::ClipHandle* Animator::ClipIn(std::string_view slot) const {
    auto it = _clips.find(slot);
    return it == _clips.end() ? nullptr : &it->second;
}

// Refreshes the cached pointers only when the machine has changed since the last lookup.
// `resolved` starts at 0 and the version at 1, so a fresh Playing is looked up on first use.
// Failures are cached as null too.
void Animator::Resolve(const Playing& playing) const {
    if (playing.resolved == _machineVersion) {
        return;
    }
    playing.def = FindState(playing.state);
    playing.owner = playing.def != nullptr ? ClipIn(playing.def->slot) : nullptr;
    playing.clip = playing.owner != nullptr ? playing.owner->get() : nullptr;
    playing.resolved = _machineVersion;
}

// The setters and ResolveTransitions use this overload, which logs a missing name. Const callers
// such as the getters and Advance get the silent one below, so a missing speed parameter does not
// log on every update.
Animator::Parameter* Animator::FindParameter(std::string_view name) {
    auto it = _parameters.find(name);
    if (it == _parameters.end()) {
        Log::Warning("Animator: no parameter " + std::string(name));
        return nullptr;
    }
    return &it->second;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    auto it = _parameters.find(name);
    return it == _parameters.end() ? nullptr : &it->second;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = FindParameter(name)) {
        // Parameters share one float field, so integers are exact only up to 16777216 in
        // magnitude.
        p->value = static_cast<float>(value);
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = FindParameter(name)) {
        p->value = value;
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = FindParameter(name)) {
        p->value = value ? 1.0f : 0.0f;
    }
}

// The trigger stays set until a transition that tests it fires or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
}

void Animator::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    // Rounds to nearest instead of truncating: a stored 2.6 reads as 3.
    return p != nullptr ? static_cast<int>(std::lround(p->value)) : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    return p != nullptr ? p->value : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    return p != nullptr && p->value != 0.0f;
}

// With duplicate names the state added first wins.
const Animator::State* Animator::FindState(std::string_view name) const {
    for (const auto& state : _states) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

void Animator::Play(std::string_view state) {
    Enter(state, 0.0f);
}

void Animator::CrossFade(std::string_view state, float duration) {
    Enter(state, duration);
}

// An unknown name changes nothing. Otherwise the old state's exit callbacks run while it is still
// current, and the new state's enter callbacks run last, when CurrentState and the fade are
// already set. Entering the current state again restarts it from time 0.
void Animator::Enter(std::string_view name, float duration) {
    const State* next = FindState(name);
    if (next == nullptr) {
        Log::Warning("Animator: no state " + std::string(name) + "; staying in " + _current.state);
        return;
    }
    // Set here so that a Play made before the first Update is not replaced by the default state.
    _started = true;
    std::string left = _current.state;
    if (const State* old = FindState(left)) {
        for (const auto& behaviour : old->behaviours) {
            behaviour->OnStateExit(*this, left);
        }
    }
    // Only one state fades out at a time. Entering during a fade drops the older `_previous`, and
    // the new fade starts from the clip of the state being left.
    _previous = _current;
    _current = Playing{next->name, 0.0f};
    // The first state entered has nothing to fade from, so its duration is ignored; a negative
    // duration counts as 0. A blend of 1 then marks the change as complete.
    _blendDuration = _previous.state.empty() ? 0.0f : std::max(0.0f, duration);
    _blend = _blendDuration > 0.0f ? 0.0f : 1.0f;
    _poseDirty = true;
    Object().MarkChanged();
    for (const auto& behaviour : next->behaviours) {
        behaviour->OnStateEnter(*this, next->name);
    }
}

// A state with no clip, or one of zero length, counts as finished, so exit times up to 1 do not
// hold it back. Advance wraps looping clips, while others run on past 1: time 3 in a clip of
// length 2 gives 1.5.
float Animator::NormalizedTime() const {
    Resolve(_current);
    const AnimationClip* clip = _current.clip;
    if (clip == nullptr || clip->length <= 0.0f) {
        return 1.0f;
    }
    return _current.time / clip->length;
}

void Animator::ResolveTransitions() {
    if (_transitionsResolved) {
        return;
    }
    _resolvedTransitions.resize(_transitions.size());
    for (std::size_t t = 0; t < _transitions.size(); ++t) {
        ResolvedTransition& resolved = _resolvedTransitions[t];
        resolved.from = FindState(_transitions[t].from);
        resolved.to = FindState(_transitions[t].to);
        // One entry is pushed per condition, null included, because ConditionsMet pairs the two
        // lists by index.
        resolved.parameters.clear();
        for (const auto& c : _transitions[t].conditions) {
            // A missing parameter is reported once here and reads as 0.
            resolved.parameters.push_back(FindParameter(c.parameter));
        }
    }
    _transitionsResolved = true;
}

// All conditions must hold, so a transition without conditions passes. A missing parameter reads
// as 0, which satisfies IfNot but not If. Needs ResolveTransitions to have run first.
bool Animator::ConditionsMet(std::size_t transition) {
    const std::vector<Condition>& conditions = _transitions[transition].conditions;
    const std::vector<const Parameter*>& parameters = _resolvedTransitions[transition].parameters;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const Condition& c = conditions[i];
        const Parameter* p = parameters[i];
        float v = p != nullptr ? p->value : 0.0f;
        bool met = false;
        switch (c.mode) {
            case ConditionMode::If:
                met = v != 0.0f;
                break;
            case ConditionMode::IfNot:
                met = v == 0.0f;
                break;
            case ConditionMode::Greater:
                met = v > c.threshold;
                break;
            case ConditionMode::Less:
                met = v < c.threshold;
                break;
            case ConditionMode::Equals:
                met = v == c.threshold;
                break;
            case ConditionMode::NotEqual:
                met = v != c.threshold;
                break;
        }
        if (!met) {
            return false;
        }
    }
    return true;
}

// Tries transitions in the order they were added and takes the first that passes. A running fade
// does not block this; the state fading in is the one tested.
void Animator::CheckTransitions() {
    ResolveTransitions();
    Resolve(_current);
    const State* here = _current.def;
    for (std::size_t i = 0; i < _transitions.size(); ++i) {
        const Transition& t = _transitions[i];
        // An empty `from` matches any state except the transition's own target, which would
        // otherwise restart on every update while the conditions hold. A named `from` may lead
        // back to itself.
        const ResolvedTransition& resolved = _resolvedTransitions[i];
        // States by address once the current one is known: names are then never compared.
        bool fromHere = here == nullptr
                            ? (t.from.empty() ? t.to != _current.state : t.from == _current.state)
                            : (t.from.empty() ? resolved.to != here : resolved.from == here);
        if (!fromHere || (t.exitTime && NormalizedTime() < *t.exitTime) || !ConditionsMet(i)) {
            continue;
        }
        // Triggers are consumed by the transition they fire.
        for (const Parameter* p : resolved.parameters) {
            // Cleared before Enter, so a trigger set again by a state callback survives for a
            // later update.
            if (p != nullptr && p->type == ParameterType::Trigger) {
                const_cast<Parameter*>(p)->value = 0.0f;
            }
        }
        Enter(t.to, t.duration);
        return;
    }
}

// Multiplies state speed, animator speed and the optional parameter: 1.5 * 2 * 0.5 over 0.1 s adds
// 0.15. A missing parameter leaves the speed as it is.
void Animator::Advance(Playing& playing, float deltaTime) const {
    Resolve(playing);
    const State* state = playing.def;
    if (state == nullptr) {
        return;
    }
    float speed = state->speed * _speed;
    if (!state->speedParameter.empty()) {
        if (const Parameter* p = FindParameter(state->speedParameter)) {
            speed *= p->value;
        }
    }
    playing.time += deltaTime * speed;
    const AnimationClip* clip = playing.clip;
    if (clip != nullptr && clip->length > 0.0f && clip->loop) {
        // fmod keeps the sign, so backward play needs the correction: with length 2, a time of
        // -0.2 becomes 1.8. A clip that does not loop is left unbounded here and clamped in
        // Sample.
        playing.time = std::fmod(playing.time, clip->length);
        if (playing.time < 0.0f) {
            playing.time += clip->length;
        }
    }
}

// Maps each channel index of a clip to its pose slot, worked out once per clip. The reference is
// valid only until the next call, which may grow or clear the cache. The cache is keyed by clip
// address, so a clip's channel list must not change once it has been sampled.
const std::vector<std::size_t>& Animator::SlotsOf(const ClipHandle& clip) {
    for (const ClipSlots& known : _clipSlots) {
        if (known.clip == clip) {
            return known.slotOfChannel;
        }
    }
    // Dropping every entry costs only a rebuild, because `_slotNames` keeps the slot numbers.
    if (_clipSlots.size() >= 32) {
        _clipSlots.clear();  // clips swapped out long ago need not stay alive here
    }
    ClipSlots added{clip, {}};
    added.slotOfChannel.reserve(clip->channels.size());
    for (const auto& channel : clip->channels) {
        added.slotOfChannel.push_back(SlotOf(channel.target));
    }
    _clipSlots.push_back(std::move(added));
    return _clipSlots.back().slotOfChannel;
}

// Slot numbers are never reused or removed, and the parallel slot vectors must grow together.
std::size_t Animator::SlotOf(const std::string& name) {
    for (std::size_t i = 0; i < _slotNames.size(); ++i) {
        if (_slotNames[i] == name) {
            return i;
        }
    }
    _slotNames.push_back(name);
    _slotTargets.push_back(nullptr);
    _slotResolved.push_back(0);
    _slotOrder.push_back(_slotNames.size() - 1);
    // Sorting makes the write order independent of which clip was sampled first: if "leg" takes
    // slot 0 and "arm" slot 1, the order is 1, 0.
    std::sort(_slotOrder.begin(), _slotOrder.end(),
              [this](std::size_t a, std::size_t b) { return _slotNames[a] < _slotNames[b]; });
    return _slotNames.size() - 1;
}

// Only the flags are reset; old poses remain until Sample overwrites them, so `present` must be
// checked before reading one.
void Animator::ClearSlots(PoseSlots& slots) const {
    slots.poses.resize(_slotNames.size());
    slots.present.assign(_slotNames.size(), 0);
}

void Animator::GrowSlots(PoseSlots& slots) const {
    slots.poses.resize(_slotNames.size());
    slots.present.resize(_slotNames.size(), 0);
}

// Fixes the clip and time at this moment, so a later write does not depend on how far the Playing
// has moved on.
Animator::Sampled Animator::Snapshot(const Playing& playing) const {
    Resolve(playing);
    return Sampled{playing.clip, playing.owner, playing.time};
}

// Compares clips rather than joints: equal clips have equal channels, while different clips count
// as different even if they move the same joints.
bool Animator::MovesTheSameJoints(const PoseSource& a, const PoseSource& b) {
    return a.blending == b.blending && a.to.clip == b.to.clip &&
           (!a.blending || a.from.clip == b.from.clip);
}

// Leaves `out` untouched when there is no clip, so the caller has to clear it beforehand.
void Animator::Sample(const Sampled& sampled, PoseSlots& out) {
    const AnimationClip* clip = sampled.clip;
    if (clip == nullptr) {
        return;
    }
    // Must come before ClearSlots, since it may add slots and ClearSlots sizes `out` to the
    // current count.
    const std::vector<std::size_t>& slots = SlotsOf(*sampled.owner);
    ClearSlots(out);
    // Holds the last frame of a clip that does not loop: time 2.7 at length 2 samples at 2.
    float time = clip->loop ? sampled.time : std::min(sampled.time, clip->length);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        std::size_t slot = slots[i];
        // Several channels can drive one joint, so only the first to reach the slot resets its
        // pose.
        if (out.present[slot] == 0) {
            out.poses[slot] = Pose{};
            out.present[slot] = 1;
        }
        clip->SampleChannel(i, time, out.poses[slot]);
    }
}

// The object's own name is tried before its descendants. A miss is cached as null, so a joint has
// to exist when its name is first looked up.
SceneObject* Animator::Target(const std::string& name) {
    if (name.empty()) {
        return &Object();
    }
    auto it = _targets.find(name);
    if (it != _targets.end()) {
        return it->second;
    }
    SceneObject* found = Object().Name() == name ? &Object() : Object().FindDeep(name);
    _targets.emplace(name, found);
    return found;
}

void Animator::Apply(const PoseSlots& poses) {
    for (std::size_t slot : _slotOrder) {
        // Slots added after `poses` was sized have no entry in it and count as absent.
        if (slot >= poses.present.size() || poses.present[slot] == 0) {
            continue;
        }
        if (_slotResolved[slot] == 0) {
            _slotTargets[slot] = Target(_slotNames[slot]);
            _slotResolved[slot] = _slotNames[slot].empty() ? 0 : 1;  // "" is always the object
        }
        SceneObject* target = _slotTargets[slot];
        if (target == nullptr) {
            continue;
        }
        const Pose& pose = poses.poses[slot];
        // Properties that no channel drives are written back with the joint's present value.
        target->SetLocalTransform(pose.hasPosition ? pose.position : target->LocalPosition(),
                                  pose.hasRotation ? pose.rotation : target->LocalRotation(),
                                  pose.hasScale ? pose.scale : target->LocalScale());
    }
}

void Animator::WritePose(const PoseSource& source) {
    ClearSlots(_to);
    if (source.blending) {
        ClearSlots(_from);
        Sample(source.from, _from);
        Sample(source.to, _to);
        GrowSlots(_from);  // either clip may have added slots
        GrowSlots(_to);
        for (std::size_t slot = 0; slot < _from.present.size(); ++slot) {
            if (_from.present[slot] == 0) {
                continue;
            }
            // A joint moved only by the outgoing clip keeps that pose at full strength during the
            // fade. One moved only by the incoming clip is already complete in `_to`.
            _to.poses[slot] = _to.present[slot] != 0
                                  ? Blend(_from.poses[slot], _to.poses[slot], source.blend)
                                  : _from.poses[slot];
            _to.present[slot] = 1;
        }
    } else {
        Sample(source.to, _to);
    }
    Apply(_to);
}

void Animator::ApplyDeferredPose() {
    if (_deferredIn == nullptr) {
        return;
    }
    _deferredIn->CancelPose(*this);
    // Cleared before the write, so a nested call made while joints are being set returns at once.
    _deferredIn = nullptr;
    WritePose(_deferred);
    // Released only after the write, because `_deferred` may still sample these clips.
    _keptTo.reset();
    _keptFrom.reset();
}

// Returns false only when there is nothing new to write. Transitions come first because one may
// start movement in a state that was holding still.
bool Animator::Update(float deltaTime) {
    if (!_started && !_defaultState.empty()) {
        Enter(_defaultState, 0.0f);
    }
    CheckTransitions();
    Resolve(_current);
    const AnimationClip* clip = _current.clip;
    bool still = !IsInTransition() && (clip == nullptr || clip->length <= 0.0f);
    if (still && !_poseDirty) {
        return false;  // a held pose: nothing moves
    }
    Advance(_current, deltaTime);
    PoseSource source;
    // Read before `_blend` advances, so the update that completes a fade still produces a blended
    // pose, at exactly 1.
    source.blending = IsInTransition();
    if (source.blending) {
        Advance(_previous, deltaTime);
        // With a 0.25 s fade, each 0.05 s step adds 0.2. IsInTransition has already ruled out a
        // zero duration.
        _blend = std::min(1.0f, _blend + deltaTime / _blendDuration);
        source.from = Snapshot(_previous);
    }
    source.to = Snapshot(_current);
    source.blend = _blend;
    _poseDirty = IsInTransition();
    // A pose held back is dropped only when this one moves every joint it moved.
    if (_deferredIn != nullptr && !MovesTheSameJoints(_deferred, source)) {
        // Replacing the held pose instead would lose its values for joints the new clips leave
        // alone.
        ApplyDeferredPose();
    }
    World* world = Object().GetWorld();
    if (world == nullptr) {
        WritePose(source);
        return true;
    }
    _deferred = source;
    _keptTo.reset();  // the new pose samples what the slots hold
    _keptFrom.reset();
    // Registers once per held pose; further updates before the write only replace `_deferred`.
    if (_deferredIn == nullptr) {
        _deferredIn = world;
        world->DeferPose(*this);
    }
    return true;
}

}  // namespace vc::engine
