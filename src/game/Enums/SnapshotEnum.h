/*
 * Defines three snapshot kinds with fixed integer values, and an EnumInfo table that gives each
 * value its name as text.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class SnapshotEnum : std::int32_t {
    Default = 0,
    Rectangle = 1,
    Square = 2,
};

template <>
struct EnumInfo<SnapshotEnum> {
    static constexpr std::string_view kTypeName = "SnapshotEnum";
    static constexpr std::array<EnumMember<SnapshotEnum>, 3> kMembers{{
        {SnapshotEnum::Default, "Default"},
        {SnapshotEnum::Rectangle, "Rectangle"},
        {SnapshotEnum::Square, "Square"},
    }};
};

}  // namespace vc
