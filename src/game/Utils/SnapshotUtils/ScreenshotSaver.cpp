/*
 * Maps picture names to PNG files in one folder and writes, finds and reads them there; with an
 * empty folder nothing is saved or found to exist.
 */
#include "game/Utils/SnapshotUtils/ScreenshotSaver.h"

#include <filesystem>

namespace vc {

std::string ScreenshotSaver::ScreenShotName(const std::string& name) const {
    return _folder + "/" + name + ".png";
}

bool ScreenshotSaver::IsFileExists(const std::string& name) const {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return !_folder.empty() && std::filesystem::is_regular_file(ScreenShotName(name), error);
}

// Kept under its historical name; the bytes are PNG.
bool ScreenshotSaver::SaveToJPG(const engine::RgbImage& picture, const std::string& name) const {
    return !_folder.empty() && engine::ImageFile::WritePng(ScreenShotName(name), picture);
}

bool ScreenshotSaver::ApplyLoadedTexture(engine::RgbImage& picture, const std::string& name) const {
    auto loaded = engine::ImageFile::Read(ScreenShotName(name));
    if (!loaded) {
        return false;
    }
    // Reached only after a successful read, so a failure leaves the caller's picture untouched.
    picture = std::move(*loaded);
    return true;
}

}  // namespace vc
