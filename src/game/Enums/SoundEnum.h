/*
 * Gives five sounds fixed integer values and lists each one with its name in EnumInfo.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class SoundEnum : std::int32_t {
    BackgroundMusic = 0,
    ButtonClick = 1,
    CollectReward = 2,
    BuyShopItem = 3,
    YoutubeButton = 4,
};

template <>
struct EnumInfo<SoundEnum> {
    static constexpr std::string_view kTypeName = "SoundEnum";
    // A sixth row fails to compile until the size is raised too, as the array has room for five.
    static constexpr std::array<EnumMember<SoundEnum>, 5> kMembers{{
        {SoundEnum::BackgroundMusic, "BackgroundMusic"},
        {SoundEnum::ButtonClick, "ButtonClick"},
        {SoundEnum::CollectReward, "CollectReward"},
        {SoundEnum::BuyShopItem, "BuyShopItem"},
        {SoundEnum::YoutubeButton, "YoutubeButton"},
    }};
};

}  // namespace vc
