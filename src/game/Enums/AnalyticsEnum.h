#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

// Events logged by name alone.
enum class AnalyticsEnum : std::int32_t {
    Calendar_Collect_Daily_Reward = 0,
    Ads_Interstitial_Success = 1,
    Rate_Us_Show = 2,
    Rate_Us_Click = 3,
    Game_Fully_Completed = 4,
    Push_Notification_Yes = 5,
    Push_Notification_No = 6,
};

template <>
struct EnumInfo<AnalyticsEnum> {
    static constexpr std::string_view kTypeName = "AnalyticsEnum";
    static constexpr std::array<EnumMember<AnalyticsEnum>, 7> kMembers{{
        {AnalyticsEnum::Calendar_Collect_Daily_Reward, "Calendar_Collect_Daily_Reward"},
        {AnalyticsEnum::Ads_Interstitial_Success, "Ads_Interstitial_Success"},
        {AnalyticsEnum::Rate_Us_Show, "Rate_Us_Show"},
        {AnalyticsEnum::Rate_Us_Click, "Rate_Us_Click"},
        {AnalyticsEnum::Game_Fully_Completed, "Game_Fully_Completed"},
        {AnalyticsEnum::Push_Notification_Yes, "Push_Notification_Yes"},
        {AnalyticsEnum::Push_Notification_No, "Push_Notification_No"},
    }};
};

}  // namespace vc
