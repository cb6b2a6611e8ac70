/*
 * Estimates width as code points times a fixed advance times font size: 10 regular code points at
 * size 20 give 110.
 */
#include "engine/ui/ApproximateTextMeasurer.h"

#include "engine/ui/Utf8.h"

namespace vc::engine {

float ApproximateTextMeasurer::Measure(std::string_view utf8, float fontSize, bool bold) const {
    float advance = bold ? kBoldAdvance : kAdvance;
    return static_cast<float>(Utf8::CodePointCount(utf8)) * advance * fontSize;
}

const ApproximateTextMeasurer& ApproximateTextMeasurer::Instance() {
    static const ApproximateTextMeasurer instance;
    return instance;
}

}  // namespace vc::engine
