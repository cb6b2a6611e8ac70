/*
 * Numbers four cross-promo values and pairs them with names for EnumName and EnumParse; a new
 * member needs its own table entry and a larger array size.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class CrossPromoEnum : std::int32_t {
    None = 0,
    Kestra = 1,
    Lumo = 2,
    All = 3,
};

template <>
struct EnumInfo<CrossPromoEnum> {
    static constexpr std::string_view kTypeName = "CrossPromoEnum";
    static constexpr std::array<EnumMember<CrossPromoEnum>, 4> kMembers{{
        {CrossPromoEnum::None, "None"},
        {CrossPromoEnum::Kestra, "Kestra"},
        {CrossPromoEnum::Lumo, "Lumo"},
        {CrossPromoEnum::All, "All"},
    }};
};

}  // namespace vc
