/*
 * Finds the part of the framebuffer to repaint by comparing each draw command with the one at the
 * same index last time. An inserted or removed command changes the count and repaints everything.
 */
#include "platform/gl/RepaintArea.h"

namespace vc::platform {
namespace {

// Antialiased edges and rounding reach a pixel or so past a quad's box.
constexpr int kMargin = 2;

PixelRect Grow(const PixelRect& r, int by) {
    return r.Empty() ? r : PixelRect{r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

}  // namespace

PixelRect RepaintArea::Next(const engine::DrawList& list, const std::vector<PixelRect>& bounds,
                            const PixelRect& full) {
    PixelRect area = Changed(list, bounds, full);
    // Stored after the comparison, which needs the old list.
    _previous = list;
    _previousBounds = bounds;
    _full = full;
    _valid = bounds.size() == list.Size();
    return area;
}

PixelRect RepaintArea::Changed(const engine::DrawList& list, const std::vector<PixelRect>& bounds,
                               const PixelRect& full) const {
    if (!_valid || !(full == _full) || list.Size() != _previous.Size() ||
        bounds.size() != list.Size()) {
        return full;
    }
    PixelRect area;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        if (list.SameCommand(i, _previous)) {
            continue;
        }
        engine::DrawCommandType type = list.Commands()[i].type;
        // A changed clip can affect the commands after it, whose own data is unchanged.
        if (type == engine::DrawCommandType::PushClip || type == engine::DrawCommandType::PopClip) {
            return full;
        }
        // The old bounds are included so that a moved item is erased where it was.
        area = PixelRect::Union(area, PixelRect::Union(bounds[i], _previousBounds[i]));
    }
    return PixelRect::Intersect(Grow(area, kMargin), full);
}

}  // namespace vc::platform
