/*
 * Gives the UI panels their integer identifiers and pairs each one with its name as text.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class UIPanelEnum : std::int32_t {
    Default = 0,
    TopCurrency = 1,
    Profile = 2,
    AccountSettings = 3,
    Achievements = 4,
    Settings = 5,
    Spin = 6,
    Store = 7,
    Wardrobe = 8,
    Calendar = 9,
    IdlePopUp = 10,
    TopicInfo = 11,
    Main = 12,
    BottomMenu = 13,
    Rooms = 14,
    Locations = 15,
    Image = 16,
    Equipment = 17,
    VideoEnd = 18,
    Topics = 19,
    Comments = 20,
    Boosters = 21,
    // The value 22 is skipped, so a count from 0 to 23 meets one integer that has no member and no
    // name.
    ZooShop = 23,
};

template <>
struct EnumInfo<UIPanelEnum> {
    static constexpr std::string_view kTypeName = "UIPanelEnum";
    // The size is the number of rows, not the highest value plus one. Position and value agree up
    // to Boosters, which is 21 in both; ZooShop has the value 23 but sits at index 22. Search by
    // value here, since indexing with a cast ZooShop would read past the end.
    static constexpr std::array<EnumMember<UIPanelEnum>, 23> kMembers{{
        {UIPanelEnum::Default, "Default"},
        {UIPanelEnum::TopCurrency, "TopCurrency"},
        {UIPanelEnum::Profile, "Profile"},
        {UIPanelEnum::AccountSettings, "AccountSettings"},
        {UIPanelEnum::Achievements, "Achievements"},
        {UIPanelEnum::Settings, "Settings"},
        {UIPanelEnum::Spin, "Spin"},
        {UIPanelEnum::Store, "Store"},
        {UIPanelEnum::Wardrobe, "Wardrobe"},
        {UIPanelEnum::Calendar, "Calendar"},
        {UIPanelEnum::IdlePopUp, "IdlePopUp"},
        {UIPanelEnum::TopicInfo, "TopicInfo"},
        {UIPanelEnum::Main, "Main"},
        {UIPanelEnum::BottomMenu, "BottomMenu"},
        {UIPanelEnum::Rooms, "Rooms"},
        {UIPanelEnum::Locations, "Locations"},
        {UIPanelEnum::Image, "Image"},
        {UIPanelEnum::Equipment, "Equipment"},
        {UIPanelEnum::VideoEnd, "VideoEnd"},
        {UIPanelEnum::Topics, "Topics"},
        {UIPanelEnum::Comments, "Comments"},
        {UIPanelEnum::Boosters, "Boosters"},
        {UIPanelEnum::ZooShop, "ZooShop"},
    }};
};

}  // namespace vc
