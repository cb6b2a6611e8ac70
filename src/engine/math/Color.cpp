/*
 * Converts colours to and from hex text, one channel per pair of digits. Parsing either accepts
 * the whole text or yields nothing, and writing clamps each channel to a byte.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

namespace vc::engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Marks a non-digit; real digits are 0 to 15, so callers test for a negative value.
    return -1;
}

void AppendByte(std::string& out, float channel) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Clamping first keeps both digit indices within 0 to 15. A channel of 0.5 gives 127.5, rounds
    // to 128 and is written as "80".
    int v = static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    out.push_back(kDigits[v >> 4]);
    out.push_back(kDigits[v & 15]);
}

}  // namespace

std::optional<Color> Color::TryFromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') {
        hex.remove_prefix(1);
    }
    // An even length also guarantees that hex[i + 1] exists in the loop.
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    // Alpha keeps this 1 when only six digits are given: "#FF8000" becomes (1, 128/255, 0, 1).
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]);
        int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHex(std::string_view hex, Color fallback) {
    return TryFromHex(hex).value_or(fallback);
}

std::string Color::ToHexRGB() const {
    std::string out;
    AppendByte(out, r);
    AppendByte(out, g);
    AppendByte(out, b);
    return out;
}

std::string Color::ToHexRGBA() const {
    std::string out = ToHexRGB();
    AppendByte(out, a);
    return out;
}

}  // namespace vc::engine
