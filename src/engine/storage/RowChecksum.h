#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace vc::engine {

// The checksum stored beside a row, so that a row damaged on disk is told from a good one.
// 64-bit FNV-1a over the parts, each followed by a separator byte.
inline std::int64_t RowChecksum(std::initializer_list<std::string_view> parts) {
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (std::string_view part : parts) {
        for (char c : part) {
            mix(static_cast<unsigned char>(c));
        }
        mix(0x1f);
    }
    return static_cast<std::int64_t>(hash);
}

}  // namespace vc::engine
