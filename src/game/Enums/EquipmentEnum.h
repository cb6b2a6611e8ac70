/*
 * Numbers the equipment items of five rooms in one continuous range and names them for the
 * EnumInfo templates. None takes zero, and the 26 items follow room by room from 1 to 26. Room
 * sizes differ, so a single division cannot turn every value into its room.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class EquipmentEnum : std::int32_t {
    None = 0,
    // Rooms 1 to 3 hold five items each, giving 5 * (room - 1) + item: Room_3_Item_2 is 5 * 2 + 2
    // = 12.
    Room_1_Item_1 = 1,
    Room_1_Item_2 = 2,
    Room_1_Item_3 = 3,
    Room_1_Item_4 = 4,
    Room_1_Item_5 = 5,
    Room_2_Item_1 = 6,
    Room_2_Item_2 = 7,
    Room_2_Item_3 = 8,
    Room_2_Item_4 = 9,
    Room_2_Item_5 = 10,
    Room_3_Item_1 = 11,
    Room_3_Item_2 = 12,
    Room_3_Item_3 = 13,
    Room_3_Item_4 = 14,
    Room_3_Item_5 = 15,
    Room_4_Item_1 = 16,
    Room_4_Item_2 = 17,
    Room_4_Item_3 = 18,
    Room_4_Item_4 = 19,
    Room_4_Item_5 = 20,
    // This sixth item makes the block longer than the others, so room 5 starts at 22, where the
    // five-item rule would give 5 * 4 + 1 = 21.
    Room_4_Item_6 = 21,
    Room_5_Item_1 = 22,
    Room_5_Item_2 = 23,
    Room_5_Item_3 = 24,
    Room_5_Item_4 = 25,
    Room_5_Item_5 = 26,
};

template <>
struct EnumInfo<EquipmentEnum> {
    static constexpr std::string_view kTypeName = "EquipmentEnum";
    // The 27 rows are None plus 5 + 5 + 5 + 6 + 5 items. EnumValuesAscending returns None first,
    // so a loop over real items must skip it.
    static constexpr std::array<EnumMember<EquipmentEnum>, 27> kMembers{{
        {EquipmentEnum::None, "None"},
        {EquipmentEnum::Room_1_Item_1, "Room_1_Item_1"},
        {EquipmentEnum::Room_1_Item_2, "Room_1_Item_2"},
        {EquipmentEnum::Room_1_Item_3, "Room_1_Item_3"},
        {EquipmentEnum::Room_1_Item_4, "Room_1_Item_4"},
        {EquipmentEnum::Room_1_Item_5, "Room_1_Item_5"},
        {EquipmentEnum::Room_2_Item_1, "Room_2_Item_1"},
        {EquipmentEnum::Room_2_Item_2, "Room_2_Item_2"},
        {EquipmentEnum::Room_2_Item_3, "Room_2_Item_3"},
        {EquipmentEnum::Room_2_Item_4, "Room_2_Item_4"},
        {EquipmentEnum::Room_2_Item_5, "Room_2_Item_5"},
        {EquipmentEnum::Room_3_Item_1, "Room_3_Item_1"},
        {EquipmentEnum::Room_3_Item_2, "Room_3_Item_2"},
        {EquipmentEnum::Room_3_Item_3, "Room_3_Item_3"},
        {EquipmentEnum::Room_3_Item_4, "Room_3_Item_4"},
        {EquipmentEnum::Room_3_Item_5, "Room_3_Item_5"},
        {EquipmentEnum::Room_4_Item_1, "Room_4_Item_1"},
        {EquipmentEnum::Room_4_Item_2, "Room_4_Item_2"},
        {EquipmentEnum::Room_4_Item_3, "Room_4_Item_3"},
        {EquipmentEnum::Room_4_Item_4, "Room_4_Item_4"},
        {EquipmentEnum::Room_4_Item_5, "Room_4_Item_5"},
        {EquipmentEnum::Room_4_Item_6, "Room_4_Item_6"},
        {EquipmentEnum::Room_5_Item_1, "Room_5_Item_1"},
        {EquipmentEnum::Room_5_Item_2, "Room_5_Item_2"},
        {EquipmentEnum::Room_5_Item_3, "Room_5_Item_3"},
        {EquipmentEnum::Room_5_Item_4, "Room_5_Item_4"},
        {EquipmentEnum::Room_5_Item_5, "Room_5_Item_5"},
    }};
};

}  // namespace vc
