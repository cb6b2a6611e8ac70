/*
 * Decodes UTF-8 by taking the sequence length from the engine's helper and joining the payload
 * bits of that many bytes. The caller owns the index, and each call moves it past what was read.
 */
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/ui/Utf8.h"

namespace vc::platform {

// Walks UTF-8 one code point at a time; a malformed byte reads as U+FFFD.
struct Utf8Decoder {
    static constexpr char32_t kReplacement = 0xFFFD;

    static char32_t Next(std::string_view text, std::size_t& i) {
        std::size_t n = engine::Utf8::SequenceLength(text, i);
        auto byte = [&](std::size_t k) {
            // Going through unsigned char stops bytes from 0x80 up from being sign-extended where
            // char is signed.
            return static_cast<char32_t>(static_cast<unsigned char>(text[i + k]));
        };
        char32_t cp;
        switch (n) {
            case 1:
                cp = byte(0);
                break;
            case 2:
                // For the bytes C3 A9 this gives (0x03 << 6) | 0x29 = 0xE9.
                cp = ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
                break;
            case 3:
                cp = ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
                break;
            case 4:
                cp = ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
                     (byte(3) & 0x3F);
                break;
            default:
                // Skipping a single byte keeps a caller's loop moving and lets decoding resume at
                // the next byte.
                ++i;
                return kReplacement;
        }
        i += n;
        return cp;
    }

    static bool IsVariationSelector(char32_t cp) { return cp == 0xFE0F || cp == 0xFE0E; }
    static bool IsZeroWidth(char32_t cp) {
        return IsVariationSelector(cp) || cp == 0x200D || cp == 0x200B || cp == 0xFEFF;
    }
};

}  // namespace vc::platform
