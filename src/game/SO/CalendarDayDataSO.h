#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Configurations/CalendarConfiguration.h"
#include "game/Enums/RewardEnum.h"

namespace vc {

// The gift of one day of the calendar cycle.
class CalendarDayDataSO {
public:
    CalendarDayDataSO(std::string rewardSprite, RewardEnum rewardEnum, std::int32_t rewardCount)
        : _rewardSprite(std::move(rewardSprite)),
          _rewardEnum(rewardEnum),
          _rewardCount(rewardCount) {}

    const std::string& RewardSprite() const { return _rewardSprite; }
    vc::RewardEnum RewardEnum() const { return _rewardEnum; }
    std::int32_t RewardCount() const { return _rewardCount; }

    // What content/calendar.json gives.
    struct Content {
        std::vector<CalendarDayDataSO> days;
        CalendarConfiguration configuration;
        std::int32_t calendarRewardResetHours = 10;
        std::int32_t adsRewardRatio = 2;
        float calendarRewardReloadTime = 20000.0f;
    };
    // Every problem is logged with the file, the entry and the field; a broken day is left out.
    static Content ParseContent(std::string_view json, std::string_view source);
    static Content LoadContent(const std::string& path);
    static std::string DefaultContentPath();

private:
    std::string _rewardSprite;
    vc::RewardEnum _rewardEnum;
    std::int32_t _rewardCount;
};

}  // namespace vc
