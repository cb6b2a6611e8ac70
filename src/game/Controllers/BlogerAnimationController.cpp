/*
 * Shows one guest at a time and moves it when the recording of a collaboration starts or ends.
 * Awake creates a scene object per guest, a small table of clips per topic and the record
 * subscriptions, so Bind has to run before it. SelectNewBlogger picks the guest and loads its
 * model on first use; record events then go through OnRecord, which chooses a clip and a spot and
 * hands them to MoveRoutine. The current index, -1 for nobody, links these parts: the routines
 * find their object and animator through it.
 */
#include "game/Controllers/BlogerAnimationController.h"

#include "engine/assets/Model.h"
#include "engine/assets/ModelLibrary.h"
#include "engine/log/Log.h"
#include "engine/scene/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "game/Controllers/CharacterStateMachine.h"
#include "game/Enums/BloggersEnum.h"
#include "game/Enums/EnumInfo.h"
#include "game/Managers/RoomsManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Models/RoomAnimationData.h"

namespace vc {
namespace {

using SM = CharacterStateMachine;
// Limits the waits in one walk, so that a guest that cannot reach its spot still goes on to turn
// and act after 500 fixed updates.
constexpr int kMaxWalkSteps = 500;

}  // namespace

void BlogerAnimationController::Bind(const Refs& refs) {
    _roomsManager = &refs.rooms;
    _videoProgressManager = &refs.video;
}

void BlogerAnimationController::Awake() {
    for (const auto& member : EnumInfo<BloggersEnum>::kMembers) {
        Guest guest;
        guest.address = "models/guests/" + std::string(member.name) + ".glb";
        if (Engine().world != nullptr) {
            guest.object = &Engine().world->Root().CreateChild("Guest_" + std::string(member.name));
            guest.object->SetActive(false);
        }
        // Load keeps a raw pointer to an element of this list while a model is loading, so the
        // list must not change size after Awake.
        _bloggers.push_back(std::move(guest));
    }
    // Guests idle with their own clips and act the collaboration.
    CharacterAnimationModel idle{"None", TopicEnum::None, {}};
    idle._animationDatas.emplace_back("Idle_0", 0.3f);
    idle._animationDatas.emplace_back("Idle_1", 0.3f);
    _characterAnimationModels.push_back(std::move(idle));
    for (TopicEnum topic : {TopicEnum::Collaboration, TopicEnum::Room_Collab}) {
        CharacterAnimationModel collab{EnumName(topic), topic, {}};
        collab._animationDatas.emplace_back(
            topic == TopicEnum::Collaboration ? "Collaboration" : "Room_Collab", 0.3f);
        _characterAnimationModels.push_back(std::move(collab));
    }
    _subs.Add(_videoProgressManager->StartRecordAction,
              [this] { OnRecord(_videoProgressManager->TopicEnum()); });
    // A finish matters only after a collaboration. TopicEnum::None then selects the idle clips and
    // the idle spot, which sends the guest back.
    _subs.Add(_videoProgressManager->FinishRecordAction, [this] {
        if (_videoProgressManager->TopicEnum() == TopicEnum::Collaboration) {
            OnRecord(TopicEnum::None);
        }
    });
}

void BlogerAnimationController::OnDestroy() {
    _subs.Clear();
    for (Guest& guest : _bloggers) {
        if (guest.model && Engine().models != nullptr) {
            Engine().models->Release(guest.address);
        }
    }
}

engine::SceneObject* BlogerAnimationController::CurrentBlogger() const {
    return _current >= 0 ? _bloggers[std::size_t(_current)].object : nullptr;
}

engine::Animator* BlogerAnimationController::Animator() const {
    return _current >= 0 ? _bloggers[std::size_t(_current)].animator : nullptr;
}

// An index out of range leaves the shown guest as it is. Otherwise all guests are hidden first, so
// that at most one is active.
void BlogerAnimationController::SelectNewBlogger(int index) {
    if (index < 0 || index >= int(_bloggers.size())) {
        engine::Log::Warning("Guests: no blogger " + std::to_string(index));
        return;
    }
    for (Guest& guest : _bloggers) {
        if (guest.object != nullptr) {
            guest.object->SetActive(false);
        }
    }
    _current = index;
    Guest& guest = _bloggers[std::size_t(index)];
    if (guest.object != nullptr) {
        guest.object->SetActive(true);
    }
    Load(guest);
}

void BlogerAnimationController::HideBloggers() {
    // The walk has to stop as well: MoveRoutine holds its own pointer to the object and would go
    // on moving a hidden guest.
    StopRoutine(_moveRoutine);
    for (Guest& guest : _bloggers) {
        if (guest.object != nullptr) {
            guest.object->SetActive(false);
        }
    }
    _current = -1;
}

// Returns at once if the model is already in, so selecting a guest again makes no second instance.
// Otherwise the animator stays null until the callback has run, and users of Animator() must check
// for that.
void BlogerAnimationController::Load(Guest& guest) {
    if (guest.model || Engine().models == nullptr || guest.object == nullptr) {
        return;
    }
    std::weak_ptr<int> alive = _alive;
    Guest* target = &guest;
    Engine()
        .models->LoadAsync(guest.address)
        .Then([alive, target](const std::shared_ptr<const engine::Model>& model) {
            // The weak pointer is tested first because target points into the component's own
            // list. The second test covers two requests made before the first one finished: only
            // the first result is instantiated.
            if (alive.expired() || target->model) {
                return;
            }
            // A failed load leaves the model empty, so the next selection of this guest tries
            // again.
            if (!model) {
                engine::Log::Warning("Guest " + target->address + " not shown");
                return;
            }
            target->model = model;
            engine::SceneObject& instance = model->Instantiate(*target->object, "Model");
            target->animator = &instance.AddComponent<engine::Animator>();
            SM::Build(*target->animator, *model);
        });
}

CharacterAnimationModel* BlogerAnimationController::FindModel(TopicEnum topic) {
    for (auto& model : _characterAnimationModels) {
        if (model._topicEnum == topic) {
            return &model;
        }
    }
    return nullptr;
}

void BlogerAnimationController::OnRecord(TopicEnum topic) {
    if (topic != TopicEnum::Collaboration && topic != TopicEnum::None) {
        return;  // only collaborations move the guest
    }
    // The old prop and walk are stopped before the new spot is looked up, so they end even when
    // one of the returns below is taken.
    if (_currentCharacterAnimationModel != nullptr) {
        _currentCharacterAnimationModel->StopAnimationProp(false);
    }
    StopRoutine(_moveRoutine);
    const RoomAnimationData* spot = _roomsManager->GetBlogerRoomAnimationData(topic);
    CharacterAnimationModel* model = FindModel(topic);
    if (model == nullptr) {
        engine::Log::Warning("FindCharacterAnimationModel null");
        return;
    }
    if (spot == nullptr || model->_animationDatas.empty()) {
        return;
    }
    // The index wraps around the number of clips: with the two idle clips, index 3 picks entry 1;
    // with a single clip, every index picks entry 0.
    CharacterAnimationData& entry =
        model->_animationDatas[std::size_t(spot->AnimationIndex()) % model->_animationDatas.size()];
    entry.SetAnimationPoint(spot->_animationPoint);
    entry.SetRotationAngle(spot->_rotationAngle);
    entry.SetCollaboration(spot->_isCollaboration, spot->_collabRoomController);
    // Points into _characterAnimationModels, which is filled in Awake and keeps its size
    // afterwards. Until this is set, TapDone ignores taps.
    _currentCharacterAnimationModel = &entry;
    _moveRoutine = StartRoutine(MoveRoutine(&entry));
}

// Walks, turns, sets the clip and launches the prop after its delay. The animator is looked up
// again at each stage because the model may arrive while the guest is already walking.
engine::Routine BlogerAnimationController::MoveRoutine(CharacterAnimationData* entry) {
    engine::SceneObject* self = CurrentBlogger();
    engine::SceneObject* point = entry->AnimationPoint();
    if (self == nullptr || point == nullptr) {
        co_return;
    }
    if (engine::Animator* a = Animator()) {
        a->SetInteger(SM::kIdleIndex, SM::kBasePose);
        a->SetBool(SM::kIsMove, true);
    }
    float dt = Engine().clock->FixedDeltaTime();
    // The target and the time step are read once, so a point that moves during the walk is not
    // followed.
    glm::vec3 target = point->WorldPosition();
    for (int steps = 0; !_walker.MoveStep(*self, target, dt) && steps < kMaxWalkSteps; ++steps) {
        co_await engine::WaitForFixedUpdate{};
    }
    if (engine::Animator* a = Animator()) {
        a->SetBool(SM::kIsMove, false);
    }
    glm::quat facing = SpotWalker::YawRotation(entry->RotationAngle());
    while (!_walker.TurnStep(*self, facing, dt)) {
        co_await engine::WaitForFixedUpdate{};
    }
    if (engine::Animator* a = Animator()) {
        a->SetInteger(SM::kIdleIndex, SM::kTopicPose);
        const auto& model = _bloggers[std::size_t(_current)].model;
        a->SetClip(std::string(SM::kTopicSlot),
                   model ? model->FindClip(entry->AnimationClip()) : nullptr);
    }
    co_await engine::WaitForSeconds(entry->PropEnableDelay());
    entry->LaunchAnimationProp(false);
}

void BlogerAnimationController::TapDone(int /*taps*/) {
    if (_currentCharacterAnimationModel == nullptr) {
        return;
    }
    // Restarting the routine restarts its wait, so the speed drops to the minimum only once
    // _topicAnimationDelay, 1 second by default, has passed since the last tap.
    StopRoutine(_speedUpRoutine);
    _speedUpRoutine = StartRoutine(SpeedUpRoutine());
}

// The speed is a member and outlives the restart, so quick taps add up: from 1.0, with a step of
// 0.5 and a maximum of 2.0, two taps give 2.0.
engine::Routine BlogerAnimationController::SpeedUpRoutine() {
    const auto& s = _topicAnimationSpeedData;
    _currentTopicAnimationSpeed = _currentTopicAnimationSpeed < s._maxTopicAnimationSpeed
                                      ? _currentTopicAnimationSpeed + s._topicAnimationStep
                                      : s._maxTopicAnimationSpeed;
    if (engine::Animator* a = Animator()) {
        a->SetFloat(SM::kSpeed, _currentTopicAnimationSpeed);
    }
    co_await engine::WaitForSeconds(_topicAnimationDelay);
    _currentTopicAnimationSpeed = s._minTopicAnimationSpeed;
    if (engine::Animator* a = Animator()) {
        a->SetFloat(SM::kSpeed, _currentTopicAnimationSpeed);
    }
}

}  // namespace vc
