#pragma once

#include <string_view>

namespace vc::engine {

// Font metrics in reference units. The platform implements it with FreeType; headless builds
// use ApproximateTextMeasurer. Implementations must be cheap: layout calls Measure per word.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Advance width of a UTF-8 string on one line (no '\n').
    virtual float Measure(std::string_view utf8, float fontSize, bool bold) const = 0;
    // Distance between baselines of consecutive lines.
    virtual float LineHeight(float fontSize) const = 0;
    // Distance from a line's top to its baseline.
    virtual float Ascent(float fontSize) const = 0;
    // Width of an inline sprite (icons are square, one em by default).
    virtual float SpriteWidth(float fontSize) const { return fontSize; }
};

}  // namespace vc::engine
