/*
 * Reads the rooms from JSON, builds the camera, light and award plaques they share, and swaps the
 * current room when an asynchronous load finishes. EquipmentPrepare starts a load, LoadRoom waits
 * for it, ShowRoom replaces the previous room and PrepareItems puts the player's equipment in
 * place; the getters then answer from _currentRoomModel. Awake loads the content before building
 * the rig, which takes its first framing and plaque colours from it. _roomState tells ShowRoom
 * whether the wardrobe is open and the new room has to stay hidden.
 */
#include "game/Managers/RoomsManager.h"

#include <algorithm>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/ModelLibrary.h"
#include "engine/assets/TextFile.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Extras.h"
#include "engine/scene/Light.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/PrimitiveMesh.h"
#include "engine/scene/World.h"
#include "game/Managers/DataManager.h"
#include "game/SO/RoomEquipmentDataSO.h"

namespace vc {
namespace {

using Json = nlohmann::json;

glm::vec3 ReadVec3(const Json& j, const char* field, glm::vec3 fallback) {
    // Takes exactly three numbers or none: an array of two, or one with a string in it, gives the
    // whole fallback rather than a mixed vector.
    if (!j.contains(field) || !j[field].is_array() || j[field].size() != 3) {
        return fallback;
    }
    for (const auto& v : j[field]) {
        if (!v.is_number()) {
            return fallback;
        }
    }
    return {j[field][0].get<float>(), j[field][1].get<float>(), j[field][2].get<float>()};
}

engine::Color ReadColor(const Json& j, const char* field, engine::Color fallback,
                        const std::string& where) {
    // An absent field is normal and stays silent; a field that is present but unreadable is logged
    // with its place in the content.
    if (!j.contains(field)) {
        return fallback;
    }
    if (j[field].is_string()) {
        if (auto c = engine::Color::TryFromHex(j[field].get<std::string>())) {
            return *c;
        }
    }
    engine::Log::Warning(where + ": field '" + std::string(field) + "' is not a colour");
    return fallback;
}

void ReadFramings(const Json& j, std::map<std::string, CameraFramingData, std::less<>>& out) {
    if (!j.is_object()) {
        return;
    }
    for (const auto& [name, f] : j.items()) {
        // Starts from the default framing, so an entry need only give the fields it changes. A
        // name already in the map is replaced, while other names stay.
        CameraFramingData framing;
        framing.position = ReadVec3(f, "position", framing.position);
        framing.target = ReadVec3(f, "target", framing.target);
        framing.fieldOfView = f.value("fov", framing.fieldOfView);
        framing.blendTime = f.value("blend", framing.blendTime);
        out[name] = framing;
    }
}

void ReadExterior(const Json& j, ExteriorDataSO& exterior, const std::string& where) {
    // The current values serve as fallbacks, so calls can be layered: a second source changes just
    // the fields it contains.
    exterior.LightDicrection = ReadVec3(j, "lightEuler", exterior.LightDicrection);
    exterior.SkyBoxColor = ReadColor(j, "sky", exterior.SkyBoxColor, where);
}

// A framing from a camera marker of the template: it looks down its local -Z, with the
// vertical field of view its extras give ("yfov", degrees).
CameraFramingData FromMarker(const engine::SceneObject& marker, float fieldOfView) {
    CameraFramingData framing;
    framing.position = marker.WorldPosition();
    // A framing stores a point to look at, not a direction, so a point 10 units ahead of the
    // marker is used.
    framing.target = framing.position + marker.Forward() * 10.0f;
    framing.fieldOfView = fieldOfView;
    if (const auto* extras = marker.GetComponent<engine::Extras>()) {
        // Parsing without exceptions turns bad text into a discarded value, which fails the object
        // test and leaves the given field of view.
        Json j = Json::parse(extras->Json(), nullptr, false);
        if (j.is_object() && j.contains("yfov") && j["yfov"].is_number()) {
            framing.fieldOfView = j["yfov"].get<float>();
        }
    }
    return framing;
}

}  // namespace

void RoomsManager::Bind(const Refs& refs) {
    _dataManager = &refs.data;
}

void RoomsManager::Awake() {
    // Rooms passed to SetRooms beforehand leave the file unread, and with it the plaque colours,
    // shared framings, item settings and wardrobe.
    if (_roomsAssetReference.empty()) {
        LoadRooms(std::string(VC_CONTENT_DIR) + "/rooms.json");
    }
    // Comes after loading because the rig uses the framings and makes one plaque per colour read.
    BuildRig();
}

void RoomsManager::OnDestroy() {
    // The subscriptions are to the room model's own actions, so they go before the model does.
    _roomSubs.Clear();
    _currentRoomModel.reset();
}

void RoomsManager::BuildRig() {
    engine::World* world = Engine().world;
    // An existing camera means the rig is already built; a second run would add another camera,
    // light and set of plaques.
    if (world == nullptr || _mainCamera != nullptr) {
        return;
    }
    auto& rig = world->Root().CreateChild("Rig");
    auto& cameraObject = rig.CreateChild("MainCamera");
    _mainCamera = &cameraObject.AddComponent<engine::Camera>();
    CameraFramingData start;
    if (auto it = _defaultFramings.find("RoomZoomOut"); it != _defaultFramings.end()) {
        start = it->second;
    }
    cameraObject.SetLocalPosition(start.position);
    // The direction must have unit length for the look-at. Position and target therefore have to
    // differ, and the view must not run straight up or down along the up axis.
    cameraObject.SetLocalRotation(
        glm::quatLookAt(glm::normalize(start.target - start.position), {0, 1, 0}));
    _mainCamera->SetFieldOfView(start.fieldOfView);
    // Anything nearer than 1 unit or farther than 80 is cut from the picture, so room content has
    // to fit between them.
    _mainCamera->SetClipPlanes(1.0f, 80.0f);
    world->SetMainCamera(_mainCamera);
    _lightTransform = &rig.CreateChild("Light");
    _light = &_lightTransform->AddComponent<engine::Light>();
    world->SetMainLight(_light);
    // One plaque per award, hidden until the channel earns it.
    auto& plaques = rig.CreateChild("Plaques");
    // One mesh is shared by the plaques; they differ in their material alone.
    auto board = engine::PrimitiveMesh::Box({0.5f, 0.62f, 0.05f});
    for (std::size_t i = 0; i < _plaqueColors.size(); ++i) {
        auto& plaque = plaques.CreateChild("Plaque_" + std::to_string(i + 1));
        engine::Material material;
        material.name = "Plaque";
        // The hex colour is converted to linear before it goes into the material. The emissive
        // part is 15 % of it.
        engine::Color c = engine::Color::FromHex(_plaqueColors[i]);
        material.baseColor = glm::vec4(engine::LinearColor(c), 1.0f);
        material.emissive = glm::vec3(material.baseColor) * 0.15f;
        plaque.AddComponent<engine::MeshRenderer>(board, std::vector<engine::Material>{material});
        plaque.SetActive(false);
        // Stored in the order of the colours, because PlaceProgressButton picks a plaque by its
        // index here.
        _progressButtons.push_back(&plaque);
    }
}

void RoomsManager::SetRooms(std::vector<RoomBucket> rooms) {
    _roomsAssetReference = std::move(rooms);
}

bool RoomsManager::LoadRooms(const std::string& path) {
    auto text = engine::ReadTextFile(path, "Rooms");
    // An unreadable file becomes a null document and fails the same test as malformed JSON. The
    // test precedes any assignment, so a rejected file changes no member.
    Json doc = text ? Json::parse(*text, nullptr, false) : Json();
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("rooms") ||
        !doc["rooms"].is_array()) {
        engine::Log::Error(path + ": not a rooms file (an object with a \"rooms\" array)");
        return false;
    }
    if (doc.contains("items") && doc["items"].is_object()) {
        const Json& items = doc["items"];
        _itemSettings.boxAddress = items.value("box", _itemSettings.boxAddress);
        _itemSettings.stagePattern = items.value("stage", _itemSettings.stagePattern);
        // At least one stage, even if the content says 0 or less.
        _itemSettings.stages = std::max(1, items.value("stages", _itemSettings.stages));
        _itemSettings.openingDelayTime =
            items.value("openingDelayTime", _itemSettings.openingDelayTime);
        if (items.contains("stageLevels") && items["stageLevels"].is_array()) {
            // Levels from the content replace the defaults instead of adding to them. An entry
            // that is not an integer counts as level 1.
            _upgradeLevels.clear();
            for (const auto& v : items["stageLevels"]) {
                _upgradeLevels.push_back(v.is_number_integer() ? v.get<int>() : 1);
            }
        }
    }
    if (doc.contains("plaques") && doc["plaques"].is_array()) {
        for (const auto& v : doc["plaques"]) {
            // An entry that is not a string becomes white instead of being skipped, so later
            // plaques keep their index.
            _plaqueColors.push_back(v.is_string() ? v.get<std::string>() : "#FFFFFF");
        }
    }
    if (doc.contains("wardrobe") && doc["wardrobe"].is_object()) {
        _wardrobeAddress = doc["wardrobe"].value("model", _wardrobeAddress);
        ReadExterior(doc["wardrobe"], _wardrobeExterior, path + ": wardrobe");
    }
    if (doc.contains("framings")) {
        ReadFramings(doc["framings"], _defaultFramings);
    }
    std::vector<RoomBucket> rooms;
    for (std::size_t i = 0; i < doc["rooms"].size(); ++i) {
        const Json& entry = doc["rooms"][i];
        std::string where = path + ": rooms[" + std::to_string(i) + "]";
        auto room = entry.contains("room") && entry["room"].is_string()
                        ? EnumParse<RoomEnum>(entry["room"].get<std::string>())
                        : std::nullopt;
        // One bad entry costs just that room; the others still load.
        if (!room) {
            engine::Log::Error(where + ": field 'room' names no room; entry skipped");
            continue;
        }
        RoomBucket bucket;
        bucket.Key = *room;
        bucket.Reference = entry.value("model", std::string());
        ReadExterior(entry, bucket.Exterior, where);
        // Without a picture field the name is built from the room's own name with the prefix
        // Room_.
        bucket.Picture = entry.value("picture", "Room_" + EnumName(*room));
        if (entry.contains("framings")) {
            ReadFramings(entry["framings"], bucket.Framings);
        }
        rooms.push_back(std::move(bucket));
    }
    // Swapped in after the loop is done. Pointers obtained earlier from FindBucket are no longer
    // valid after this.
    _roomsAssetReference = std::move(rooms);
    return true;
}

