#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Enums/AchievementEventEnum.h"
#include "game/Enums/AchievementStateEnum.h"

namespace vc {

// One level of an achievement's ladder.
class AchievementSettingsData {
public:
    AchievementSettingsData(std::int32_t targetValue, std::int32_t rewardCount)
        : _targetValue(targetValue), _rewardCount(rewardCount) {}

    vc::AchievementStateEnum AchievementStateEnum = vc::AchievementStateEnum::Closed;

    std::int32_t TargetValue() const { return _targetValue; }
    std::int32_t RewardCount() const { return _rewardCount; }

private:
    std::int32_t _targetValue;
    std::int32_t _rewardCount;
};

// The levels of one achievement, by rising target (content/achievements.json).
class AchievementDataSO {
public:
    AchievementDataSO() = default;
    explicit AchievementDataSO(std::vector<AchievementSettingsData> levels)
        : _achievementSettingsDatas(std::move(levels)) {}

    const std::vector<AchievementSettingsData>& AchievementDatas() const {
        return _achievementSettingsDatas;
    }
    // Out-of-range indices are ignored.
    void SetAchievementState(AchievementStateEnum state, int index);

    struct Entry;
    // The achievements in display order. Every problem is logged with the file, the entry and
    // the field, and that entry is left out.
    static std::vector<Entry> ParseContent(std::string_view json, std::string_view source);
    static std::vector<Entry> LoadContent(const std::string& path);
    static std::string DefaultContentPath();

private:
    std::vector<AchievementSettingsData> _achievementSettingsDatas;
};

// One entry of the content file: the event counted and its ladder.
struct AchievementDataSO::Entry {
    AchievementEventEnum event = AchievementEventEnum::Default;
    AchievementDataSO data;
    std::string icon;  // the row's picture; empty: the panel's default
};

}  // namespace vc
