#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/ImageFile.h"
#include "game/Enums/SnapshotEnum.h"

namespace vc::engine {
class Camera;
}

namespace vc {

// One kept picture: its file name, the camera that takes it and its size.
struct SnapshotData {
    std::string _name;
    SnapshotEnum _snapshotEnum = SnapshotEnum::Default;
    engine::Camera* _screenCamera = nullptr;
    std::int32_t _resWidth = 256;
    std::int32_t _resHeight = 256;
    engine::RgbImage Screenshot;
};

}  // namespace vc
