#include "engine/format/FormatArg.h"

#include <charconv>

namespace vc::engine {

FormatArg::FormatArg(float value) : _value(static_cast<double>(value)) {
    // The shortest text that reads back as the float, read as a double.
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (written.ec == std::errc()) {
        double widened = 0.0;
        if (std::from_chars(buffer, written.ptr, widened).ec == std::errc()) {
            _value = widened;
        }
    }
}

}  // namespace vc::engine
