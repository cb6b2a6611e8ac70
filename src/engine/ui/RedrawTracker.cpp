/*
 * Keeps a copy of the last presented draw list and its frame values to compare against, so each
 * presented frame must be reported through Drawn.
 */
#include "engine/ui/RedrawTracker.h"

namespace vc::engine {

bool RedrawTracker::NeedsDraw(const DrawList& list, int width, int height,
                              std::uint64_t layerVersion) const {
    // The cheap tests run first; lists are compared only when those agree.
    return NeedsWholeFrame(width, height, layerVersion) || !(list == _shown);
}

void RedrawTracker::Drawn(const DrawList& list, int width, int height, std::uint64_t layerVersion) {
    _shown = list;
    _width = width;
    _height = height;
    _layerVersion = layerVersion;
    _valid = true;
}

}  // namespace vc::engine
