/*
 * Checks that the buffer covers the whole image, then lets stb encode it and write the file.
 */
#include "platform/gl/PngWriter.h"

// libstb holds the implementation; only the declarations are needed here.
#include <stb/stb_image_write.h>

#include "engine/log/Log.h"

namespace vc::platform {

bool PngWriter::Write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba) {
    // Multiplied as size_t so that large sizes do not overflow int. A longer buffer passes and its
    // tail is ignored.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        engine::Log::Error("Screenshot: no pixels to write to " + path);
        return false;
    }
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        engine::Log::Error("Screenshot: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace vc::platform
