#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace vc {

template <typename T>
struct EnumMember {
    T value;
    std::string_view name;
};

// Specialised next to each enumeration with its type name and members in declared order.
template <typename T>
struct EnumInfo;

template <typename T>
constexpr std::int32_t EnumToInt(T value) {
    return static_cast<std::int32_t>(value);
}

// The member's name, or the number as text for a value that is not a member.
template <typename T>
std::string EnumName(T value) {
    for (const auto& m : EnumInfo<T>::kMembers) {
        if (m.value == value) {
            return std::string(m.name);
        }
    }
    return std::to_string(EnumToInt(value));
}

template <typename T>
constexpr bool EnumIsDefined(T value) {
    for (const auto& m : EnumInfo<T>::kMembers) {
        if (m.value == value) {
            return true;
        }
    }
    return false;
}

template <typename T>
constexpr std::optional<T> EnumFromInt(std::int64_t number) {
    for (const auto& m : EnumInfo<T>::kMembers) {
        if (EnumToInt(m.value) == number) {
            return m.value;
        }
    }
    return std::nullopt;
}

// Accepts a member name or a member's number ("LivingRoom" or "1").
template <typename T>
std::optional<T> EnumParse(std::string_view text) {
    for (const auto& m : EnumInfo<T>::kMembers) {
        if (m.name == text) {
            return m.value;
        }
    }
    std::int64_t number = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc() && ptr == text.data() + text.size() && !text.empty()) {
        return EnumFromInt<T>(number);
    }
    return std::nullopt;
}

// Members in ascending value order.
template <typename T>
constexpr auto EnumValuesAscending() {
    auto members = EnumInfo<T>::kMembers;
    for (std::size_t i = 1; i < members.size(); ++i) {
        for (std::size_t j = i;
             j > 0 && EnumToInt(members[j].value) < EnumToInt(members[j - 1].value); --j) {
            std::swap(members[j], members[j - 1]);
        }
    }
    std::array<T, members.size()> values{};
    for (std::size_t i = 0; i < members.size(); ++i) {
        values[i] = members[i].value;
    }
    return values;
}

}  // namespace vc
