/*
 * Numbers 23 sounds and pairs each with its text for EnumName, EnumParse and the other EnumInfo
 * templates. The values run without gaps from 0 to 22, with the sounds of seven rooms between
 * MainTheme and Room_Collab.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class BackSoundEnum : std::int32_t {
    MainTheme = 0,
    // Rooms 1 to 7 take three values each, so a value is 3 * (room - 1) + the sound's place in its
    // room: Room_6_VR, third in room 6, is 3 * 5 + 3 = 18. A fourth sound inside a room would
    // break this pattern.
    Room_1_Guitar_Play = 1,
    Room_1_Sport = 2,
    Room_1_Dance = 3,
    Room_2_Hard_Training = 4,
    Room_2_Run = 5,
    Room_2_Meditation = 6,
    Room_3_Disco = 7,
    Room_3_Break_Dance = 8,
    Room_3_Electro = 9,
    Room_4_Guitar = 10,
    Room_4_Singing = 11,
    Room_4_Piano = 12,
    Room_5_Desserts = 13,
    Room_5_Dishes = 14,
    Room_5_Shaking = 15,
    Room_6_Arcades = 16,
    Room_6_PS5 = 17,
    Room_6_VR = 18,
    Room_7_Cards = 19,
    Room_7_Focuses = 20,
    Room_7_Jokes = 21,
    // Follows the last room block, which ends at 3 * 6 + 3 = 21.
    Room_Collab = 22,
};

template <>
struct EnumInfo<BackSoundEnum> {
    static constexpr std::string_view kTypeName = "BackSoundEnum";
    // A new sound needs a row here as well as an enumerator; without it, EnumName returns the
    // number as text and EnumParse rejects both forms.
    static constexpr std::array<EnumMember<BackSoundEnum>, 23> kMembers{{
        {BackSoundEnum::MainTheme, "MainTheme"},
        {BackSoundEnum::Room_1_Guitar_Play, "Room_1_Guitar_Play"},
        {BackSoundEnum::Room_1_Sport, "Room_1_Sport"},
        {BackSoundEnum::Room_1_Dance, "Room_1_Dance"},
        {BackSoundEnum::Room_2_Hard_Training, "Room_2_Hard_Training"},
        {BackSoundEnum::Room_2_Run, "Room_2_Run"},
        {BackSoundEnum::Room_2_Meditation, "Room_2_Meditation"},
        {BackSoundEnum::Room_3_Disco, "Room_3_Disco"},
        {BackSoundEnum::Room_3_Break_Dance, "Room_3_Break_Dance"},
        {BackSoundEnum::Room_3_Electro, "Room_3_Electro"},
        {BackSoundEnum::Room_4_Guitar, "Room_4_Guitar"},
        {BackSoundEnum::Room_4_Singing, "Room_4_Singing"},
        {BackSoundEnum::Room_4_Piano, "Room_4_Piano"},
        {BackSoundEnum::Room_5_Desserts, "Room_5_Desserts"},
        {BackSoundEnum::Room_5_Dishes, "Room_5_Dishes"},
        {BackSoundEnum::Room_5_Shaking, "Room_5_Shaking"},
        {BackSoundEnum::Room_6_Arcades, "Room_6_Arcades"},
        {BackSoundEnum::Room_6_PS5, "Room_6_PS5"},
        {BackSoundEnum::Room_6_VR, "Room_6_VR"},
        {BackSoundEnum::Room_7_Cards, "Room_7_Cards"},
        {BackSoundEnum::Room_7_Focuses, "Room_7_Focuses"},
        {BackSoundEnum::Room_7_Jokes, "Room_7_Jokes"},
        {BackSoundEnum::Room_Collab, "Room_Collab"},
    }};
};

}  // namespace vc