const RoomsManager::RoomBucket* RoomsManager::FindBucket(RoomEnum room) const {
    // With two entries for the same room the first one wins.
    for (const auto& bucket : _roomsAssetReference) {
        if (bucket.Key == room) {
            return &bucket;
        }
    }
    return nullptr;
}

void RoomsManager::EquipmentPrepare(const RoomEquipmentDataSO& data,
                                    std::function<void()> callback) {
    const RoomBucket* bucket = FindBucket(data.GetRoomEnum());
    // In this case the callback is not run, unlike after a failed model load, where LoadRoom still
    // reaches it.
    if (bucket == nullptr || bucket->Reference.empty() || Engine().models == nullptr ||
        Engine().world == nullptr) {
        engine::Log::Error("EquipmentPrepare: no template for room " +
                           EnumName(data.GetRoomEnum()));
        return;
    }
    // Not tracked by handle: overlapping loads run side by side, as instantiations do.
    StartRoutine(LoadRoom(*bucket, std::move(callback)));
}

// The bucket is taken by value because the routine outlives the call, and SetRooms or LoadRooms
// may replace the list during the wait. When loads overlap, the one that finishes last becomes the
// current room.
engine::Routine RoomsManager::LoadRoom(RoomBucket bucket, std::function<void()> callback) {
    auto load = Engine().models->LoadAsync(bucket.Reference);
    co_await load.Wait();
    // A missing or broken model was logged by the library; the room is shown empty so that
    // the start-up chain and the player's flow carry on.
    ShowRoom(bucket, load.Result());
    RoomEquipmentDataSO data(bucket.Key, 1.0f);
    // Needs the room model that ShowRoom has just created. The callback follows, so it finds the
    // equipment already in place.
    PrepareItems(data);
    if (callback) {
        callback();
    }
}

