/*
 * Numbers the keys of pop-up buttons and pairs each with its spelling, which layouts use to name a
 * key.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

// 4 is reserved.
enum class ButtonEnum : std::int32_t {
    Default = 0,
    Accept = 1,
    Decline = 2,
    AcceptWithHardPurchase = 3,
    AcceptWithAdWatch = 5,
};

// A new enumerator needs its own entry here and a larger array length.
template <>
struct EnumInfo<ButtonEnum> {
    static constexpr std::string_view kTypeName = "ButtonEnum";
    static constexpr std::array<EnumMember<ButtonEnum>, 5> kMembers{{
        {ButtonEnum::Default, "Default"},
        {ButtonEnum::Accept, "Accept"},
        {ButtonEnum::Decline, "Decline"},
        {ButtonEnum::AcceptWithHardPurchase, "AcceptWithHardPurchase"},
        {ButtonEnum::AcceptWithAdWatch, "AcceptWithAdWatch"},
    }};
};

}  // namespace vc
