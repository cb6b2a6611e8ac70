#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/SpriteRegistry.h"
#include "engine/math/Color.h"
#include "engine/ui/DrawList.h"
#include "platform/gl/QuadBatcher.h"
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
};

// Draws DrawLists with OpenGL 3.3 core: every quad of a list goes into one vertex buffer and
// is drawn in as few calls as the scissor clips and atlas pages allow, with premultiplied
// alpha blending. Needs a current GL context for its whole life.
class GlRenderer {
public:
    GlRenderer(const FontLibrary& fonts, const engine::SpriteRegistry* sprites);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Compiles the shaders and creates the buffers. False (logged) when GL is unusable.
    bool Initialize();

    // Clears the framebuffer: the letterbox colour outside the 9:16 canvas, `canvas` inside.
    void BeginFrame(int framebufferWidth, int framebufferHeight, const engine::Color& letterbox,
                    const engine::Color& canvas);
    // Draws a list over what is already there (may be called more than once per frame).
    void Render(const engine::DrawList& list);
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

    GlyphCache _cache;
    UiTessellator _tessellator;
    QuadBatcher _batcher;
    RenderStats _stats;
    int _width = 0;
    int _height = 0;

    struct Gl;
    Gl* _gl = nullptr;
};

}  // namespace vc::platform
