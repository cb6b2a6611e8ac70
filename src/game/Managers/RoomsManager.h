#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/Configurations/CameraFramingData.h"
#include "game/Data/EquipmentData.h"
#include "game/Data/EquipmentItemData.h"
#include "game/Enums/EquipmentEnum.h"
#include "game/Enums/RoomEnum.h"
#include "game/Enums/RoomState.h"
#include "game/Enums/TopicEnum.h"
#include "game/Models/RoomModel.h"

namespace vc::engine {
class Camera;
class Light;
class SceneObject;
struct Model;
}  // namespace vc::engine

namespace vc {

class DataManager;
class RoomEquipmentDataSO;

// Loads the current room's 3D template into the world, swaps it for another, switches to the
// wardrobe scene and back, places the award plaque and plays the scene side of equipment
// unlocks and upgrades. A template whose model is missing or broken is logged and shown empty,
// so the game goes on; a room without a template is logged and nothing changes.
class RoomsManager final : public engine::Component {
public:
    struct RoomBucket {
        RoomEnum Key = RoomEnum::Default;
        std::string Reference;  // the template's model address ("" for rooms still to come)
        ExteriorDataSO Exterior;
        std::string Picture;  // the tile's sprite
        std::map<std::string, CameraFramingData, std::less<>> Framings;
    };
    struct Refs {
        DataManager& data;
    };

    engine::Action<RoomEnum> RoomChangedAction;
    engine::Action<RoomEnum, EquipmentEnum> RoomItemSelectAction;
    engine::Action<const std::vector<RoomItem*>&> RoomItemsPrepareAction;

    void Bind(const Refs& refs);
    void Awake() override;
    void OnDestroy() override;

    // Loads and shows the room of `data`, then calls `callback`. Of two overlapping loads the
    // later to finish is shown.
    void EquipmentPrepare(const RoomEquipmentDataSO& data, std::function<void()> callback);

    RoomModel* CurrentRoomModel() const { return _currentRoomModel.get(); }
    std::vector<RoomItem*> GetCurrentRoomItems() const;
    // A place drawn at random among the current room's places for the topic; without one the
    // idle place (logged), null when the room has neither.
    const RoomAnimationData* GetRoomAnimationData(TopicEnum topic) const;
    const RoomAnimationData* GetBlogerRoomAnimationData(TopicEnum topic) const;
    const RoomAnimationData* GetPetRoomAnimationData(TopicEnum topic) const;

    void EnableProgressButton();
    void UnlockProgressButton();
    void EnableWardrobeRoom();
    void DisableWardrobeRoom();
    void DisablePropsHighlights();

    void AddEquipmentToUnlockQueue(const EquipmentData& item);
    void AddEquipmentToUpgradeQueue(const EquipmentData& item);
    void UnlockEquipments();
    void UpgradeEquipments();
    // One item at once, without the queues.
    void UnlockItem(EquipmentEnum item);
    void UpgradeItem(EquipmentEnum item, int level);

    vc::RoomState RoomState() const { return _roomState; }
    // Stage of an item at a level: how many stage thresholds the level has reached, minus one.
    int GetUpgradeIndex(int level) const;
    void SetUpgradeLevels(std::vector<int> thresholds) { _upgradeLevels = std::move(thresholds); }

    // Room templates (content).
    void SetRooms(std::vector<RoomBucket> rooms);
    const std::vector<RoomBucket>& Rooms() const { return _roomsAssetReference; }
    const RoomBucket* FindBucket(RoomEnum room) const;
    void SetItemSettings(const RoomItemSettings& settings) { _itemSettings = settings; }
    void SetFramings(std::map<std::string, CameraFramingData, std::less<>> framings) {
        _defaultFramings = std::move(framings);
    }
    // Loads content/rooms.json; false (logged) when it cannot be read.
    bool LoadRooms(const std::string& path);
    // The framing `name` for the current room: the room's own, else the shared default, else
    // the template's camera marker; none when there is none of those.
    std::optional<CameraFramingData> Framing(const std::string& name) const;

    engine::Camera* MainCamera() const { return _mainCamera; }
    engine::SceneObject* WardrobeRoot() const { return _wardrobeRoomModel; }
    const std::vector<engine::SceneObject*>& ProgressButtons() const { return _progressButtons; }

    // The same for an item the equipment panel holds.
    void AddEquipmentToUnlockQueue(const EquipmentItemData& item);
    void AddEquipmentToUpgradeQueue(const EquipmentItemData& item);

private:
    engine::Routine LoadRoom(RoomBucket bucket, std::function<void()> callback);
    void ShowRoom(const RoomBucket& bucket, const std::shared_ptr<const engine::Model>& model);
    void PrepareItems(const RoomEquipmentDataSO& data);
    void EnableRoom(RoomModel& room);
    void ApplyExterior(const ExteriorDataSO& exterior);
    void BuildRig();
    void PlaceProgressButton();
    const RoomAnimationData* Draw(const std::vector<RoomAnimationModel>& list, TopicEnum topic,
                                  const char* who) const;

    DataManager* _dataManager = nullptr;
    std::vector<RoomBucket> _roomsAssetReference;
    RoomItemSettings _itemSettings;
    std::vector<int> _upgradeLevels{1, 5, 10, 20};
    std::map<std::string, CameraFramingData, std::less<>> _defaultFramings;
    std::string _wardrobeAddress = "models/rooms/WardrobeRoom.glb";
    ExteriorDataSO _wardrobeExterior;
    std::vector<std::string> _plaqueColors;

    std::unique_ptr<RoomModel> _currentRoomModel;
    std::string _currentAddress;
    engine::SceneObject* _currentHandleResult = nullptr;
    engine::SceneObject* _wardrobeRoomModel = nullptr;
    std::string _wardrobeLoaded;
    std::vector<engine::SceneObject*> _progressButtons;
    engine::SceneObject* _lightTransform = nullptr;
    engine::Light* _light = nullptr;
    engine::Camera* _mainCamera = nullptr;
    std::vector<EquipmentData> _equipmentsToUnlock;
    std::vector<EquipmentData> _equipmentsToUpgrade;
    vc::RoomState _roomState = vc::RoomState::ActionRoom;
    engine::Subscriptions _roomSubs;
};

}  // namespace vc
