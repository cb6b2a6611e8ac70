/*
 * Supplies the words AnalyticsManager puts into its log entries. The first group mixes event names
 * with values for parameters, and the second group holds the keys those values are filed under.
 * Each text repeats its identifier, and changing a text changes what is logged without any compile
 * error.
 */
#pragma once

#include <string_view>

namespace vc {

// Event names, states and parameter keys of the analytics hooks.
struct AnalyticsConstants {
    static constexpr std::string_view Location_Level_Up = "Location_Level_Up";
    static constexpr std::string_view Location_Set_Up = "Location_Set_Up";
    static constexpr std::string_view Account_Set_Up = "Account_Set_Up";
    static constexpr std::string_view Equipment_Up = "Equipment_Up";
    static constexpr std::string_view Video_Record_Start = "Video_Record_Start";
    static constexpr std::string_view Video_Record_End = "Video_Record_End";
    // The spelling is part of the logged name, so correcting it would split the event from entries
    // already recorded.
    static constexpr std::string_view Achivement_Get = "Achivement_Get";
    static constexpr std::string_view Passed = "Passed";
    static constexpr std::string_view Accepted = "Accepted";
    static constexpr std::string_view Skin_Buy = "Skin_Buy";
    static constexpr std::string_view Skin_Set = "Skin_Set";
    // LogAdsShown sends this event and takes its type, placement and state as plain strings, so
    // the compiler does not hold callers to the words defined here.
    static constexpr std::string_view Ads_Shown = "Ads_Shown";
    static constexpr std::string_view Interstitial = "Interstitial";
    static constexpr std::string_view Rewarded = "Rewarded";
    static constexpr std::string_view Shown = "Shown";
    static constexpr std::string_view Finished = "Finished";
    static constexpr std::string_view Skipped = "Skipped";
    static constexpr std::string_view Booster_Use = "Booster_Use";
    static constexpr std::string_view Booster_End = "Booster_End";
    static constexpr std::string_view RV = "RV";
    static constexpr std::string_view Click = "Click";
    static constexpr std::string_view Store_Conversion_Completed = "Store_Conversion_Completed";
    // Sent by LogYoutubeButtonClaimed, whose name differs from the event's.
    static constexpr std::string_view Video_Reward_Button_Claimed = "Video_Reward_Button_Claimed";
    static constexpr std::string_view Language_Changed = "Language_Changed";
    static constexpr std::string_view Room_Task_Reward_Claimed = "Room_Task_Reward_Claimed";
    static constexpr std::string_view Currency_Replenishment_Reward =
        "Currency_Replenishment_Reward";

    // Keys are shared between events, so a value can be read only together with its event name: ID
    // carries an item number for Equipment_Up, an achievement number for Achivement_Get and a
    // language for Language_Changed.
    static constexpr std::string_view ID = "ID";
    static constexpr std::string_view Index = "Index";
    static constexpr std::string_view Level = "Level";
    static constexpr std::string_view Gender = "Gender";
    static constexpr std::string_view SkinColor = "SkinColor";
    static constexpr std::string_view Location = "Location";
    // Video_Record_Start files its count of relevant videos under this key.
    static constexpr std::string_view Actuality = "Actuality";
    static constexpr std::string_view Virality = "Virality";
    static constexpr std::string_view Type = "Type";
    static constexpr std::string_view Number = "Number";
    static constexpr std::string_view State = "State";
    static constexpr std::string_view Grade = "Grade";
    static constexpr std::string_view Placement = "Placement";
    static constexpr std::string_view Duration = "Duration";
    static constexpr std::string_view Hours = "Hours";
};

}  // namespace vc
