#pragma once

#include <cstdint>

namespace vc::platform {

enum class GlyphSource : std::uint8_t { Regular, Bold, Emoji, Builtin, None };

// A code point (or a shaped cluster) mapped to the face that draws it.
struct ResolvedGlyph {
    GlyphSource source = GlyphSource::None;  // None: takes no space (joiners, selectors)
    std::uint32_t glyph = 0;
    float advanceEm = 0.0f;
};

}  // namespace vc::platform
