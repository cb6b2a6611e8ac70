/*
 * Walks the character to spots in the room and plays the clip that belongs there, either for the
 * topic being recorded or as a changing idle. Choose joins a clip entry with a room spot and makes
 * it current; MoveRoutine or IdleRoutine then drives WalkStep and starts the clip and its prop.
 * Taps during a recording raise the animation speed for a short time through SpeedUpRoutine.
 * Animator values are also kept in fields, so OnCharacterReady can apply them to a newly ready
 * character. Bind must run before Awake.
 */
#include "game/Controllers/CharacterAnimationController.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Model.h"
#include "engine/assets/TextFile.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Animator.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "game/Controllers/CharacterStateMachine.h"
#include "game/Controllers/CharactersController.h"
#include "game/Enums/EnumInfo.h"
#include "game/Enums/RoomState.h"
#include "game/Managers/RoomsManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Models/RoomAnimationData.h"
#include "game/Utils/SnapshotUtils/SnapshotService.h"

namespace vc {
namespace {

using SM = CharacterStateMachine;
// A walk that has not arrived after this many physics steps (10 s) ends at the place.
constexpr int kMaxWalkSteps = 500;

}  // namespace

void CharacterAnimationController::Bind(const Refs& refs) {
    _roomsManager = &refs.rooms;
    _videoProgressManager = &refs.video;
    _charactersController = &refs.characters;
    // The one collaborator that may be null; TakeSnapshot then does nothing.
    _snapshotService = refs.snapshots;
}

void CharacterAnimationController::Awake() {
    // Models that are already loaded are kept. The load has to come before the placing below,
    // because it also sets _basePosition and _baseRotation.
    if (_characterAnimationModels.empty()) {
        LoadContent(std::string(VC_CONTENT_DIR) + "/character.json");
    }
    _subs.Add(_videoProgressManager->StartRecordAction, [this] { OnRecordStarted(); });
    _subs.Add(_videoProgressManager->FinishRecordAction, [this] { OnRecordFinished(); });
    _subs.Add(_charactersController->CharacterReadyAction, [this] { OnCharacterReady(); });
    if (engine::SceneObject* self = _charactersController->Character()) {
        self->SetWorldPosition(_basePosition);
        self->SetWorldRotation(_baseRotation);
        BuildSpeedSparkles();
    }
}

void CharacterAnimationController::OnDestroy() {
    _subs.Clear();
}

// Returns false with everything unchanged when the text cannot be read, is not valid JSON or has
// no topics. Later problems are milder: an unknown topic is logged and skipped, and an absent
// timing keeps its present value.
bool CharacterAnimationController::LoadContent(const std::string& path) {
    auto text = engine::ReadTextFile(path, "Character content");
    if (!text) {
        return false;
    }
    // The false turns exceptions off, so malformed text comes back as a discarded value, which the
    // next check catches.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.contains("topics")) {
        engine::Log::Warning("Character content " + path + ": not a content object; skipped");
        return false;
    }
    float delay = json.value("propEnableDelay", 0.4f);
    _characterAnimationModels.clear();
    for (const auto& [name, clips] : json["topics"].items()) {
        auto topic = EnumParse<TopicEnum>(name);
        if (!topic || !clips.is_array()) {
            engine::Log::Warning("Character content " + path + ": topic " + name + " skipped");
            continue;
        }
        CharacterAnimationModel model{name, *topic, {}};
        for (const auto& clip : clips) {
            // Entries that are not strings are dropped, and later clips move up. The indexes used
            // by Choose count the kept clips, not the positions in the file.
            if (clip.is_string()) {
                model._animationDatas.emplace_back(clip.get<std::string>(), delay);
            }
        }
        _characterAnimationModels.push_back(std::move(model));
    }
    _collabAnimationModels.clear();
    // Held in a named variable because items() only refers to the object; a temporary in the loop
    // header would be gone before the first step in C++ before C++23.
    const auto collabs = json.value("collabs", nlohmann::json::object());
    for (const auto& [name, clip] : collabs.items()) {
        if (auto collab = EnumParse<CollabEnum>(name); collab && clip.is_string()) {
            _collabAnimationModels.push_back({*collab, clip.get<std::string>()});
        }
    }
    auto wardrobe = json.value("wardrobe", nlohmann::json::object());
    auto position = wardrobe.value("position", std::vector<float>{0.0f, 0.0f, 0.0f});
    // Anything but three numbers leaves the earlier base position in place.
    if (position.size() == 3) {
        _basePosition = {position[0], position[1], position[2]};
    }
    _baseRotation = SpotWalker::YawRotation(wardrobe.value("yaw", 0.0f));
    _idleAnimationActiveTime = json.value("idleAnimationActiveTime", _idleAnimationActiveTime);
    _topicAnimationDelay = json.value("topicAnimationDelay", _topicAnimationDelay);
    return true;
}

