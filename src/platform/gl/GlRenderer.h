#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/SpriteRegistry.h"
#include "engine/math/Color.h"
#include "engine/ui/DrawList.h"
#include "platform/gl/QuadBatcher.h"
#include "platform/gl/RepaintArea.h"
#include "platform/gl/UiTessellator.h"
#include "platform/text/GlyphCache.h"

namespace vc::platform {

class FontLibrary;

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    int commands = 0;
    int textureUploads = 0;
    // Glyph and icon look-ups this frame and their hit rate (1 when all were cached).
    std::uint64_t glyphHits = 0;
    std::uint64_t glyphMisses = 0;
    double textCacheHitRate = 1.0;
    int atlasPages = 0;
    // The pixels repainted this frame (the whole framebuffer unless only a part changed).
    PixelRect repainted;
    // A glyph or icon did not fit the atlas: draw the next frame whole again.
    bool incomplete = false;
};

// Draws DrawLists with OpenGL 3.3 core: every quad of a list goes into one vertex buffer and
// is drawn in as few calls as the scissor clips and atlas pages allow, with premultiplied
// alpha blending. Frames are drawn into an offscreen canvas that keeps its pixels, so a frame
// repaints only what changed since the last one (RepaintArea); CopyToWindow puts it on the
// back buffer. Needs a current GL context for its whole life.
class GlRenderer {
public:
    GlRenderer(const FontLibrary& fonts, const engine::SpriteRegistry* sprites);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Compiles the shaders and creates the buffers. False (logged) when GL is unusable.
    bool Initialize();

    // Starts a frame: the letterbox colour outside the 9:16 canvas, `canvas` inside.
    void BeginFrame(int framebufferWidth, int framebufferHeight, const engine::Color& letterbox,
                    const engine::Color& canvas);
    // The frame's first list clears and repaints what changed; a later one in the same frame is
    // drawn over it (and frames are drawn whole from then on, as their changes are not tracked).
    void Render(const engine::DrawList& list);
    // A layer (the 3D world) is drawn under the interface this frame, after BeginFrame: the
    // frame is cleared whole now, and the first list then draws over the layer.
    void BeginLayer();
    // Where this frame is drawn: the canvas's framebuffer, or 0 (the window's).
    unsigned CanvasFramebuffer() const;
    // Copies the frame to the window's back buffer (before presenting it).
    void CopyToWindow();
    // The next frame is drawn whole (expose, resize, another layer drawn under the UI).
    void Invalidate() { _repaint.Invalidate(); }
    // Off: every frame is drawn whole.
    void SetPartialRepaint(bool on);
    // Waits until the GPU has drawn everything (for timing).
    void Finish() const;
    // The framebuffer as RGBA rows from top to bottom (read before presenting).
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const;

    const RenderStats& Stats() const { return _stats; }
    GlyphCache& Cache() { return _cache; }
    const UiTessellator& Tessellator() const { return _tessellator; }

private:
    void UploadAtlas(GlyphAtlas& atlas, std::vector<unsigned>& textures,
                     std::vector<std::uint32_t>& generations, bool color);
    void EnsureIndexCapacity(std::size_t quads);
    void Draw();
    void Clear(const PixelRect& area);

    GlyphCache _cache;
    UiTessellator _tessellator;
    QuadBatcher _batcher;
    RenderStats _stats;
    RepaintArea _repaint;
    bool _partial = true;
    int _passes = 0;
    bool _layerDrawn = false;
    PixelRect _area;
    engine::Color _letterbox;
    engine::Color _canvasColor;
    int _width = 0;
    int _height = 0;

    struct Gl;
    Gl* _gl = nullptr;
};

}  // namespace vc::platform
