#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "game/Enums/EquipmentEnum.h"
#include "game/Enums/RoomEnum.h"
#include "game/Models/RoomAnimationModel.h"
#include "game/Models/RoomItem.h"
#include "game/SO/ExteriorDataSO.h"

namespace vc::engine {
class ModelLibrary;
class ParticleEmitter;
class RoutineRunner;
class SceneObject;
}  // namespace vc::engine

namespace vc {

// A loaded room: the instance of its template and what the template marks in it, read from
// the model's named empties: Item_<item> (equipment), Spot_<topic> / GuestSpot_<topic> /
// PetSpot_<topic> (animation places; "Idle" for idling), Plaque, Camera_Main, Camera_Record,
// Lamp_<n>. Destroying it removes the room from the scene.
class RoomModel {
public:
    engine::Action<RoomEnum, EquipmentEnum> SomeItemSelectAction;
    engine::Action<const std::vector<RoomItem*>&> RoomItemsPrepareAction;

    // `root` is the room's object in the world, holding the model's instance; it is destroyed
    // with the room model.
    RoomModel(RoomEnum room, engine::SceneObject& root, const ExteriorDataSO& exterior,
              const RoomItemSettings& items, engine::ModelLibrary* library,
              engine::RoutineRunner* routines);
    ~RoomModel();
    RoomModel(const RoomModel&) = delete;
    RoomModel& operator=(const RoomModel&) = delete;

    RoomEnum GetRoomEnum() const { return _roomEnum; }
    void EnableRoom(bool enabled);
    bool IsEnabled() const;
    engine::SceneObject& RoomParent() const { return *_roomParent; }
    const ExteriorDataSO& ExteriorData() const { return _exteriorData; }

    const std::vector<RoomItem*>& RoomItems() const { return _roomItemViews; }
    RoomItem* FindItem(EquipmentEnum item) const;
    // Shows an open item at a stage, as a load does (no delay, no particles).
    void PrepareRoomItem(EquipmentEnum item, int upgradeIndex);
    void UnlockRoomItem(EquipmentEnum item);
    void UpgradeRoomItem(EquipmentEnum item, int upgradeIndex);
    void DisableOutlines();

    const std::vector<RoomAnimationModel>& RoomAnimationModels() const {
        return _roomAnimationModels;
    }
    const std::vector<RoomAnimationModel>& BlogerRoomAnimationModels() const {
        return _blogerRoomAnimationModels;
    }
    const std::vector<RoomAnimationModel>& PetAnimationModels() const {
        return _petAnimationModels;
    }
    engine::SceneObject* ProgressButtonPosition() const { return _progressButtonPosition; }
    engine::ParticleEmitter* ProgressButtonParticles() const { return _progressButtonParticles; }
    // A camera suggestion of the template ("Camera_Main", "Camera_Record"), or null.
    engine::SceneObject* CameraMarker(const std::string& name) const;
    const std::vector<engine::SceneObject*>& Lamps() const { return _lamps; }

private:
    void ReadMarkers(engine::SceneObject& object);
    void AddSpot(std::vector<RoomAnimationModel>& list, const std::string& topicName,
                 engine::SceneObject& point, bool isCollaboration);
    void AddItem(EquipmentEnum item, engine::SceneObject& marker);

    RoomEnum _roomEnum;
    engine::SceneObject* _roomParent;
    engine::SceneObject* _items;
    ExteriorDataSO _exteriorData;
    RoomItemSettings _itemSettings;
    engine::ModelLibrary* _library;
    engine::RoutineRunner* _routines;
    std::vector<std::unique_ptr<RoomItem>> _roomDataSOs;
    std::vector<RoomItem*> _roomItemViews;
    std::vector<RoomAnimationModel> _roomAnimationModels;
    std::vector<RoomAnimationModel> _blogerRoomAnimationModels;
    std::vector<RoomAnimationModel> _petAnimationModels;
    engine::SceneObject* _progressButtonPosition = nullptr;
    engine::ParticleEmitter* _progressButtonParticles = nullptr;
    std::vector<engine::SceneObject*> _cameraMarkers;
    std::vector<engine::SceneObject*> _lamps;
    engine::Subscriptions _subs;
};

}  // namespace vc
