#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/GraphicTypes.h"
#include "engine/ui/TextRun.h"

namespace vc::engine {

class TextMeasurer;

// A piece of one run placed on a line: bytes [begin, begin + length) of the run's text (a sprite
// run is one whole piece). An ellipsis piece stands for "…" drawn in its run's style.
struct TextPiece {
    std::uint32_t run = 0;
    std::uint32_t begin = 0;
    std::uint32_t length = 0;
    float x = 0.0f;  // from the box's left edge
    float width = 0.0f;
    bool ellipsis = false;
};

struct TextLine {
    float top = 0.0f;       // from the box's top edge, downwards
    float height = 0.0f;    // line advance
    float baseline = 0.0f;  // from the box's top edge, downwards
    float width = 0.0f;
    std::uint32_t firstPiece = 0;
    std::uint32_t pieceCount = 0;
};

struct TextLayoutResult {
    std::vector<TextPiece> pieces;
    std::vector<TextLine> lines;
    Vector2 size;            // of the laid-out text, before alignment
    bool truncated = false;  // lines or characters were dropped

    void Clear() {
        pieces.clear();
        lines.clear();
        size = {};
        truncated = false;
    }
};

struct TextLayoutOptions {
    Vector2 box;  // the text's rectangle; a zero width means no wrapping limit
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
};

// Breaks runs into lines (at spaces; a word longer than the line is split between characters),
// aligns them in the box and applies the overflow mode. Shared by the headless measurement and
// the renderer so both agree on where text goes.
namespace TextLayout {
void Layout(std::span<const TextRun> runs, const TextLayoutOptions& options,
            const TextMeasurer& measurer, TextLayoutResult& out);
}

}  // namespace vc::engine
