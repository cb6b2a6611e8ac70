/*
 * Gives fixed texts for the adsPlacement argument of AdsManager::ShowRewardVideo. Each value
 * repeats its identifier, and the views point at string literals, so they stay valid for the whole
 * run.
 */
#pragma once

#include <string_view>

namespace vc {

// The rewarded-advert placements, named after what they pay for.
struct AdsPlacement {
    static constexpr std::string_view Click_Booster = "Click_Booster";
    static constexpr std::string_view Return_X2 = "Return_X2";
    static constexpr std::string_view Video_Record_End_X2 = "Video_Record_End_X2";
    static constexpr std::string_view Store_Hard_Currency = "Store_Hard_Currency";
    static constexpr std::string_view Calendar_Next_Day = "Calendar_Next_Day";
    static constexpr std::string_view Calendar_X2 = "Calendar_X2";
    static constexpr std::string_view Comments_X2 = "Comments_X2";
    static constexpr std::string_view Get_In_Trends = "Get_In_Trends";
    static constexpr std::string_view Placement_Collab = "Placement_Collab";
    // This text and the next also exist as event names in AnalyticsConstants; the constants are
    // separate, so editing one leaves the other unchanged.
    static constexpr std::string_view Room_Task_Reward_Claimed = "Room_Task_Reward_Claimed";
    static constexpr std::string_view Currency_Replenishment_Reward =
        "Currency_Replenishment_Reward";
};

}  // namespace vc
