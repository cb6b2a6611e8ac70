#pragma once

#include <string>

#include "engine/assets/ImageFile.h"

namespace vc {

// Where the kept pictures live: "{0}/{1}.png" in the app's data folder.
class ScreenshotSaver {
public:
    static constexpr const char* _saveFileFormat = "{0}/{1}.png";

    explicit ScreenshotSaver(std::string folder = {}) : _folder(std::move(folder)) {}

    std::string ScreenShotName(const std::string& name) const;
    bool IsFileExists(const std::string& name) const;
    bool SaveToJPG(const engine::RgbImage& picture, const std::string& name) const;
    bool ApplyLoadedTexture(engine::RgbImage& picture, const std::string& name) const;

private:
    std::string _folder;
};

}  // namespace vc
