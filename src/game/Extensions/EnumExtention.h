#pragma once

#include "game/Extensions/EnumTags.h"

namespace vc {

// Look-ups over the tags that link members of different enumerations.
struct EnumExtention {
    // The first tag of `value` whose target is a member of T, or `def`.
    template <typename T, typename S>
    static constexpr T GetComparison(S value, T def) {
        for (const auto& entry : EnumTags<S>::Get()) {
            if (entry.member == value && entry.tag.targetType == EnumInfo<T>::kTypeName) {
                return static_cast<T>(entry.tag.target);
            }
        }
        return def;
    }

    // The first member of T (ascending value) tagged with `value`, or `def`.
    template <typename T, typename S>
    static constexpr T GetComparisonOf(S value, T def) {
        for (T candidate : EnumValuesAscending<T>()) {
            for (const auto& entry : EnumTags<T>::Get()) {
                if (entry.member == candidate && entry.tag.targetType == EnumInfo<S>::kTypeName &&
                    entry.tag.target == EnumToInt(value)) {
                    return candidate;
                }
            }
        }
        return def;
    }
};

}  // namespace vc
