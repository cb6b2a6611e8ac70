/*
 * Numbers ten progress buttons from 0 and pairs them with names that count from 1, for lookup
 * through the EnumInfo templates.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class ButtonProgressEnum : std::int32_t {
    // The value is the name's number minus one, so ProgressButton_10 is 9.
    ProgressButton_1 = 0,
    ProgressButton_2 = 1,
    ProgressButton_3 = 2,
    ProgressButton_4 = 3,
    ProgressButton_5 = 4,
    ProgressButton_6 = 5,
    ProgressButton_7 = 6,
    ProgressButton_8 = 7,
    ProgressButton_9 = 8,
    ProgressButton_10 = 9,
};

template <>
struct EnumInfo<ButtonProgressEnum> {
    static constexpr std::string_view kTypeName = "ButtonProgressEnum";
    // Because of that offset the two text forms differ: EnumParse reads "ProgressButton_1" as
    // value 0 but "1" as ProgressButton_2, and returns nullopt for "10".
    static constexpr std::array<EnumMember<ButtonProgressEnum>, 10> kMembers{{
        {ButtonProgressEnum::ProgressButton_1, "ProgressButton_1"},
        {ButtonProgressEnum::ProgressButton_2, "ProgressButton_2"},
        {ButtonProgressEnum::ProgressButton_3, "ProgressButton_3"},
        {ButtonProgressEnum::ProgressButton_4, "ProgressButton_4"},
        {ButtonProgressEnum::ProgressButton_5, "ProgressButton_5"},
        {ButtonProgressEnum::ProgressButton_6, "ProgressButton_6"},
        {ButtonProgressEnum::ProgressButton_7, "ProgressButton_7"},
        {ButtonProgressEnum::ProgressButton_8, "ProgressButton_8"},
        {ButtonProgressEnum::ProgressButton_9, "ProgressButton_9"},
        {ButtonProgressEnum::ProgressButton_10, "ProgressButton_10"},
    }};
};

}  // namespace vc
