/*
 * Declares a pet that its owner creates, binds and wakes by hand, in that order. Showing it starts
 * the model load, and the hat and animator pointers stay null until that load succeeds, so the
 * rest of the class has to cope with their absence. One routine handle stands for the current
 * walk, and starting another replaces it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/events/Subscriptions.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "game/Controllers/SpotWalker.h"
#include "game/Enums/ZooShopCategoryEnum.h"
#include "game/Models/CharacterAnimationModel.h"
#include "game/Models/ItemPositionData.h"
#include "game/Wardrobe/DressedItemData.h"

namespace vc::engine {
class Animator;
class MeshRenderer;
class SceneObject;
struct Model;
}  // namespace vc::engine

namespace vc {

class RoomsManager;
class VideoProgressManager;
struct RoomAnimationData;

// One pet of the shop: its animated model (loaded when first shown), a hat slot, and its walk
// between the room's pet places with the recording.
class PetAnimationController final : public engine::Component {
public:
    // Bind keeps only the addresses, so both managers must outlive the pet.
    struct Refs {
        VideoProgressManager& video;
        RoomsManager& rooms;
    };

    PetAnimationController(std::uint32_t petIndex, std::string address);
    void Bind(const Refs& refs);
    void Awake() override;
    void OnDestroy() override;

    std::uint32_t PetIndex() const { return _petIndex; }
    void SetItem(ZooShopCategoryEnum category, const std::shared_ptr<const engine::Mesh>& mesh,
                 const std::vector<engine::Material>& material, const ItemPositionData& placement);
    void SetAnimationIndex(int index);
    void EnablePet(bool enabled);
    bool IsPetActive() const { return _isPetActive; }
    void SetDefaultPosition();
    void MoveToWardrobePos();
    void MoveFromWardrobePos();
    // Null if there was no world when Awake ran.
    engine::SceneObject* PetObject() const { return _petObject; }
    // Null until a model with a HatSlot has been loaded.
    engine::MeshRenderer* Hat() const { return _hatSlotmeshRenderer; }
    // Stays true through the turn at the end of the walk, until the routine has set the pose.
    bool IsMoving() const { return _moveRoutine.IsRunning(); }

    // Read in Awake and again on each MoveToWardrobePos, so a later change shows at the next
    // wardrobe visit.
    glm::vec3 _basePosition{-0.4f, 0.0f, 0.45f};
    float _baseYaw = 55.0f;

private:
    void Load();
    void OnRecordStarted();
    void OnRecordFinished();
    CharacterAnimationData* Choose(const RoomAnimationData* spot);
    void Walk(CharacterAnimationData* entry);
    engine::Routine MoveRoutine(CharacterAnimationData* entry);
    void SetInt(std::string_view name, int value);
    void SetMove(bool moving);

    std::uint32_t _petIndex;
    std::string _address;
    VideoProgressManager* _videoProgressManager = nullptr;
    RoomsManager* _roomsManager = nullptr;
    engine::SceneObject* _petObject = nullptr;
    engine::SceneObject* _hatSlotTransform = nullptr;
    engine::SceneObject* _hat = nullptr;
    engine::MeshRenderer* _hatSlotmeshRenderer = nullptr;
    engine::Animator* _animator = nullptr;
    // Set only when a load succeeds; it also tells OnDestroy that there is something to release.
    std::shared_ptr<const engine::Model> _model;
    std::vector<CharacterAnimationModel> _characterAnimationModels;
    SpotWalker _walker;
    bool _isPetActive = false;
    // True from the load request until its callback, so showing the pet twice does not request the
    // model twice.
    bool _loading = false;
    // Points into the clip list inside `_characterAnimationModels`, which must therefore not grow
    // or shrink after construction.
    CharacterAnimationData* _currentCharacterAnimationModel = nullptr;
    engine::RoutineHandle _moveRoutine;
    // A hat chosen before the model arrived.
    bool _hasPendingHat = false;
    // Shared ownership keeps the mesh alive while the pet's model is still loading.
    std::shared_ptr<const engine::Mesh> _pendingMesh;
    std::vector<engine::Material> _pendingMaterial;
    ItemPositionData _pendingPlacement;
    // The number means nothing; only the lifetime counts, as it ends with the pet and tells a late
    // load callback so.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    engine::Subscriptions _subs;
};

}  // namespace vc
