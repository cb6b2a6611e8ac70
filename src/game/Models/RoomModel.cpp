/*
 * Turns the named marker objects of a room's scene into its items, animation spots, plaque, camera
 * markers and lamps. The constructor reads the markers first and then forwards each item's
 * selection together with the room's enum value. Later calls find an item by its equipment and
 * either prepare it at once or start its unlock or upgrade routine with this room as owner. That
 * ownership lets the destructor stop them all before the items go.
 */
#include "game/Models/RoomModel.h"

#include <glm/gtx/euler_angles.hpp>

#include "engine/log/Log.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

namespace vc {
namespace {

// The name must be longer than the prefix, so a bare "Item_" does not count as a marker.
bool StartsWith(const std::string& s, std::string_view prefix) {
    return s.size() > prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

// Yaw of an object's facing (+Z) about the vertical, in degrees.
float Yaw(const engine::SceneObject& object) {
    // The zero w leaves out the object's position, so only its direction counts. Facing +Z gives 0
    // degrees and facing +X gives 90.
    glm::vec3 facing = glm::vec3(object.WorldMatrix() * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    return glm::degrees(std::atan2(facing.x, facing.z));
}

}  // namespace

RoomModel::RoomModel(RoomEnum room, engine::SceneObject& root, const ExteriorDataSO& exterior,
                     const RoomItemSettings& items, engine::ModelLibrary* library,
                     engine::RoutineRunner* routines)
    : _roomEnum(room),
      _roomParent(&root),
      _items(&root.CreateChild("Items")),
      _exteriorData(exterior),
      _itemSettings(items),
      _library(library),
      _routines(routines) {
    // Must come before the loop and the plaque check below, which use the items and the plaque
    // position it collects.
    ReadMarkers(root);
    for (auto& item : _roomDataSOs) {
        _roomItemViews.push_back(item.get());
        _subs.Add(item->EquipmentSelectAction,
                  [this](EquipmentEnum e) { SomeItemSelectAction.Invoke(_roomEnum, e); });
    }
    if (_progressButtonPosition != nullptr) {
        auto& particles = _progressButtonPosition->CreateChild("PlaqueParticles");
        _progressButtonParticles =
            &particles.AddComponent<engine::ParticleEmitter>(_itemSettings.openingParticle);
    }
}

RoomModel::~RoomModel() {
    // The order matters: running routines work on the items, and the items hold objects below the
    // root, so routines stop first and the root is destroyed last.
    if (_routines != nullptr) {
        _routines->StopAll(this);
    }
    _subs.Clear();
    _roomDataSOs.clear();
    _roomParent->Destroy();
}

void RoomModel::ReadMarkers(engine::SceneObject& object) {
    // Children are read before they may gain siblings (items go under "Items", not here).
    std::vector<engine::SceneObject*> children;
    for (const auto& child : object.Children()) {
        children.push_back(child.get());
    }
    for (engine::SceneObject* child : children) {
        // Anchors under "Items" carry their markers' names, so reading them would report each item
        // as a duplicate.
        if (child == _items) {
            continue;
        }
        const std::string& name = child->Name();
        if (StartsWith(name, "Item_")) {
            // 5 is the length of "Item_"; what follows must be the name of an EquipmentEnum value.
            // The other prefixes are cut the same way.
            if (auto item = EnumParse<EquipmentEnum>(name.substr(5))) {
                AddItem(*item, *child);
            } else {
                engine::Log::Warning("Room " + EnumName(_roomEnum) + ": marker " + name +
                                     " names no equipment; skipped");
            }
        } else if (StartsWith(name, "Spot_")) {
            AddSpot(_roomAnimationModels, name.substr(5), *child, false);
        } else if (StartsWith(name, "GuestSpot_")) {
            AddSpot(_blogerRoomAnimationModels, name.substr(10), *child, true);
        } else if (StartsWith(name, "PetSpot_")) {
            AddSpot(_petAnimationModels, name.substr(8), *child, false);
        } else if (name == "Plaque") {
            _progressButtonPosition = child;
        } else if (StartsWith(name, "Camera_")) {
            _cameraMarkers.push_back(child);
        } else if (StartsWith(name, "Lamp_")) {
            _lamps.push_back(child);
        }
        // Goes down into each child, recognised or not, so markers may be nested at any depth. If
        // several objects are named "Plaque", the last one read is used.
        ReadMarkers(*child);
    }
}

void RoomModel::AddSpot(std::vector<RoomAnimationModel>& list, const std::string& topicName,
                        engine::SceneObject& point, bool isCollaboration) {
    // "Idle" is handled apart because idling is stored under TopicEnum::None; other names must
    // parse as a topic.
    auto topic = topicName == "Idle" ? std::optional<TopicEnum>(TopicEnum::None)
                                     : EnumParse<TopicEnum>(topicName);
    if (!topic) {
        engine::Log::Warning("Room " + EnumName(_roomEnum) + ": spot " + point.Name() +
                             " names no topic; skipped");
        return;
    }
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const RoomAnimationModel& m) { return m._topicEnum == *topic; });
    if (it == list.end()) {
        list.push_back(RoomAnimationModel{*topic, {}});
        // push_back may move the list's storage, so the iterator is taken anew.
        it = list.end() - 1;
    }
    RoomAnimationData data;
    // The index is the count before adding, so a topic's third spot gets 2. It therefore follows
    // the order in which the markers are read, and reordering them in the scene changes which
    // place an index means.
    data._index = static_cast<std::int32_t>(it->_roomAnimationDatas.size());
    data._animationPoint = &point;
    data._rotationAngle = Yaw(point);
    // Guest spots always count as collaborations; other spots do only when their topic is
    // Collaboration.
    data._isCollaboration = isCollaboration || *topic == TopicEnum::Collaboration;
    it->_roomAnimationDatas.push_back(data);
}

void RoomModel::AddItem(EquipmentEnum item, engine::SceneObject& marker) {
    if (FindItem(item) != nullptr) {
        engine::Log::Warning("Room " + EnumName(_roomEnum) + ": " + marker.Name() +
                             " appears twice; the first one is used");
        return;
    }
    auto& anchor = _items->CreateChild(marker.Name());
    // The pose is copied in world space because the anchor hangs under "Items" and not under the
    // marker's own parent. The marker's scale is not taken over.
    anchor.SetWorldPosition(marker.WorldPosition());
    anchor.SetWorldRotation(marker.WorldRotation());
    _roomDataSOs.push_back(std::make_unique<RoomItem>(item, anchor, _itemSettings, _library));
}

void RoomModel::EnableRoom(bool enabled) {
    _roomParent->SetActive(enabled);
}

bool RoomModel::IsEnabled() const {
    return _roomParent->ActiveSelf();
}

RoomItem* RoomModel::FindItem(EquipmentEnum item) const {
    for (const auto& entry : _roomDataSOs) {
        if (entry->GetEquipmentEnum() == item) {
            return entry.get();
        }
    }
    return nullptr;
}

void RoomModel::PrepareRoomItem(EquipmentEnum item, int upgradeIndex) {
    if (RoomItem* found = FindItem(item)) {
        found->PrepareItem(upgradeIndex);
        // Listeners get the room's whole item list, not only the item just prepared.
        RoomItemsPrepareAction.Invoke(_roomItemViews);
    } else {
        engine::Log::Warning("Room " + EnumName(_roomEnum) + " has no item " + EnumName(item));
    }
}

void RoomModel::UnlockRoomItem(EquipmentEnum item) {
    RoomItem* found = FindItem(item);
    if (found == nullptr) {
        engine::Log::Warning("Room " + EnumName(_roomEnum) + " has no item " + EnumName(item));
        return;
    }
    // Without a routine runner nothing starts, and the box stays as it is.
    if (_routines != nullptr) {
        _routines->Start(found->UnlockItem(), this);
    }
}

void RoomModel::UpgradeRoomItem(EquipmentEnum item, int upgradeIndex) {
    RoomItem* found = FindItem(item);
    if (found == nullptr) {
        engine::Log::Warning("Room " + EnumName(_roomEnum) + " has no item " + EnumName(item));
        return;
    }
    // This only warns; SetItemLevel does the limiting. With four models, index 4 is the first to
    // be reported, and stage 3 is shown.
    if (upgradeIndex > found->ModelCount() - 1) {
        engine::Log::Warning("Room " + EnumName(_roomEnum) + ": " + EnumName(item) +
                             " has no stage " + std::to_string(upgradeIndex) +
                             "; it keeps its last one");
    }
    if (_routines != nullptr) {
        _routines->Start(found->SetItemLevel(upgradeIndex), this);
    }
}

void RoomModel::DisableOutlines() {
    for (auto& item : _roomDataSOs) {
        item->DisableOutlines();
    }
}

// Names must match in full, "Camera_" included; the first match wins, and null means there is
// none.
engine::SceneObject* RoomModel::CameraMarker(const std::string& name) const {
    for (auto* marker : _cameraMarkers) {
        if (marker->Name() == name) {
            return marker;
        }
    }
    return nullptr;
}

}  // namespace vc
