/*
 * Numbers four bloggers from 0 to 3 and supplies the name table behind their text conversions.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class BloggersEnum : std::int32_t {
    // Zero is a real blogger, so a value-initialised field cannot signal that none is chosen.
    Vexo = 0,
    Marrow = 1,
    Pendrel = 2,
    Dubrak = 3,
};

template <>
struct EnumInfo<BloggersEnum> {
    static constexpr std::string_view kTypeName = "BloggersEnum";
    static constexpr std::array<EnumMember<BloggersEnum>, 4> kMembers{{
        {BloggersEnum::Vexo, "Vexo"},
        {BloggersEnum::Marrow, "Marrow"},
        {BloggersEnum::Pendrel, "Pendrel"},
        {BloggersEnum::Dubrak, "Dubrak"},
    }};
};

}  // namespace vc
