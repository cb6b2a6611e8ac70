#pragma once

#include <cstdint>
#include <string_view>

#include "game/Enums/EnumInfo.h"

namespace vc {

// A tag on an enumeration member naming one member of another enumeration.
struct ApplyTo {
    std::string_view targetType;
    std::int32_t target;

    template <typename T>
    static constexpr ApplyTo Of(T member) {
        return {EnumInfo<T>::kTypeName, EnumToInt(member)};
    }
};

template <typename S>
struct TagEntry {
    S member;
    ApplyTo tag;
};

}  // namespace vc