void RoomsManager::ShowRoom(const RoomBucket& bucket,
                            const std::shared_ptr<const engine::Model>& model) {
    if (_currentRoomModel) {
        // Taken down in order of use: listeners first, then the room model, and the asset last,
        // once the old model no longer needs it.
        _roomSubs.Clear();
        _currentRoomModel.reset();
        if (!_currentAddress.empty()) {
            Engine().models->Release(_currentAddress);
        }
    }
    // Recorded only for a model that did load, so a room shown empty after a failed load releases
    // nothing when it is replaced.
    _currentAddress = model ? bucket.Reference : std::string();
    engine::SceneObject& root = Engine().world->Root().CreateChild(EnumName(bucket.Key));
    // A copy, so the template's values do not change the bucket kept for the next visit.
    ExteriorDataSO exterior = bucket.Exterior;
    if (model) {
        model->Instantiate(root, "Model");
        // The template's own light and sky win over the content defaults.
        Json extras = Json::parse(model->RootExtras(), nullptr, false);
        if (extras.is_object()) {
            ReadExterior(extras, exterior, "Model " + bucket.Reference);
        }
    }
    _currentHandleResult = &root;
    _currentRoomModel = std::make_unique<RoomModel>(bucket.Key, root, exterior, _itemSettings,
                                                    Engine().models, Engine().routines);
    // The room's events are passed on through the manager's actions, so outside listeners
    // subscribe once and keep working when the room changes.
    _roomSubs.Add(
        _currentRoomModel->SomeItemSelectAction,
        [this](RoomEnum room, EquipmentEnum item) { RoomItemSelectAction.Invoke(room, item); });
    _roomSubs.Add(
        _currentRoomModel->RoomItemsPrepareAction,
        [this](const std::vector<RoomItem*>& items) { RoomItemsPrepareAction.Invoke(items); });
    // While the wardrobe is open the new room stays hidden, and its light and sky are not applied;
    // DisableWardrobeRoom does both later.
    if (_roomState == vc::RoomState::Wardrobe) {
        _currentRoomModel->EnableRoom(false);
    } else {
        EnableRoom(*_currentRoomModel);
    }
    EnableProgressButton();
    // Raised before LoadRoom calls PrepareItems, so listeners see the new room before the player's
    // equipment has been prepared in it.
    RoomChangedAction.Invoke(bucket.Key);
}

