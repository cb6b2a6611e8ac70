#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vc::engine {

// An RGB picture, rows top to bottom.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// PNG files of pictures. Failures are logged with the path.
struct ImageFile {
    static bool WritePng(const std::string& path, const RgbImage& image);
    // Any format the decoder knows; none when the file is missing or unreadable.
    static std::optional<RgbImage> Read(const std::string& path);
};

}  // namespace vc::engine
