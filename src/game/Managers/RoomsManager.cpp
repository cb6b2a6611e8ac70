#include "game/Managers/RoomsManager.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetLoader.h"
#include "engine/log/Log.h"
#include "engine/ui/UITree.h"
#include "game/SO/RoomEquipmentDataSO.h"

namespace vc {
namespace {

engine::Color ReadColor(const nlohmann::json& entry, const char* field, const std::string& where) {
    if (entry.contains(field) && entry[field].is_string()) {
        if (auto color = engine::Color::TryFromHex(entry[field].get<std::string>())) {
            return *color;
        }
    }
    engine::Log::Warning(where + ": field '" + field + "' is not a colour");
    return engine::Color{0.9f, 0.9f, 0.9f, 1.0f};
}

}  // namespace

void RoomsManager::Awake() {
    if (_roomsAssetReference.empty()) {
        LoadRooms(std::string(VC_CONTENT_DIR) + "/rooms.json");
    }
    if (Engine().ui != nullptr) {
        // The room sits behind every panel.
        _sceneRoot = &Engine().ui->Root().CreateChild("Scene");
        _sceneRoot->Transform().Stretch();
        _sceneRoot->SetSiblingIndex(0);
    }
    if (Engine().assets != nullptr) {
        for (const auto& bucket : _roomsAssetReference) {
            Engine().assets->Register(bucket.Reference);
        }
    }
}

void RoomsManager::OnDestroy() {
    _currentRoomModel.reset();
}

void RoomsManager::SetRooms(std::vector<RoomBucket> rooms) {
    _roomsAssetReference = std::move(rooms);
}

bool RoomsManager::LoadRooms(const std::string& path) {
    std::ifstream file(path);
    nlohmann::json doc = nlohmann::json::parse(file, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("rooms") ||
        !doc["rooms"].is_array()) {
        engine::Log::Error(path + ": not a rooms file (an object with a \"rooms\" array)");
        return false;
    }
    std::vector<RoomBucket> rooms;
    for (std::size_t i = 0; i < doc["rooms"].size(); ++i) {
        const auto& entry = doc["rooms"][i];
        std::string where = path + ": rooms[" + std::to_string(i) + "]";
        auto room = entry.contains("room") && entry["room"].is_string()
                        ? EnumParse<RoomEnum>(entry["room"].get<std::string>())
                        : std::nullopt;
        if (!room) {
            engine::Log::Error(where + ": field 'room' names no room; entry skipped");
            continue;
        }
        RoomBucket bucket;
        bucket.Key = *room;
        bucket.Reference = "Rooms/" + EnumName(*room);
        bucket.Look.wallTop = ReadColor(entry, "wallTop", where);
        bucket.Look.wallBottom = ReadColor(entry, "wallBottom", where);
        bucket.Look.floor = ReadColor(entry, "floor", where);
        bucket.Look.skyBoxColor = ReadColor(entry, "sky", where);
        bucket.Look.picture = entry.value("picture", "Room_" + EnumName(*room));
        rooms.push_back(std::move(bucket));
    }
    _roomsAssetReference = std::move(rooms);
    return true;
}

const RoomsManager::RoomBucket* RoomsManager::FindBucket(RoomEnum room) const {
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
    if (bucket == nullptr || Engine().assets == nullptr) {
        engine::Log::Error("EquipmentPrepare: no template for room " +
                           EnumName(data.GetRoomEnum()));
        return;
    }
    // Not tracked by handle: overlapping loads run side by side, as instantiations do.
    StartRoutine(LoadRoom(*bucket, std::move(callback)));
}

engine::Routine RoomsManager::LoadRoom(RoomBucket bucket, std::function<void()> callback) {
    auto load = Engine().assets->LoadAsync(bucket.Reference);
    co_await load.Wait();
    if (!load.Result()) {
        co_return;
    }
    ShowRoom(bucket);
    if (callback) {
        callback();
    }
}

void RoomsManager::ShowRoom(const RoomBucket& bucket) {
    if (_currentRoomModel) {
        _currentRoomModel.reset();
        Engine().assets->Release(_currentAddress);
    }
    _currentAddress = bucket.Reference;
    if (_sceneRoot != nullptr) {
        _currentRoomModel = std::make_unique<RoomModel>(bucket.Key, bucket.Look, *_sceneRoot);
        _currentRoomModel->EnableRoom(true);
    }
    RoomChangedAction.Invoke(bucket.Key);
}

// ---- Equipment hooks ----------------------------------------------------------------------

namespace {
void QueueOnce(std::vector<EquipmentEnum>& queue, EquipmentEnum item) {
    if (std::find(queue.begin(), queue.end(), item) == queue.end()) {
        queue.push_back(item);
    }
}
}  // namespace

void RoomsManager::AddEquipmentToUnlockQueue(const EquipmentItemData& item) {
    QueueOnce(_equipmentsToUnlock, item.UpgradeItemEnum());
}

void RoomsManager::AddEquipmentToUpgradeQueue(const EquipmentItemData& item) {
    QueueOnce(_equipmentsToUpgrade, item.UpgradeItemEnum());
}

void RoomsManager::UnlockEquipments() {
    _equipmentsToUnlock.clear();
}

void RoomsManager::UpgradeEquipments() {
    _equipmentsToUpgrade.clear();
}

}  // namespace vc