CharacterAnimationModel* CharacterAnimationController::FindModel(TopicEnum topic) {
    for (auto& model : _characterAnimationModels) {
        if (model._topicEnum == topic) {
            return &model;
        }
    }
    return nullptr;
}

// Copies the room spot's point, angle and collaboration into the clip entry and makes that entry
// current. On failure it returns null and the current entry stays as it was, so callers must check
// the result.
CharacterAnimationData* CharacterAnimationController::Choose(TopicEnum topic,
                                                             const RoomAnimationData* spot,
                                                             int index) {
    CharacterAnimationModel* model = FindModel(topic);
    if (spot == nullptr || model == nullptr || index < 0 ||
        index >= int(model->_animationDatas.size())) {
        engine::Log::Warning("Character: no clip entry " + std::to_string(index) + " for topic " +
                             EnumName(topic));
        return nullptr;
    }
    CharacterAnimationData& entry = model->_animationDatas[std::size_t(index)];
    entry.SetAnimationPoint(spot->_animationPoint);
    entry.SetRotationAngle(spot->_rotationAngle);
    entry.SetCollaboration(spot->_isCollaboration, spot->_collabRoomController);
    // Points into the model's vector, so it is valid only as long as the loaded models are not
    // rebuilt.
    _currentCharacterAnimationModel = &entry;
    return &entry;
}

CharacterAnimationData* CharacterAnimationController::ChooseIdle() {
    CharacterAnimationModel* model = FindModel(TopicEnum::None);
    int count = model != nullptr ? int(model->_animationDatas.size()) : 0;
    int index = 0;
    // With a single clip a redraw could never differ and the loop would not end, so fewer than two
    // clips keep index 0. With none, Choose logs and returns null.
    if (count >= 2) {
        // Never the same clip twice in a row.
        do {
            index = Engine().random->Range(0, count);
        } while (index == _idleAnimationIndex);
    }
    _idleAnimationIndex = index;
    return Choose(TopicEnum::None, _roomsManager->GetRoomAnimationData(TopicEnum::None), index);
}

// Stops both props of the current entry: false is the one started with the clip, true the extra
// one that SpeedUpRoutine starts. It works on the current entry, so it has to run before Choose
// replaces that entry.
void CharacterAnimationController::StopProps() {
    if (_currentCharacterAnimationModel != nullptr) {
        _currentCharacterAnimationModel->StopAnimationProp(false);
        _currentCharacterAnimationModel->StopAnimationProp(true);
    }
    _sparklesProp.StopAnimation();
}

// Sends the character to the room's default spot with the clip index given by that spot. The idle
// routine stops in either case, but during a recording nothing else is touched.
void CharacterAnimationController::SetDefaultPosition() {
    StopRoutine(_idleRoutine);
    if (_videoProgressManager->IsVideoRecording()) {
        return;  // the recording places the host
    }
    StopRoutine(_moveRoutine);
    StopProps();
    const RoomAnimationData* spot = _roomsManager->GetRoomAnimationData(TopicEnum::None);
    // The 0 is only a filler for a missing spot, which makes Choose return null; StartIdle then
    // starts nothing.
    CharacterAnimationData* entry =
        Choose(TopicEnum::None, spot, spot != nullptr ? spot->AnimationIndex() : 0);
    StartIdle(entry);
}

void CharacterAnimationController::StartIdle(CharacterAnimationData* entry) {
    // The old routine ends first, so two idle loops never steer the character together. A null
    // entry therefore just stops the idling.
    StopRoutine(_idleRoutine);
    if (entry != nullptr) {
        _idleRoutine = StartRoutine(IdleRoutine(entry));
    }
}

