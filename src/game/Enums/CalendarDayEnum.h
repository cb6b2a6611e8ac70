/*
 * Defines two calendar day states and the table that converts them to and from text.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class CalendarDayEnum : std::int32_t {
    // Zero, so a value-initialised day holds Collect.
    Collect = 0,
    Open = 1,
};

template <>
struct EnumInfo<CalendarDayEnum> {
    static constexpr std::string_view kTypeName = "CalendarDayEnum";
    static constexpr std::array<EnumMember<CalendarDayEnum>, 2> kMembers{{
        {CalendarDayEnum::Collect, "Collect"},
        {CalendarDayEnum::Open, "Open"},
    }};
};

}  // namespace vc
