/*
 * Numbers the currencies, with None at zero, and supplies the names used to convert them.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class CurrencyEnum : std::int32_t {
    None = 0,
    Soft = 1,
    Hard = 2,
    Subcrisbers = 3,
    Dollars = 4,
};

template <>
struct EnumInfo<CurrencyEnum> {
    static constexpr std::string_view kTypeName = "CurrencyEnum";
    // EnumParse compares whole strings exactly, so each name here must keep the spelling of the
    // text it has to read.
    static constexpr std::array<EnumMember<CurrencyEnum>, 5> kMembers{{
        {CurrencyEnum::None, "None"},
        {CurrencyEnum::Soft, "Soft"},
        {CurrencyEnum::Hard, "Hard"},
        {CurrencyEnum::Subcrisbers, "Subcrisbers"},
        {CurrencyEnum::Dollars, "Dollars"},
    }};
};

}  // namespace vc