// Ends the idling and sends the character to the topic's spot; MoveRoutine plays the clip on
// arrival.
void CharacterAnimationController::OnRecordStarted() {
    StopRoutine(_idleRoutine);
    StopProps();
    TopicEnum topic = _videoProgressManager->TopicEnum();
    const RoomAnimationData* spot = _roomsManager->GetRoomAnimationData(topic);
    CharacterAnimationData* entry =
        Choose(topic, spot, spot != nullptr ? spot->AnimationIndex() : 0);
    if (entry == nullptr) {
        StartIdle(ChooseIdle());  // logged; the host keeps idling rather than freezing
        return;
    }
    StopRoutine(_moveRoutine);
    _moveRoutine = StartRoutine(MoveRoutine(entry));
}

void CharacterAnimationController::OnRecordFinished() {
    StopRoutine(_moveRoutine);
    // Stopping the boost skips the end of SpeedUpRoutine, so the props and the speed are reset
    // here by hand.
    StopRoutine(_speedUpRoutine);
    if (_currentCharacterAnimationModel == nullptr) {
        return;
    }
    StopProps();
    _currentTopicAnimationSpeed = _topicAnimationSpeedData._minTopicAnimationSpeed;
    WriteSpeed();
    if (_currentCharacterAnimationModel->IsCollaboration) {
        _currentCharacterAnimationModel->SetCollaboration(false, nullptr);
        return;  // the collaboration scene decides what follows
    }
    _currentCharacterAnimationModel = nullptr;
    // In the wardrobe the character keeps its pose; MoveFromWardrobePos starts the idling again.
    if (_roomsManager->RoomState() == RoomState::Wardrobe) {
        return;
    }
    StartIdle(ChooseIdle());
}

// Replays the topic clip and prop and raises the speed by one step. Stopping the previous boost
// first makes its delay start over, so the speed holds as long as taps keep coming within
// _topicAnimationDelay.
void CharacterAnimationController::TapDone(int /*taps*/) {
    if (_currentCharacterAnimationModel == nullptr || !_videoProgressManager->IsVideoRecording()) {
        return;
    }
    StopRoutine(_speedUpRoutine);
    if (_currentCharacterAnimationModel->IsCollaboration) {
        return;  // the collaboration scene boosts itself
    }
    SetIdleIndex(SM::kTopicPose);
    PlayTopicClip(*_currentCharacterAnimationModel);
    _currentCharacterAnimationModel->LaunchAnimationProp(false);
    _speedUpRoutine = StartRoutine(SpeedUpRoutine());
}

engine::Routine CharacterAnimationController::SpeedUpRoutine() {
    const auto& s = _topicAnimationSpeedData;
    if (_currentTopicAnimationSpeed < s._maxTopicAnimationSpeed) {
        // The speed outlives a stopped routine, so taps add up. For instance, with a minimum of 1,
        // a step of 0.5 and a maximum of 3, the first tap gives 1.5 and the second 2; only the
        // second is above half of 3 and starts the extra prop and the sparkles.
        _currentTopicAnimationSpeed = std::min(s._maxTopicAnimationSpeed,
                                               _currentTopicAnimationSpeed + s._topicAnimationStep);
        if (_currentTopicAnimationSpeed > s._maxTopicAnimationSpeed * 0.5f) {
            _currentCharacterAnimationModel->LaunchAnimationProp(true);
            _sparklesProp.LaunchAnimation();
        }
    } else {
        _currentTopicAnimationSpeed = s._maxTopicAnimationSpeed;
    }
    WriteSpeed();
    co_await engine::WaitForSeconds(_topicAnimationDelay);
    if (_currentCharacterAnimationModel != nullptr) {
        _currentCharacterAnimationModel->StopAnimationProp(true);
    }
    _sparklesProp.StopAnimation();
    // Without a further tap the speed drops to the minimum in one go, not step by step.
    _currentTopicAnimationSpeed = s._minTopicAnimationSpeed;
    WriteSpeed();
}

