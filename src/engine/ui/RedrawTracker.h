#pragma once

#include <cstdint>

#include "engine/ui/DrawList.h"

namespace vc::engine {

// Decides whether a frame is worth drawing: only when what would be drawn differs from what is
// on screen. The UI compares its draw list; any other layer (a 3D world) reports a version
// number that changes whenever its picture does. A new window size or an exposed window always
// draws.
class RedrawTracker {
public:
    // True when this frame differs from the one on screen; then call Drawn after presenting it.
    bool NeedsDraw(const DrawList& list, int width, int height,
                   std::uint64_t layerVersion = 0) const;
    void Drawn(const DrawList& list, int width, int height, std::uint64_t layerVersion = 0);
    // Whether nothing on screen can be kept: the first frame, a new size, an exposed window or a
    // changed layer under the UI. Otherwise only what the UI changed needs repainting.
    bool NeedsWholeFrame(int width, int height, std::uint64_t layerVersion = 0) const {
        return !_valid || width != _width || height != _height || layerVersion != _layerVersion;
    }
    // The screen's pixels are no longer ours (expose, resize, another program's overlay).
    void Invalidate() { _valid = false; }

private:
    bool _valid = false;
    DrawList _shown;
    int _width = 0;
    int _height = 0;
    std::uint64_t _layerVersion = 0;
};

}  // namespace vc::engine
