/*
 * Appends quads to one vertex list and cuts it into batches wherever the clip, shader or atlas
 * page changes. Begin must come first, since the other calls read the top of the clip stack.
 */
#include "platform/gl/QuadBatcher.h"

namespace vc::platform {

void QuadBatcher::Begin(const PixelRect& canvas) {
    _vertices.clear();
    _batches.clear();
    _clips.clear();
    _clips.push_back(canvas);
}

// Intersecting with the clip below means a nested clip can only shrink the area.
void QuadBatcher::PushClip(const PixelRect& rect) {
    _clips.push_back(PixelRect::Intersect(_clips.back(), rect));
}

void QuadBatcher::PopClip() {
    // The canvas clip stays; an unbalanced pop is ignored.
    if (_clips.size() > 1) {
        _clips.pop_back();
    }
}

bool QuadBatcher::Culled(float minX, float minY, float maxX, float maxY) const {
    const PixelRect& c = _clips.back();
    return c.Empty() || maxX <= static_cast<float>(c.x) || maxY <= static_cast<float>(c.y) ||
           minX >= static_cast<float>(c.x + c.width) || minY >= static_cast<float>(c.y + c.height);
}

UiVertex* QuadBatcher::AddQuad(int alphaPage, int colorPage, bool plain) {
    const PixelRect& clip = _clips.back();
    QuadBatch* batch = _batches.empty() ? nullptr : &_batches.back();
    // Only the last batch is tried, which preserves drawing order. A page of -1 goes with any
    // page, so a shape can join a batch of glyphs.
    bool fits = batch && batch->clip == clip && batch->plain == plain &&
                (alphaPage < 0 || batch->alphaPage < 0 || batch->alphaPage == alphaPage) &&
                (colorPage < 0 || batch->colorPage < 0 || batch->colorPage == colorPage);
    if (!fits) {
        QuadBatch next;
        next.clip = clip;
        next.plain = plain;
        next.firstQuad = static_cast<std::uint32_t>(QuadCount());
        _batches.push_back(next);
        batch = &_batches.back();
    }
    if (alphaPage >= 0) {
        batch->alphaPage = alphaPage;
    }
    if (colorPage >= 0) {
        batch->colorPage = colorPage;
    }
    ++batch->quadCount;
    // Resizing may move the storage, so the returned pointer holds only until the next call.
    _vertices.resize(_vertices.size() + 4);
    return _vertices.data() + _vertices.size() - 4;
}

}  // namespace vc::platform
