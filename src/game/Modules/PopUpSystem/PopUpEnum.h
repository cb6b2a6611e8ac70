/*
 * Numbers the pop-ups and pairs each number with its spelling. The factory reads the spelling from
 * a layout's popUp.key, and the resulting value becomes the key of the built pop-up.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

// 13 is reserved.
enum class PopUpEnum : std::int32_t {
    Default = 0,
    PrivacyPolicy = 1,
    RateUs = 2,
    PushNotification = 3,
    ReturnX2PopUp = 4,
    Pending = 5,
    Booster = 6,
    CommentsX2PopUp = 7,
    YouTubeButton = 8,
    RoomTaskPopUp = 9,
    NewRoomPopUp = 10,
    GetInTrends = 11,
    NoCurrency = 12,
    Toaster = 14,
};

// The array length is written by hand: 13 keys run from 0 to 12 and Toaster is 14, which makes 14
// entries. A new key needs an entry here and a larger length.
template <>
struct EnumInfo<PopUpEnum> {
    static constexpr std::string_view kTypeName = "PopUpEnum";
    static constexpr std::array<EnumMember<PopUpEnum>, 14> kMembers{{
        {PopUpEnum::Default, "Default"},
        {PopUpEnum::PrivacyPolicy, "PrivacyPolicy"},
        {PopUpEnum::RateUs, "RateUs"},
        {PopUpEnum::PushNotification, "PushNotification"},
        {PopUpEnum::ReturnX2PopUp, "ReturnX2PopUp"},
        {PopUpEnum::Pending, "Pending"},
        {PopUpEnum::Booster, "Booster"},
        {PopUpEnum::CommentsX2PopUp, "CommentsX2PopUp"},
        {PopUpEnum::YouTubeButton, "YouTubeButton"},
        {PopUpEnum::RoomTaskPopUp, "RoomTaskPopUp"},
        {PopUpEnum::NewRoomPopUp, "NewRoomPopUp"},
        {PopUpEnum::GetInTrends, "GetInTrends"},
        {PopUpEnum::NoCurrency, "NoCurrency"},
        {PopUpEnum::Toaster, "Toaster"},
    }};
};

}  // namespace vc
