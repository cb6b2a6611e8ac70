#pragma once

#include <string>

#include "engine/math/Color.h"

namespace vc::engine {

enum class TextRunKind : std::uint8_t { Text, Sprite };

// One piece of parsed rich text with its resolved style. Text runs may contain '\n'.
struct TextRun {
    TextRunKind kind = TextRunKind::Text;
    std::string text;      // the characters (UTF-8), or a sprite's name (empty: by index)
    int spriteIndex = -1;  // <sprite=N>; -1 for sprites given by name
    float fontSize = 36.0f;
    Color color;
    bool bold = false;

    bool operator==(const TextRun&) const = default;
};

}  // namespace vc::engine