// Does one physics step of the approach and returns true when it is finished. Phase 0 walks and
// phase 1 turns; phase and steps belong to the calling routine and must start at 0 for each walk.
// A missing character or point counts as finished, so the caller never waits on it.
bool CharacterAnimationController::WalkStep(CharacterAnimationData& entry, int& phase, int& steps) {
    engine::SceneObject* self = _charactersController->Character();
    engine::SceneObject* point = entry.AnimationPoint();
    if (self == nullptr || point == nullptr) {
        return true;
    }
    float dt = Engine().clock->FixedDeltaTime();
    glm::vec3 target = point->WorldPosition();
    if (phase == 0) {
        // Steps are counted only while the place is not reached. At the limit the condition fails,
        // and the character is set on the spot just as after a normal arrival.
        if (!_walker.MoveStep(*self, target, dt) && ++steps < kMaxWalkSteps) {
            return false;
        }
        // Places on a podium or a mat keep their own floor height.
        self->SetWorldPosition({target.x, target.y, target.z});
        SetMove(false);
        phase = 1;
    }
    // Also runs in the step of arrival, so the turn begins without a pause.
    return _walker.TurnStep(*self, SpotWalker::YawRotation(entry.RotationAngle()), dt);
}

engine::Routine CharacterAnimationController::MoveRoutine(CharacterAnimationData* entry) {
    SetIdleIndex(SM::kBasePose);
    SetMove(true);
    int phase = 0;
    int steps = 0;
    while (!WalkStep(*entry, phase, steps)) {
        // Matches the FixedDeltaTime that WalkStep uses for its movement.
        co_await engine::WaitForFixedUpdate{};
    }
    // With no topic, or with a collaboration that has its own controller, no topic clip is played
    // here; the picture is taken right after arrival.
    if (_videoProgressManager->TopicEnum() == TopicEnum::None ||
        (entry->IsCollaboration && entry->CollabController() != nullptr)) {
        TakeSnapshot();
        co_return;
    }
    SetIdleIndex(SM::kTopicPose);
    PlayTopicClip(*entry);
    co_await engine::WaitForSeconds(entry->PropEnableDelay());
    entry->LaunchAnimationProp(false);
    TakeSnapshot();  // the picture of the video being recorded
}

void CharacterAnimationController::TakeSnapshot() {
    if (_snapshotService != nullptr) {
        _snapshotService->TakeSnapshot(SnapshotEnum::Rectangle);
    }
}

// Loops through walk, clip and next choice until ChooseIdle returns null or StopRoutine ends it
// from outside.
engine::Routine CharacterAnimationController::IdleRoutine(CharacterAnimationData* entry) {
    while (entry != nullptr) {
        SetIdleIndex(SM::kBasePose);
        SetMove(true);
        int phase = 0;
        int steps = 0;
        while (!WalkStep(*entry, phase, steps)) {
            co_await engine::WaitForFixedUpdate{};
        }
        if (_videoProgressManager->TopicEnum() == TopicEnum::None) {
            SetIdleIndex(SM::kTopicPose);
            PlayTopicClip(*entry);
            co_await engine::WaitForSeconds(entry->PropEnableDelay());
            entry->LaunchAnimationProp(false);
            // The prop delay is part of the active time: with 10 seconds active and a delay of
            // 0.4, the waits are 0.4 and 9.6.
            co_await engine::WaitForSeconds(_idleAnimationActiveTime - entry->PropEnableDelay());
        } else {
            co_await engine::WaitForSeconds(_idleAnimationActiveTime);
        }
        // Must come before ChooseIdle, while entry still names the clip whose prop is running.
        entry->StopAnimationProp(false);
        entry = ChooseIdle();
    }
}

// Places the character at once instead of walking it there. The current entry is kept, so
// MoveFromWardrobePos can resume a recording with it.
void CharacterAnimationController::MoveToWardrobePos() {
    StopProps();
    StopRoutine(_moveRoutine);
    StopRoutine(_idleRoutine);
    // A walk stopped midway leaves the moving flag set, so it is cleared here.
    SetMove(false);
    SetIdleIndex(SM::kWardrobePose);
    if (engine::SceneObject* self = _charactersController->Character()) {
        self->SetWorldPosition(_basePosition);
        self->SetWorldRotation(_baseRotation);
    }
}

