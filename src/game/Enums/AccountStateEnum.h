/*
 * Numbers the setup pages and pairs each with its text, which the EnumInfo templates search to
 * convert between value, name and number.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

// The pages of the first-run account setup.
enum class AccountStateEnum : std::int32_t {
    ChannelName = 0,
    CharacterSkin = 1,
    CharacterGender = 2,
    StartPanel = 3,
    FinishPanel = 4,
};

template <>
struct EnumInfo<AccountStateEnum> {
    static constexpr std::string_view kTypeName = "AccountStateEnum";
    // The size must match the rows: a larger one would add zero-filled entries that read as
    // ChannelName.
    static constexpr std::array<EnumMember<AccountStateEnum>, 5> kMembers{{
        {AccountStateEnum::ChannelName, "ChannelName"},
        {AccountStateEnum::CharacterSkin, "CharacterSkin"},
        {AccountStateEnum::CharacterGender, "CharacterGender"},
        {AccountStateEnum::StartPanel, "StartPanel"},
        {AccountStateEnum::FinishPanel, "FinishPanel"},
    }};
};

}  // namespace vc