void RoomsManager::PrepareItems(const RoomEquipmentDataSO& data) {
    RoomData* roomData =
        _dataManager != nullptr ? _dataManager->GetRoomDataByType(data.GetRoomEnum()) : nullptr;
    if (roomData != nullptr) {
        for (const EquipmentData& item : roomData->EquipmentDatas) {
            // Records at level 0 are not prepared. Without player data no item is, but the linking
            // below still runs.
            if (item.Level > 0) {
                _currentRoomModel->PrepareRoomItem(item.EquipmentEnum, GetUpgradeIndex(item.Level));
            }
        }
    }
    // A separate pass after the loop above, so the items are linked once the preparing is done,
    // whether they were prepared or not.
    for (RoomItem* item : _currentRoomModel->RoomItems()) {
        item->LinkItem();
    }
}

void RoomsManager::EnableRoom(RoomModel& room) {
    room.EnableRoom(true);
    // Light and background belong to the shared rig rather than the room, so they have to be set
    // again whenever a room comes on show.
    ApplyExterior(room.ExteriorData());
}

void RoomsManager::ApplyExterior(const ExteriorDataSO& exterior) {
    if (_light != nullptr) {
        _light->SetEulerAngles(exterior.LightDicrection);
    }
    if (_mainCamera != nullptr) {
        _mainCamera->SetBackgroundColor(exterior.SkyBoxColor);
    }
}

