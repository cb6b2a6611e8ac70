#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/Data/AchievementData.h"
#include "game/Data/ImageData.h"
#include "game/Data/PendingVideoReward.h"
#include "game/Data/RelevantVideoData.h"
#include "game/Data/RoomAchievementData.h"
#include "game/Data/RoomData.h"
#include "game/Enums/AchievementEventEnum.h"
#include "game/Enums/BoostersEnum.h"
#include "game/Enums/RoomEnum.h"
#include "game/Enums/TopicEnum.h"
#include "game/Enums/WardrobeCatergoryEnum.h"
#include "game/Enums/ZooShopCategoryEnum.h"

namespace vc {

// The player's collections, stored as one document. Two members share their record type's
// name, so the types are written qualified inside this struct.
struct PlayerData {
    std::vector<RelevantVideoData> RelevantVideos;  // at most 10
    std::map<RoomEnum, RoomData> RoomDatas;         // a room is unlocked iff it has an entry
    std::map<ZooShopCategoryEnum, std::vector<std::uint32_t>> ZooShopDatas;
    std::map<ZooShopCategoryEnum, std::uint32_t> ZooDressedItemsData;
    std::map<WardrobeCatergoryEnum, std::vector<std::uint32_t>> WardrobeDatas;
    std::map<WardrobeCatergoryEnum, std::uint32_t> DressedItemsData;
    std::map<AchievementEventEnum, vc::AchievementData> AchievementData;
    std::map<RoomEnum, std::map<AchievementEventEnum, vc::RoomAchievementData>> RoomAchievementData;
    std::map<TopicEnum, std::int64_t> TopicUsabilityData;
    std::map<BoostersEnum, std::int32_t> BoostersData;
    // Unlocked image parts with their levels.
    std::vector<vc::ImageData> ImageDatas;
    // A finished video's reward not yet collected; absent in older documents.
    std::optional<vc::PendingVideoReward> PendingVideoReward;

    bool operator==(const PlayerData&) const = default;
};

}  // namespace vc
