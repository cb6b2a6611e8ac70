#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vc::platform {

// Writes RGBA8 pixels (rows top to bottom) as a PNG file. False (logged) on failure.
struct PngWriter {
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba);
};

}  // namespace vc::platform
