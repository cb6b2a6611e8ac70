#pragma once

#include <cstdint>
#include <vector>

#include "platform/gl/UiVertex.h"

namespace vc::platform {

// A run of quads drawn with one call: the same scissor rectangle, atlas pages and shader.
struct QuadBatch {
    PixelRect clip;
    // Only plain textured quads (glyphs, square images without fills): the cheap shader.
    bool plain = false;
    int alphaPage = -1;  // -1: the batch samples no coverage page
    int colorPage = -1;
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
};

// Collects a frame's quads in drawing order and groups them into batches. Storage is kept
// between frames so a steady screen does not allocate.
class QuadBatcher {
public:
    void Begin(const PixelRect& canvas);
    void PushClip(const PixelRect& rect);
    void PopClip();
    const PixelRect& CurrentClip() const { return _clips.back(); }
    // True when nothing inside the clip could be drawn (skip the quad).
    bool Culled(float minX, float minY, float maxX, float maxY) const;

    // Four vertices to fill (corners in order: bottom-left, bottom-right, top-right, top-left).
    UiVertex* AddQuad(int alphaPage, int colorPage, bool plain = false);

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<QuadBatch>& Batches() const { return _batches; }
    std::size_t QuadCount() const { return _vertices.size() / 4; }

private:
    std::vector<UiVertex> _vertices;
    std::vector<QuadBatch> _batches;
    std::vector<PixelRect> _clips;
};

}  // namespace vc::platform
