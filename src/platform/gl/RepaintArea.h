#pragma once

#include <vector>

#include "engine/ui/DrawList.h"
#include "platform/gl/UiVertex.h"

namespace vc::platform {

// Works out which pixels a frame must repaint from what changed since the last one: the old and
// new footprints of every command that looks different. Anything it cannot reason about (a
// different number of commands, a changed clip, a first frame, a new size) is the whole frame.
// No GL here.
class RepaintArea {
public:
    // The area to repaint for `list`, whose commands covered `bounds` (UiTessellator), on a
    // framebuffer of `full`; empty when nothing changed. Remembers the list for the next frame.
    PixelRect Next(const engine::DrawList& list, const std::vector<PixelRect>& bounds,
                   const PixelRect& full);
    // The next frame repaints everything (the pixels kept so far are no longer trusted).
    void Invalidate() { _valid = false; }

private:
    PixelRect Changed(const engine::DrawList& list, const std::vector<PixelRect>& bounds,
                      const PixelRect& full) const;

    bool _valid = false;
    PixelRect _full;
    engine::DrawList _previous;
    std::vector<PixelRect> _previousBounds;
};

}  // namespace vc::platform
