#pragma once

#include "engine/ui/TextMeasurer.h"

namespace vc::engine {

// Fixed-pitch estimate for headless runs and tests: 0.55 em per code point (0.6 bold),
// lines 1.2 em apart.
class ApproximateTextMeasurer final : public TextMeasurer {
public:
    static constexpr float kAdvance = 0.55f;
    static constexpr float kBoldAdvance = 0.6f;
    static constexpr float kLineHeight = 1.2f;

    float Measure(std::string_view utf8, float fontSize, bool bold) const override;
    float LineHeight(float fontSize) const override { return fontSize * kLineHeight; }
    float Ascent(float fontSize) const override { return fontSize * 0.95f; }

    static const ApproximateTextMeasurer& Instance();
};

}  // namespace vc::engine