// During a recording the walk to the current spot starts again from the beginning, including its
// clip and snapshot; otherwise a new idle is chosen.
void CharacterAnimationController::MoveFromWardrobePos() {
    if (_videoProgressManager->IsVideoRecording() && _currentCharacterAnimationModel != nullptr) {
        StopRoutine(_moveRoutine);
        _moveRoutine = StartRoutine(MoveRoutine(_currentCharacterAnimationModel));
        return;
    }
    StartIdle(ChooseIdle());
}

void CharacterAnimationController::EnableGreetAnimation() {
    if (engine::Animator* animator = _charactersController->GetAnimator()) {
        animator->SetTrigger(SM::kGreet);
    }
}

// Plays the first listed clip for the collaboration; one that is not listed changes nothing.
void CharacterAnimationController::PlayCollabAnimation(CollabEnum collab) {
    for (const auto& model : _collabAnimationModels) {
        if (model._collabEnum != collab) {
            continue;
        }
        _collabClip = model._clip;
        if (engine::Animator* animator = _charactersController->GetAnimator()) {
            const engine::Model* m = _charactersController->CurrentModel();
            animator->SetTrigger(SM::kCollab);
            animator->SetClip(std::string(SM::kCollabSlot), m ? m->FindClip(_collabClip) : nullptr);
        }
        return;
    }
}

void CharacterAnimationController::PlayTopicClip(const CharacterAnimationData& entry) {
    // Stored before the checks, so a clip requested while no model is present is played later by
    // OnCharacterReady.
    _topicClip = entry.AnimationClip();
    engine::Animator* animator = _charactersController->GetAnimator();
    const engine::Model* model = _charactersController->CurrentModel();
    if (animator == nullptr || model == nullptr) {
        return;
    }
    auto clip = model->FindClip(_topicClip);
    if (!clip) {
        engine::Log::Warning("Character: clip " + _topicClip + " missing; the idle clip plays");
        clip = model->FindClip("Idle_0");
    }
    animator->SetClip(std::string(SM::kTopicSlot), clip);
}

void CharacterAnimationController::SetIdleIndex(int value) {
    // Kept even without an animator, as are _isMove and the speed, so OnCharacterReady can write
    // them later.
    _idleIntIndex = value;
    if (engine::Animator* animator = _charactersController->GetAnimator()) {
        animator->SetInteger(SM::kIdleIndex, value);
    }
}

void CharacterAnimationController::SetMove(bool moving) {
    _isMove = moving;
    if (engine::Animator* animator = _charactersController->GetAnimator()) {
        animator->SetBool(SM::kIsMove, moving);
    }
}

void CharacterAnimationController::WriteSpeed() {
    if (engine::Animator* animator = _charactersController->GetAnimator()) {
        animator->SetFloat(SM::kSpeed, _currentTopicAnimationSpeed);
    }
}

// Brings the animator of a newly ready character up to the kept state: pose, movement, speed and,
// if an entry is current, its topic clip.
void CharacterAnimationController::OnCharacterReady() {
    SetIdleIndex(_idleIntIndex);
    SetMove(_isMove);
    WriteSpeed();
    if (_currentCharacterAnimationModel != nullptr && !_topicClip.empty()) {
        PlayTopicClip(*_currentCharacterAnimationModel);
    }
}

// Needs an existing character, which Awake checks. The emitter sits on a child object one unit up,
// so it moves along with the character.
void CharacterAnimationController::BuildSpeedSparkles() {
    engine::SceneObject& holder = _charactersController->Character()->CreateChild("SpeedSparkles");
    holder.SetLocalPosition({0.0f, 1.0f, 0.0f});
    engine::ParticleEmitter::Settings settings;
    settings.loop = true;
    // About 17 particles live at once: 24 per second times a lifetime of 0.7 seconds. With the
    // bursts cleared, they come from this steady rate alone.
    settings.rateOverTime = 24.0f;
    settings.bursts.clear();
    settings.lifetime = 0.7f;
    settings.startSpeed = 1.4f;
    settings.spreadAngle = 70.0f;
    settings.shapeRadius = 0.35f;
    // The positive Y pulls the sparkles upward instead of letting them fall.
    settings.gravity = {0.0f, 0.6f, 0.0f};
    settings.startSize = 0.09f;
    _speedSparkles = &holder.AddComponent<engine::ParticleEmitter>(settings);
    _sparklesProp = AnimationPropModel(nullptr, _speedSparkles);
}

}  // namespace vc
