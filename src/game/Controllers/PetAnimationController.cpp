/*
 * Drives one pet in the world: a model loaded when the pet is shown, a hat, and a walk to the
 * place the room data gives for the recording's topic. A recording event picks the place with
 * Choose, and Walk hands it to MoveRoutine, which moves, turns and then poses the pet over several
 * fixed updates. The model may arrive at any point in this, so until then animator calls have no
 * effect and a hat is stored for later. Bind must run before Awake, which subscribes to the video
 * manager.
 */
#include "game/Controllers/PetAnimationController.h"

#include "engine/assets/Model.h"
#include "engine/assets/ModelLibrary.h"
#include "engine/log/Log.h"
#include "engine/scene/Animator.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "game/Controllers/CharacterStateMachine.h"
#include "game/Enums/RoomState.h"
#include "game/Managers/RoomsManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Models/RoomAnimationData.h"

namespace vc {
namespace {

using SM = CharacterStateMachine;
constexpr int kMaxWalkSteps = 500;

}  // namespace

// The single model has no topic; its two idle clips serve all places, and Choose selects between
// them.
PetAnimationController::PetAnimationController(std::uint32_t petIndex, std::string address)
    : _petIndex(petIndex), _address(std::move(address)) {
    CharacterAnimationModel idle{"None", TopicEnum::None, {}};
    idle._animationDatas.emplace_back("Idle_0", 0.0f);
    idle._animationDatas.emplace_back("Idle_1", 0.0f);
    _characterAnimationModels.push_back(std::move(idle));
}

void PetAnimationController::Bind(const Refs& refs) {
    _videoProgressManager = &refs.video;
    _roomsManager = &refs.rooms;
}

void PetAnimationController::Awake() {
    if (Engine().world != nullptr) {
        // The object exists before its model, so the pet can be placed and walked while loading
        // goes on. It stays hidden until EnablePet.
        _petObject = &Engine().world->Root().CreateChild("Pet_" + std::to_string(_petIndex));
        _petObject->SetActive(false);
        _petObject->SetWorldPosition(_basePosition);
        _petObject->SetWorldRotation(SpotWalker::YawRotation(_baseYaw));
    }
    _subs.Add(_videoProgressManager->StartRecordAction, [this] { OnRecordStarted(); });
    _subs.Add(_videoProgressManager->FinishRecordAction, [this] { OnRecordFinished(); });
}

void PetAnimationController::OnDestroy() {
    _subs.Clear();
    // Only a model that has arrived is given back here.
    if (_model && Engine().models != nullptr) {
        Engine().models->Release(_address);
    }
}

// Does nothing while a load is under way or after one has succeeded. A failed load clears
// `_loading` and leaves `_model` empty, so the next EnablePet(true) tries again.
void PetAnimationController::Load() {
    if (_model || _loading || Engine().models == nullptr || _petObject == nullptr) {
        return;
    }
    _loading = true;
    // The callback may run after this pet is gone. Its own weak pointer expires together with
    // `_alive`, so it can be asked before `this` is touched.
    std::weak_ptr<int> alive = _alive;
    Engine().models->LoadAsync(_address).Then(
        [this, alive](const std::shared_ptr<const engine::Model>& model) {
            if (alive.expired()) {
                return;
            }
            _loading = false;
            if (!model) {
                engine::Log::Warning("Pet " + std::to_string(_petIndex) +
                                     " not shown: " + _address);
                return;
            }
            _model = model;
            engine::SceneObject& instance = _model->Instantiate(*_petObject, "Model");
            _animator = &instance.AddComponent<engine::Animator>();
            SM::Build(*_animator, *_model);
            // Pose changes made before the animator existed were dropped, so the pose is set here.
            _animator->SetInteger(SM::kIdleIndex, SM::kTopicPose);
            _hatSlotTransform = instance.FindDeep("HatSlot");
            if (_hatSlotTransform == nullptr) {
                engine::Log::Warning("Pet " + _address + " has no HatSlot; hats stay off");
            } else {
                _hat = &_hatSlotTransform->CreateChild("Hat");
                _hatSlotmeshRenderer = &_hat->AddComponent<engine::MeshRenderer>();
            }
            // Only now is there a renderer for a hat picked during loading. If the model has no
            // HatSlot, SetItem just stores the same hat again.
            if (_hasPendingHat) {
                SetItem(ZooShopCategoryEnum::Hats, _pendingMesh, _pendingMaterial,
                        _pendingPlacement);
            }
        });
}

// Handles hats only. Without a slot renderer the choice is stored, a later one replacing it, and
// Load calls back here when the model is in. A null mesh is stored the same way, so a hat taken
// off during loading does not come back.
void PetAnimationController::SetItem(ZooShopCategoryEnum category,
                                     const std::shared_ptr<const engine::Mesh>& mesh,
                                     const std::vector<engine::Material>& material,
                                     const ItemPositionData& placement) {
    if (category != ZooShopCategoryEnum::Hats) {
        return;
    }
    if (_hatSlotmeshRenderer == nullptr) {
        _hasPendingHat = true;
        _pendingMesh = mesh;
        _pendingMaterial = material;
        _pendingPlacement = placement;
        return;
    }
    _hasPendingHat = false;
    _hat->SetLocalScale({placement.Scale[0], placement.Scale[1], placement.Scale[2]});
    _hat->SetLocalEulerAngles(
        {placement.Rotation[0], placement.Rotation[1], placement.Rotation[2]});
    _hat->SetLocalPosition({placement.Position[0], placement.Position[1], placement.Position[2]});
    _hatSlotmeshRenderer->SetMesh(mesh);
    _hatSlotmeshRenderer->SetMaterials(material);
}

void PetAnimationController::SetAnimationIndex(int index) {
    SetInt(SM::kActionInt, index);
}

// Hiding keeps the model, so showing the pet again needs no second load.
void PetAnimationController::EnablePet(bool enabled) {
    _isPetActive = enabled;
    if (_petObject != nullptr) {
        _petObject->SetActive(enabled);
    }
    if (enabled) {
        Load();
    }
}

// Maps a place to a clip by remainder: with two clips, animation index 3 gives 3 % 2 = 1, which is
// `Idle_1`. Places with the same remainder share the entry, so its point, angle and collaboration
// are overwritten on each choice. A null place returns null and leaves the current entry
// untouched.
CharacterAnimationData* PetAnimationController::Choose(const RoomAnimationData* spot) {
    auto& list = _characterAnimationModels.front()._animationDatas;
    if (spot == nullptr || list.empty()) {
        return nullptr;
    }
    std::size_t index = std::size_t(spot->AnimationIndex()) % list.size();
    CharacterAnimationData& entry = list[index];
    entry.SetAnimationPoint(spot->_animationPoint);
    entry.SetRotationAngle(spot->_rotationAngle);
    entry.SetCollaboration(spot->_isCollaboration, spot->_collabRoomController);
    _currentCharacterAnimationModel = &entry;
    return &entry;
}

void PetAnimationController::Walk(CharacterAnimationData* entry) {
    // Two routines would otherwise move the same object at once.
    StopRoutine(_moveRoutine);
    if (entry != nullptr) {
        _moveRoutine = StartRoutine(MoveRoutine(entry));
    }
}

void PetAnimationController::SetDefaultPosition() {
    // The pet keeps to its own place beside the host.
    Walk(Choose(_roomsManager->GetPetRoomAnimationData(TopicEnum::None)));
}

void PetAnimationController::OnRecordStarted() {
    if (!_isPetActive) {
        return;
    }
    if (_currentCharacterAnimationModel != nullptr) {
        _currentCharacterAnimationModel->StopAnimationProp(false);
    }
    // Choose does not touch this field when the topic has no place, so without the reset the
    // previous entry would stay current.
    _currentCharacterAnimationModel = nullptr;
    Walk(Choose(_roomsManager->GetPetRoomAnimationData(_videoProgressManager->TopicEnum())));
}

void PetAnimationController::OnRecordFinished() {
    if (!_isPetActive) {
        return;
    }
    if (_currentCharacterAnimationModel != nullptr) {
        _currentCharacterAnimationModel->StopAnimationProp(false);
        // After a collaboration the pet is not sent back to its default place; only the entry's
        // flag and room controller are cleared.
        if (_currentCharacterAnimationModel->IsCollaboration) {
            _currentCharacterAnimationModel->SetCollaboration(false, nullptr);
            return;
        }
    }
    _currentCharacterAnimationModel = nullptr;
    StopRoutine(_moveRoutine);
    // In the wardrobe the pet stands where MoveToWardrobePos put it, so no walk home starts.
    if (_roomsManager->RoomState() == RoomState::Wardrobe) {
        return;
    }
    SetDefaultPosition();
}

engine::Routine PetAnimationController::MoveRoutine(CharacterAnimationData* entry) {
    SetInt(SM::kIdleIndex, SM::kBasePose);
    SetMove(true);
    float dt = Engine().clock->FixedDeltaTime();
    engine::SceneObject* point = entry->AnimationPoint();
    if (point != nullptr && _petObject != nullptr) {
        glm::vec3 target = point->WorldPosition();
        // MoveStep runs before the count is compared, and the loop ends as soon as it reports
        // arrival.
        for (int steps = 0; !_walker.MoveStep(*_petObject, target, dt) && steps < kMaxWalkSteps;
             ++steps) {
            co_await engine::WaitForFixedUpdate{};
        }
        // Puts the pet exactly on the point, also when the step limit ended the walk early.
        _petObject->SetWorldPosition(target);
        SetMove(false);
        glm::quat facing = SpotWalker::YawRotation(entry->RotationAngle());
        while (!_walker.TurnStep(*_petObject, facing, dt)) {
            co_await engine::WaitForFixedUpdate{};
        }
    }
    // Also needed when there was no point to walk to, as the flag was set at the top.
    SetMove(false);
    // Pets idle with their own clips wherever they stand.
    if (_animator != nullptr && _model) {
        // The clip goes into the slot before the pose is selected, so the pose starts with the
        // right one.
        _animator->SetClip(std::string(SM::kTopicSlot), _model->FindClip(entry->AnimationClip()));
    }
    SetInt(SM::kIdleIndex, SM::kTopicPose);
}

// Jumps to the base place without walking. The current entry is kept, so that MoveFromWardrobePos
// can send the pet back to it.
void PetAnimationController::MoveToWardrobePos() {
    if (_currentCharacterAnimationModel != nullptr) {
        _currentCharacterAnimationModel->StopAnimationProp(false);
    }
    StopRoutine(_moveRoutine);
    SetMove(false);
    SetInt(SM::kIdleIndex, SM::kTopicPose);
    if (_petObject != nullptr) {
        _petObject->SetWorldPosition(_basePosition);
        _petObject->SetWorldRotation(SpotWalker::YawRotation(_baseYaw));
    }
}

void PetAnimationController::MoveFromWardrobePos() {
    StopRoutine(_moveRoutine);
    // During a recording the pet returns to the place chosen for it; otherwise, or if none was
    // chosen, it goes to its default place.
    if (_videoProgressManager->IsVideoRecording() && _currentCharacterAnimationModel != nullptr) {
        Walk(_currentCharacterAnimationModel);
    } else {
        SetDefaultPosition();
    }
}

void PetAnimationController::SetInt(std::string_view name, int value) {
    if (_animator != nullptr) {
        _animator->SetInteger(name, value);
    }
}

void PetAnimationController::SetMove(bool moving) {
    if (_animator != nullptr) {
        _animator->SetBool(SM::kIsMove, moving);
    }
}

}  // namespace vc
