/*
 * Steps through UTF-8 text held as plain bytes. SequenceLength is the one validator, and the other
 * functions build on its result. Where it returns 0, the counting, prefix and filtering loops move
 * on by a single byte, so malformed input cannot stall them. Nothing is kept between calls.
 */
#include "engine/ui/Utf8.h"

namespace vc::engine::Utf8 {

std::size_t SequenceLength(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed, and this check also keeps the loop
    // below inside the view.
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // The smallest code point for each length, indexed by length, catches overlong forms: C0 80
    // decodes to 0, which is below 0x80, so the result is 0.
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return length;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        std::size_t n = SequenceLength(text, i);
        i += n == 0 ? 1 : n;
    }
    return count;
}

std::size_t PrefixBytes(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < count && i < text.size(); ++k) {
        std::size_t n = SequenceLength(text, i);
        i += n == 0 ? 1 : n;
    }
    return i;
}

std::size_t LastCodePointStart(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    std::size_t i = text.size() - 1;
    // Step back over at most three continuation bytes to a lead byte that spans to the end.
    for (std::size_t back = 0; back < 3 && i > 0; ++back) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            break;
        }
        --i;
    }
    // For a trailing E2 82 AC the loop stops at E2, whose length 3 reaches the end. For "a"
    // followed by a stray 80 it stops at "a", whose length 1 is not 2, so only the stray byte
    // counts.
    if (SequenceLength(text, i) == text.size() - i) {
        return i;
    }
    return text.size() - 1;
}

void AppendPrintable(std::string& out, std::string_view input) {
    for (std::size_t i = 0; i < input.size();) {
        std::size_t n = SequenceLength(input, i);
        if (n == 0) {
            ++i;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(input[i]);
        bool control = n == 1 && (c < 0x20 || c == 0x7F);
        // C1 controls U+0080..U+009F are encoded as C2 80..C2 9F.
        bool c1 = n == 2 && c == 0xC2 && static_cast<unsigned char>(input[i + 1]) < 0xA0;
        if (!control && !c1) {
            out.append(input.substr(i, n));
        }
        i += n;
    }
}

}  // namespace vc::engine::Utf8
