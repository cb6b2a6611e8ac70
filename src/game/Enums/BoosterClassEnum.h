/*
 * Separates boosters into four classes, with a table that lets the shared templates convert a
 * class to and from text.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class BoosterClassEnum : std::int32_t {
    MainBooster = 0,
    VideoBooster = 1,
    InfinityBooster = 2,
    MomentBooster = 3,
};

template <>
struct EnumInfo<BoosterClassEnum> {
    static constexpr std::string_view kTypeName = "BoosterClassEnum";
    // Names must match exactly, including case: EnumParse returns nullopt for "videobooster".
    static constexpr std::array<EnumMember<BoosterClassEnum>, 4> kMembers{{
        {BoosterClassEnum::MainBooster, "MainBooster"},
        {BoosterClassEnum::VideoBooster, "VideoBooster"},
        {BoosterClassEnum::InfinityBooster, "InfinityBooster"},
        {BoosterClassEnum::MomentBooster, "MomentBooster"},
    }};
};

}  // namespace vc
