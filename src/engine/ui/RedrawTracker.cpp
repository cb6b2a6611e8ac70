#include "engine/ui/RedrawTracker.h"

namespace vc::engine {

bool RedrawTracker::NeedsDraw(const DrawList& list, int width, int height,
                              std::uint64_t layerVersion) const {
    return !_valid || width != _width || height != _height || layerVersion != _layerVersion ||
           !(list == _shown);
}

void RedrawTracker::Drawn(const DrawList& list, int width, int height, std::uint64_t layerVersion) {
    _shown = list;
    _width = width;
    _height = height;
    _layerVersion = layerVersion;
    _valid = true;
}

}  // namespace vc::engine
