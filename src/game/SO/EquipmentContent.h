#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/Enums/RoomEnum.h"
#include "game/RemoteConfig/ConfigUpgradesData.h"
#include "game/SO/ImagesDataSO.h"
#include "game/SO/ItemUpgradeLevelsSO.h"
#include "game/SO/RoomEquipmentDataSO.h"

namespace vc {

// What content/equipment.json gives: each room's equipment list with its upgrade factor and
// the room's fallback balance, the image parts and the model-stage thresholds.
struct EquipmentContent {
    std::vector<RoomEquipmentDataSO> rooms;
    // Used where the balance tables lack a room, an item or a sound value.
    std::map<RoomEnum, ConfigUpgradesData> fallbackBalance;
    ImagesDataSO images;
    ItemUpgradeLevelsSO upgradeLevels;

    static std::string DefaultPath();
    // Every problem is logged with the file, entry and field; false when there was any (the
    // sound entries are kept).
    static bool Load(const std::string& path, EquipmentContent& out);
    static bool Parse(std::string_view json, std::string_view source, EquipmentContent& out);
};

}  // namespace vc