std::vector<RoomItem*> RoomsManager::GetCurrentRoomItems() const {
    return _currentRoomModel ? _currentRoomModel->RoomItems() : std::vector<RoomItem*>{};
}

// Draws a random place for the topic, or from the first idle entry if the topic has none. The
// result points into the given list, so do not keep it across a room change.
const RoomAnimationData* RoomsManager::Draw(const std::vector<RoomAnimationModel>& list,
                                            TopicEnum topic, const char* who) const {
    auto pick = [this](const RoomAnimationModel& model) -> const RoomAnimationData* {
        const auto& datas = model._roomAnimationDatas;
        if (datas.empty()) {
            return nullptr;
        }
        int n = static_cast<int>(datas.size());
        int i = Engine().random != nullptr ? Engine().random->Range(0, n) : 0;
        // The clamp keeps the index inside the list whatever the generator returns: with three
        // places it stays between 0 and 2. Without a generator the first place is used.
        return &datas[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
    };
    for (const auto& model : list) {
        if (model._topicEnum == topic) {
            // A matching entry without places is passed over, and the search goes on to later
            // entries for the same topic.
            if (const RoomAnimationData* found = pick(model)) {
                return found;
            }
        }
    }
    std::string room = _currentRoomModel ? EnumName(_currentRoomModel->GetRoomEnum()) : "none";
    for (const auto& model : list) {
        if (model._topicEnum == TopicEnum::None) {
            engine::Log::Warning("Room " + room + " has no " + who + " place for " +
                                 EnumName(topic) + "; the idle place is used");
            return pick(model);
        }
    }
    engine::Log::Warning("Room " + room + " has no " + who + " place for " + EnumName(topic) +
                         " nor an idle one");
    return nullptr;
}

const RoomAnimationData* RoomsManager::GetRoomAnimationData(TopicEnum topic) const {
    return _currentRoomModel ? Draw(_currentRoomModel->RoomAnimationModels(), topic, "character")
                             : nullptr;
}

const RoomAnimationData* RoomsManager::GetBlogerRoomAnimationData(TopicEnum topic) const {
    return _currentRoomModel ? Draw(_currentRoomModel->BlogerRoomAnimationModels(), topic, "guest")
                             : nullptr;
}

const RoomAnimationData* RoomsManager::GetPetRoomAnimationData(TopicEnum topic) const {
    return _currentRoomModel ? Draw(_currentRoomModel->PetAnimationModels(), topic, "pet")
                             : nullptr;
}

void RoomsManager::PlaceProgressButton() {
    int index = _dataManager != nullptr ? static_cast<int>(_dataManager->ButtonProgressEnum()) : 0;
    // No award, or no player state to ask, leaves the plaques as they are.
    if (index <= 0) {
        return;
    }
    // Hidden before the checks below, so at most one plaque is visible afterwards, and none if the
    // award has no plaque or the room no place.
    for (auto* plaque : _progressButtons) {
        plaque->SetActive(false);
    }
    // The award number is used directly as the index: with four plaques, 3 is the highest that can
    // be shown.
    if (index >= static_cast<int>(_progressButtons.size())) {
        engine::Log::Warning("No plaque object for award " + std::to_string(index));
        return;
    }
    engine::SceneObject* place =
        _currentRoomModel ? _currentRoomModel->ProgressButtonPosition() : nullptr;
    engine::SceneObject& plaque = *_progressButtons[static_cast<std::size_t>(index)];
    if (place == nullptr) {
        return;  // a room without a plaque place shows none
    }
    // The pose is copied instead of attaching the plaque to the room, so the plaque stays in the
    // rig when the room is replaced.
    plaque.SetWorldPosition(place->WorldPosition());
    plaque.SetWorldRotation(place->WorldRotation());
    plaque.SetActive(true);
}

void RoomsManager::EnableProgressButton() {
    PlaceProgressButton();
}

void RoomsManager::UnlockProgressButton() {
    PlaceProgressButton();
    // The particles belong to the current room, and a room may have none.
    if (_currentRoomModel && _currentRoomModel->ProgressButtonParticles() != nullptr) {
        _currentRoomModel->ProgressButtonParticles()->Play();
    }
}

void RoomsManager::EnableWardrobeRoom() {
    engine::World* world = Engine().world;
    // The root is made on the first visit; later visits switch the same object back on without
    // loading again.
    if (world != nullptr && _wardrobeRoomModel == nullptr) {
        _wardrobeRoomModel = &world->Root().CreateChild("WardrobeRoom");
        if (Engine().models != nullptr && !_wardrobeAddress.empty()) {
            std::string address = _wardrobeAddress;
            engine::SceneObject* parent = _wardrobeRoomModel;
            Engine().models->LoadAsync(address).Then(
                [this, address, parent](const std::shared_ptr<const engine::Model>& model) {
                    // The model arrives later, so the root is compared with the one the load was
                    // started for. If they differ, the model is released instead of being placed,
                    // which keeps loads and releases balanced.
                    if (model && parent == _wardrobeRoomModel) {
                        model->Instantiate(*parent, "Model");
                        _wardrobeLoaded = address;
                    } else if (model) {
                        Engine().models->Release(address);
                    }
                });
        }
    }
    if (_wardrobeRoomModel != nullptr) {
        _wardrobeRoomModel->SetActive(true);
    }
    // Set at once, without waiting for the wardrobe model to arrive.
    ApplyExterior(_wardrobeExterior);
    if (_currentRoomModel) {
        _currentRoomModel->EnableRoom(false);
    }
    for (auto* plaque : _progressButtons) {
        plaque->SetActive(false);
    }
    // ShowRoom reads this state, so a room whose load finishes during the visit does not appear
    // over the wardrobe.
    _roomState = vc::RoomState::Wardrobe;
}

void RoomsManager::DisableWardrobeRoom() {
    if (_wardrobeRoomModel != nullptr) {
        _wardrobeRoomModel->SetActive(false);
    }
    if (_currentRoomModel) {
        // Showing the room also puts back its light and sky, which the wardrobe had replaced.
        EnableRoom(*_currentRoomModel);
    }
    // The plaques were hidden on entry, so the earned one is placed again.
    PlaceProgressButton();
    _roomState = vc::RoomState::ActionRoom;
}

void RoomsManager::DisablePropsHighlights() {
    if (_currentRoomModel) {
        _currentRoomModel->DisableOutlines();
    }
}

void RoomsManager::AddEquipmentToUnlockQueue(const EquipmentData& item) {
    // Items are compared by kind alone; queueing the same kind twice keeps the first record and
    // unlocks it once.
    auto same = [&](const EquipmentData& e) { return e.EquipmentEnum == item.EquipmentEnum; };
    if (std::none_of(_equipmentsToUnlock.begin(), _equipmentsToUnlock.end(), same)) {
        _equipmentsToUnlock.push_back(item);
    }
}

void RoomsManager::AddEquipmentToUpgradeQueue(const EquipmentData& item) {
    auto same = [&](const EquipmentData& e) { return e.EquipmentEnum == item.EquipmentEnum; };
    auto it = std::find_if(_equipmentsToUpgrade.begin(), _equipmentsToUpgrade.end(), same);
    if (it == _equipmentsToUpgrade.end()) {
        _equipmentsToUpgrade.push_back(item);
    } else {
        // Level 3 followed by 5 leaves 5, and a late 4 does not lower it.
        it->Level = std::max(it->Level, item.Level);  // the newest level is the one to show
    }
}

void RoomsManager::AddEquipmentToUnlockQueue(const EquipmentItemData& item) {
    // The queues use just the item and its level, so the third value is left at 0.
    AddEquipmentToUnlockQueue(EquipmentData{item.UpgradeItemEnum(), item.Level(), 0});
}

void RoomsManager::AddEquipmentToUpgradeQueue(const EquipmentItemData& item) {
    AddEquipmentToUpgradeQueue(EquipmentData{item.UpgradeItemEnum(), item.Level(), 0});
}

void RoomsManager::UnlockEquipments() {
    // Meant to run with a room on show: without one UnlockItem does nothing, yet the queue is
    // emptied.
    for (const EquipmentData& item : _equipmentsToUnlock) {
        UnlockItem(item.EquipmentEnum);
    }
    _equipmentsToUnlock.clear();
}

void RoomsManager::UpgradeEquipments() {
    for (const EquipmentData& item : _equipmentsToUpgrade) {
        // The queue holds levels; UpgradeItem turns them into stages when they are shown, using
        // the thresholds in force then.
        UpgradeItem(item.EquipmentEnum, item.Level);
    }
    _equipmentsToUpgrade.clear();
}

void RoomsManager::UnlockItem(EquipmentEnum item) {
    if (_currentRoomModel) {
        _currentRoomModel->UnlockRoomItem(item);
    }
}

void RoomsManager::UpgradeItem(EquipmentEnum item, int level) {
    if (_currentRoomModel) {
        _currentRoomModel->UpgradeRoomItem(item, GetUpgradeIndex(level));
    }
}

int RoomsManager::GetUpgradeIndex(int level) const {
    // Counts the thresholds reached, minus one. With thresholds 1, 5 and 10, level 7 passes two of
    // them and gives index 1. A level below the lowest threshold, or an empty list, gives 0. Their
    // order does not matter.
    int index = -1;
    for (int threshold : _upgradeLevels) {
        if (level >= threshold) {
            ++index;
        }
    }
    return std::max(index, 0);
}

std::optional<CameraFramingData> RoomsManager::Framing(const std::string& name) const {
    // Looks in the current room's framings first, then in the shared ones, then at the template's
    // markers, so content can override a view for a single room. Without a room the Default entry
    // is tried.
    RoomEnum room = _currentRoomModel ? _currentRoomModel->GetRoomEnum() : RoomEnum::Default;
    if (const RoomBucket* bucket = FindBucket(room)) {
        if (auto it = bucket->Framings.find(name); it != bucket->Framings.end()) {
            return it->second;
        }
    }
    if (auto shared = _defaultFramings.find(name); shared != _defaultFramings.end()) {
        return shared->second;
    }
    // Without content values the template's own camera suggestions serve.
    static const std::map<std::string, std::string, std::less<>> kMarkers{
        {"RoomZoomOut", "Camera_Main"},
        {"StartGame", "Camera_Main"},
        {"RoomZoomIn", "Camera_Record"},
        {"CollabRoomZoomIn", "Camera_Record"}};
    // Only the names listed above have a marker, and a marker needs a room on show to be found in.
    if (auto marker = kMarkers.find(name); marker != kMarkers.end() && _currentRoomModel) {
        if (auto* object = _currentRoomModel->CameraMarker(marker->second)) {
            // The 38 degrees apply if the marker's extras give no field of view.
            return FromMarker(*object, 38.0f);
        }
    }
    // The caller has to handle an empty result: an unknown name is neither logged nor replaced by
    // a default framing.
    return std::nullopt;
}

}  // namespace vc
