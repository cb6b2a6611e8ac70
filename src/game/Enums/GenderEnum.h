/*
 * Lists the gender values and their names for the shared enum conversions.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class GenderEnum : std::int32_t {
    // Zero, so a value-initialised field holds None rather than Male.
    None = 0,
    Male = 1,
    Female = 2,
};

template <>
struct EnumInfo<GenderEnum> {
    static constexpr std::string_view kTypeName = "GenderEnum";
    static constexpr std::array<EnumMember<GenderEnum>, 3> kMembers{{
        {GenderEnum::None, "None"},
        {GenderEnum::Male, "Male"},
        {GenderEnum::Female, "Female"},
    }};
};

}  // namespace vc
