/*
 * Writes RGB pictures as PNG and reads picture files back, both as tightly packed rows of 3 bytes
 * per pixel.
 */
#include "engine/assets/ImageFile.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <filesystem>

#include "engine/log/Log.h"

namespace vc::engine {

bool ImageFile::WritePng(const std::string& path, const RgbImage& image) {
    // A 4x2 picture needs at least 4 * 2 * 3 = 24 bytes; a longer buffer passes and its tail is
    // ignored. Widening before multiplying keeps large sizes from overflowing int.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < std::size_t(image.width) * std::size_t(image.height) * 3) {
        Log::Error("Picture " + path + ": nothing to write");
        return false;
    }
    // Written beside and moved over the old one, so a stop mid-write keeps the last picture.
    std::string temporary = path + ".part";
    if (stbi_write_png(temporary.c_str(), image.width, image.height, 3, image.pixels.data(),
                       image.width * 3) == 0) {
        Log::Error("Picture " + path + ": cannot write");
        return false;
    }
    std::error_code error;
    // With an error code passed in, a failed rename is reported through it instead of thrown.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Log::Error("Picture " + path + ": " + error.message());
        return false;
    }
    return true;
}

std::optional<RgbImage> ImageFile::Read(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument forces 3 channels, whatever the file holds, so the copy below multiplies
    // by 3 and not by `channels`.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 3);
    if (data == nullptr) {
        return std::nullopt;
    }
    RgbImage image{width, height, {data, data + std::size_t(width) * std::size_t(height) * 3}};
    stbi_image_free(data);
    return image;
}

}  // namespace vc::engine
