#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/TextRun.h"

namespace vc::engine {

// Parses the rich-text tags of labels into styled runs:
//   <sprite name=Soft>, <sprite name="Soft">, <sprite=3>, <sprite index=3>
//   <size=25> (absolute), <size=150%>, <size=+5> / <size=-5> (relative), </size>
//   <color=#RRGGBB>, <color=#RRGGBBAA>, <color="#RRGGBB">, a few names (<color=red>), </color>
//   <b>, </b>, <br>
// Size and colour nest. Anything else, including a malformed known tag, is kept as literal
// text; a closing tag with nothing open is dropped. Adjacent runs of one style are merged.
struct RichTextStyle {
    float fontSize = 36.0f;
    Color color = Color::Black();
    bool bold = false;
};

namespace RichText {
void Parse(std::string_view text, const RichTextStyle& base, std::vector<TextRun>& out);
// The whole string as one run.
void Plain(std::string_view text, const RichTextStyle& base, std::vector<TextRun>& out);
}  // namespace RichText

}  // namespace vc::engine
