/*
 * Gives each analytics event a fixed number and a text name. The enum holds the numbers, and the
 * EnumInfo specialisation holds the table that EnumName, EnumParse and the other helpers search
 * from front to back. The two are kept in step by hand: a member missing from the table is written
 * as its number and is not recognised when read.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

// Events logged by name alone, and the tutorial's steps.
enum class AnalyticsEnum : std::int32_t {
    // There is no member for "no event": a value-initialised AnalyticsEnum equals this one.
    Calendar_Collect_Daily_Reward = 0,
    Ads_Interstitial_Success = 1,
    Rate_Us_Show = 2,
    Rate_Us_Click = 3,
    Game_Fully_Completed = 4,
    Push_Notification_Yes = 5,
    Push_Notification_No = 6,
    // The tutorial's steps.
    Tutorial_Rec_Button_Clicked = 7,
    Tutorial_Topic_Selected = 8,
    Tutorial_First_Rec_Started = 9,
    Tutorial_First_Rec_Finished = 10,
    Tutorial_First_Upgrade_Choose = 11,
    // The text in kMembers has the same spelling, and EnumParse matches it exactly.
    Tutoria_First_Upgrade_Purchased = 12,
    Tutorial_Wardrobe_Open = 13,
    Tutorial_Wardrobe_Item_Claimed = 14,
    Tutorial_Wardrobe_Close = 15,
    Tutorial_Achievements_Open = 16,
    Tutorial_Achievements_Claimed = 17,
    Tutorial_Achievements_Close = 18,
    Tutorial_Show_Subscribe_Description = 19,
};

template <>
struct EnumInfo<AnalyticsEnum> {
    static constexpr std::string_view kTypeName = "AnalyticsEnum";
    // The size must grow with the list. Too small does not compile; too large leaves slots with
    // value 0 and an empty name, which EnumParse would match for empty text.
    static constexpr std::array<EnumMember<AnalyticsEnum>, 20> kMembers{{
        {AnalyticsEnum::Calendar_Collect_Daily_Reward, "Calendar_Collect_Daily_Reward"},
        {AnalyticsEnum::Ads_Interstitial_Success, "Ads_Interstitial_Success"},
        {AnalyticsEnum::Rate_Us_Show, "Rate_Us_Show"},
        {AnalyticsEnum::Rate_Us_Click, "Rate_Us_Click"},
        {AnalyticsEnum::Game_Fully_Completed, "Game_Fully_Completed"},
        {AnalyticsEnum::Push_Notification_Yes, "Push_Notification_Yes"},
        {AnalyticsEnum::Push_Notification_No, "Push_Notification_No"},
        {AnalyticsEnum::Tutorial_Rec_Button_Clicked, "Tutorial_Rec_Button_Clicked"},
        {AnalyticsEnum::Tutorial_Topic_Selected, "Tutorial_Topic_Selected"},
        {AnalyticsEnum::Tutorial_First_Rec_Started, "Tutorial_First_Rec_Started"},
        {AnalyticsEnum::Tutorial_First_Rec_Finished, "Tutorial_First_Rec_Finished"},
        {AnalyticsEnum::Tutorial_First_Upgrade_Choose, "Tutorial_First_Upgrade_Choose"},
        {AnalyticsEnum::Tutoria_First_Upgrade_Purchased, "Tutoria_First_Upgrade_Purchased"},
        {AnalyticsEnum::Tutorial_Wardrobe_Open, "Tutorial_Wardrobe_Open"},
        {AnalyticsEnum::Tutorial_Wardrobe_Item_Claimed, "Tutorial_Wardrobe_Item_Claimed"},
        {AnalyticsEnum::Tutorial_Wardrobe_Close, "Tutorial_Wardrobe_Close"},
        {AnalyticsEnum::Tutorial_Achievements_Open, "Tutorial_Achievements_Open"},
        {AnalyticsEnum::Tutorial_Achievements_Claimed, "Tutorial_Achievements_Claimed"},
        {AnalyticsEnum::Tutorial_Achievements_Close, "Tutorial_Achievements_Close"},
        {AnalyticsEnum::Tutorial_Show_Subscribe_Description, "Tutorial_Show_Subscribe_Description"},
    }};
};

}  // namespace vc
