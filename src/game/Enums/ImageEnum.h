/*
 * Numbers the image kinds from None at 0 to Image_7 at 7, with the table that converts them to and
 * from text.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class ImageEnum : std::int32_t {
    None = 0,
    Top = 1,
    Bottom = 2,
    Shoes = 3,
    Glasses = 4,
    Hair = 5,
    // From here the number in the name equals the value, so "Image_6" and "6" parse to the same
    // member.
    Image_6 = 6,
    Image_7 = 7,
};

template <>
struct EnumInfo<ImageEnum> {
    static constexpr std::string_view kTypeName = "ImageEnum";
    static constexpr std::array<EnumMember<ImageEnum>, 8> kMembers{{
        {ImageEnum::None, "None"},
        {ImageEnum::Top, "Top"},
        {ImageEnum::Bottom, "Bottom"},
        {ImageEnum::Shoes, "Shoes"},
        {ImageEnum::Glasses, "Glasses"},
        {ImageEnum::Hair, "Hair"},
        {ImageEnum::Image_6, "Image_6"},
        {ImageEnum::Image_7, "Image_7"},
    }};
};

}  // namespace vc
