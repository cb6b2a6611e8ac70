/*
 * Keys that say which text of a pop-up to replace, with a name table for them.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class PopUpTextEnum : std::int32_t {
    MainInfo = 0,
    AdditiveInfo = 1,
    Label = 2,
};

template <>
struct EnumInfo<PopUpTextEnum> {
    static constexpr std::string_view kTypeName = "PopUpTextEnum";
    // The size is written out, so a new enumerator needs a row and a larger count.
    static constexpr std::array<EnumMember<PopUpTextEnum>, 3> kMembers{{
        {PopUpTextEnum::MainInfo, "MainInfo"},
        {PopUpTextEnum::AdditiveInfo, "AdditiveInfo"},
        {PopUpTextEnum::Label, "Label"},
    }};
};

}  // namespace vc
