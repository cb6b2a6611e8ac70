/*
 * Numbers the five settings toggles and pairs each value with its name as text through EnumInfo.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class SettingsToggleEnum : std::int32_t {
    Sound = 0,
    Music = 1,
    Vibration = 2,
    Notifications = 3,
    Graphics = 4,
};

template <>
struct EnumInfo<SettingsToggleEnum> {
    static constexpr std::string_view kTypeName = "SettingsToggleEnum";
    // The array size is written by hand, so a new toggle needs both a new row and a 6 here.
    static constexpr std::array<EnumMember<SettingsToggleEnum>, 5> kMembers{{
        {SettingsToggleEnum::Sound, "Sound"},
        {SettingsToggleEnum::Music, "Music"},
        {SettingsToggleEnum::Vibration, "Vibration"},
        {SettingsToggleEnum::Notifications, "Notifications"},
        {SettingsToggleEnum::Graphics, "Graphics"},
    }};
};

}  // namespace vc
