/*
 * Turns draw lists into pixels through two shader programs, one shared vertex buffer and a set of
 * atlas textures. BeginFrame fixes the size and colours and binds the offscreen canvas; Render
 * then tessellates a list into batches, works out the area to repaint, clears it and has Draw
 * upload changed atlas pages and issue the calls. CopyToWindow comes last. All GL objects sit
 * behind `_gl`, which is null until Initialize succeeds; until then Render still tessellates and
 * counts but draws nothing.
 */
#include "platform/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/log/Log.h"
#include "platform/gl/CanvasTarget.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/UiVertex.h"
#include "platform/text/FontLibrary.h"

namespace vc::platform {
namespace {

// Positions arrive in framebuffer pixels with y pointing up, so there is no flip: in a framebuffer
// 1920 wide, x = 480 becomes 480 / 1920 * 2 - 1 = -0.5. The shape and fill values are flat because
// they describe the whole quad and must not be interpolated between corners.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aFill;
uniform vec2 uFramebuffer;
out vec2 vUv;
out vec2 vLocal;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vFill;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vColor = aColor;
    vShape = aShape;
    vFill = aFill;
    gl_Position = vec4(aPos / uFramebuffer * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Kinds: 0 rounded rectangle, 1 blurred shadow, 2 coverage glyph, 3 colour image.
const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vShape;  // half size (px), corner radius (px), shadow sigma (px)
flat in vec4 vFill;   // method, origin (+4: counter-clockwise), amount, kind
uniform sampler2D uAlpha;
uniform sampler2D uColor;
out vec4 fragColor;

const float kTwoPi = 6.28318530718;

float RoundBox(vec2 p, vec2 b, float r) {
    vec2 q = abs(p) - b + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

float Erf(float x) {
    // Abramowitz and Stegun 7.1.27; plenty for a shadow.
    float a = abs(x);
    float t = 1.0 + a * (0.278393 + a * (0.230389 + a * (0.000972 + a * 0.078108)));
    t *= t;
    return sign(x) * (1.0 - 1.0 / (t * t));
}

float FillMask() {
    int method = int(vFill.x + 0.5);
    float amount = vFill.z;
    if (method == 0 || amount >= 1.0) return 1.0;
    if (amount <= 0.0) return 0.0;
    int origin = int(vFill.y + 0.5);
    bool counter = origin >= 4;
    origin = origin % 4;
    vec2 halfSize = max(vShape.xy, vec2(0.001));
    if (method == 1) {
        float x = origin == 1 ? halfSize.x - vLocal.x : vLocal.x + halfSize.x;
        return clamp(amount * 2.0 * halfSize.x - x + 0.5, 0.0, 1.0);
    }
    if (method == 2) {
        float y = origin == 1 ? halfSize.y - vLocal.y : vLocal.y + halfSize.y;
        return clamp(amount * 2.0 * halfSize.y - y + 0.5, 0.0, 1.0);
    }
    vec2 start = origin == 0 ? vec2(0.0, -1.0)
               : origin == 1 ? vec2(1.0, 0.0)
               : origin == 2 ? vec2(0.0, 1.0) : vec2(-1.0, 0.0);
    vec2 p = vLocal / halfSize;
    float angle = atan(start.x * p.y - start.y * p.x, dot(start, p));
    if (!counter) angle = -angle;
    if (angle < 0.0) angle += kTwoPi;
    float r = length(vLocal);
    float inside = min((amount * kTwoPi - angle) * r, angle * r + 1.0);
    return clamp(inside + 0.5, 0.0, 1.0);
}

void main() {
    int kind = int(vFill.w + 0.5);
    vec4 color = vColor;
    float coverage = 1.0;
    if (kind == 0) {
        coverage = clamp(0.5 - RoundBox(vLocal, vShape.xy, vShape.z), 0.0, 1.0);
    } else if (kind == 1) {
        float d = RoundBox(vLocal, vShape.xy, vShape.z);
        coverage = 0.5 - 0.5 * Erf(d / (max(vShape.w, 0.5) * 1.41421356));
    } else if (kind == 2) {
        coverage = texture(uAlpha, vUv).r;
    } else {
        color *= texture(uColor, vUv);
        if (vShape.z > 0.0) {
            coverage = clamp(0.5 - RoundBox(vLocal, vShape.xy, vShape.z), 0.0, 1.0);
        }
    }
    fragColor = color * (coverage * FillMask());
}
)";

// Glyphs and square images without fills: a texture look-up and nothing else. Most of a
// screen's pixels are text and pictures, so this is where software rendering spends its time.
const char* kPlainFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vFill;
uniform sampler2D uAlpha;
uniform sampler2D uColor;
out vec4 fragColor;
void main() {
    if (vFill.w < 2.5) {
        fragColor = vColor * texture(uAlpha, vUv).r;
    } else {
        fragColor = vColor * texture(uColor, vUv);
    }
}
)";

// Both programs share the vertex shader, so one vertex layout serves them. Use() has to come
// before glUniform1i, which acts on the current program. Sampler units are program state and are
// set once here: coverage pages on unit 0, colour pages on unit 1, as Draw binds them.
bool BuildProgram(GlProgram& program, const char* fragment, GLint& framebufferUniform) {
    if (!program.Build(kVertexShader, fragment)) {
        return false;
    }
    framebufferUniform = program.Uniform("uFramebuffer");
    program.Use();
    glUniform1i(program.Uniform("uAlpha"), 0);
    glUniform1i(program.Uniform("uColor"), 1);
    return true;
}

}  // namespace

// The GL side of the renderer. Entry p of a texture list belongs to atlas page p, and the
// generation list beside it records which generation of that page was last uploaded, so the two
// must grow together. `vboBytes` is the allocated size of the vertex buffer, not the bytes in use,
// and `indexQuads` is how many quads the index buffer covers.
struct GlRenderer::Gl {
    GlProgram program;
    GLint framebufferUniform = -1;
    GlProgram plainProgram;
    GLint plainFramebufferUniform = -1;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    std::size_t vboBytes = 0;
    std::size_t indexQuads = 0;
    GLuint blank = 0;  // 1x1 texture for batches that sample nothing
    std::vector<GLuint> alphaTextures;
    std::vector<GLuint> colorTextures;
    std::vector<std::uint32_t> alphaGenerations;
    std::vector<std::uint32_t> colorGenerations;
    std::vector<std::uint8_t> scratch;
    CanvasTarget target;
};

GlRenderer::GlRenderer(const FontLibrary& fonts, const engine::SpriteRegistry* sprites)
    : _tessellator(fonts, _cache, sprites) {}

// The context must still be current here: besides the names deleted below, deleting `_gl` runs the
// destructors of both programs and of the canvas.
GlRenderer::~GlRenderer() {
    if (!_gl) {
        return;
    }
    glDeleteTextures(static_cast<GLsizei>(_gl->alphaTextures.size()), _gl->alphaTextures.data());
    glDeleteTextures(static_cast<GLsizei>(_gl->colorTextures.size()), _gl->colorTextures.data());
    glDeleteTextures(1, &_gl->blank);
    glDeleteBuffers(1, &_gl->vbo);
    glDeleteBuffers(1, &_gl->ebo);
    glDeleteVertexArrays(1, &_gl->vao);
    delete _gl;
}

// Builds everything in a local Gl and hands it to `_gl` only at the very end, so after a failure
// the renderer still counts as not initialized and a later call starts again. Once it has
// succeeded, further calls do nothing.
bool GlRenderer::Initialize() {
    if (_gl) {
        return true;
    }
    auto gl = std::make_unique<Gl>();
    if (!BuildProgram(gl->program, kFragmentShader, gl->framebufferUniform) ||
        !BuildProgram(gl->plainProgram, kPlainFragmentShader, gl->plainFramebufferUniform)) {
        return false;
    }

    glGenVertexArrays(1, &gl->vao);
    glGenBuffers(1, &gl->vbo);
    glGenBuffers(1, &gl->ebo);
    // The vertex array must be bound first, as it records the element buffer binding and the
    // attributes. The array buffer binding itself is not recorded; each glVertexAttribPointer call
    // captures whichever buffer is bound at that moment, so the vertex buffer has to be bound
    // before the attributes are set.
    glBindVertexArray(gl->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl->vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl->ebo);
    const GLsizei stride = sizeof(UiVertex);
    auto attribute = [&](GLuint index, GLint size, GLenum type, GLboolean normalized,
                         std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalized, stride,
                              reinterpret_cast<const void*>(offset));
    };
    // The indices must match the layout locations in the vertex shader, and the sizes the fields
    // that follow each offset: attribute 4 reads four consecutive floats starting at halfWidth.
    attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, x));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, u));
    attribute(2, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, localX));
    // Four bytes, normalized, so that 255 reaches the shader as 1.0.
    attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color));
    attribute(4, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, halfWidth));
    attribute(5, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, fillMethod));
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &gl->blank);
    glBindTexture(GL_TEXTURE_2D, gl->blank);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // GL keeps an error flag until it is read, so this one query covers all the calls above.
    if (GLenum error = glGetError(); error != GL_NO_ERROR) {
        engine::Log::Error("Renderer: GL error " + std::to_string(error) + " while starting");
        return false;
    }
    _gl = gl.release();
    return true;
}

void GlRenderer::BeginFrame(int framebufferWidth, int framebufferHeight,
                            const engine::Color& letterbox, const engine::Color& canvas) {
    // A minimised window can report a size of 0; at least 1 keeps the vertex shader from dividing
    // by zero.
    _width = std::max(1, framebufferWidth);
    _height = std::max(1, framebufferHeight);
    _tessellator.SetFramebuffer(_width, _height);
    _cache.BeginFrame();
    _cache.ResetStats();
    _stats = RenderStats{};
    _passes = 0;
    _layerDrawn = false;
    // The background colours are not part of the draw list, so comparing lists would miss this
    // change and leave the old colour in the kept pixels.
    if (!(letterbox == _letterbox) || !(canvas == _canvasColor)) {
        _repaint.Invalidate();
    }
    _letterbox = letterbox;
    _canvasColor = canvas;
    if (!_gl) {
        return;
    }
    if (!_gl->target.Bind(_width, _height)) {
        _repaint.Invalidate();  // a new canvas holds nothing worth keeping
    }
    glViewport(0, 0, _width, _height);
}

// While partial repainting is off, Render does not record lists, so the last recorded one may no
// longer match the canvas; the first frame after a switch must not be compared with it. Render
// also turns the setting off itself when a frame has a second list.
void GlRenderer::SetPartialRepaint(bool on) {
    _partial = on;
    _repaint.Invalidate();
}

// Fills the area with the letterbox colour, then the part of it inside the canvas with the canvas
// colour. glClear ignores the viewport but obeys the scissor, which is what confines it to the
// area. The scissor test is left enabled.
void GlRenderer::Clear(const PixelRect& area) {
    if (area.Empty()) {
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    glClearColor(_letterbox.r, _letterbox.g, _letterbox.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    PixelRect c = PixelRect::Intersect(_tessellator.CanvasRect(), area);
    if (!c.Empty()) {
        glScissor(c.x, c.y, c.width, c.height);
        glClearColor(_canvasColor.r, _canvasColor.g, _canvasColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

// The command and quad counts add up over the lists of a frame, while the cache figures are
// running totals and are simply replaced.
void GlRenderer::Render(const engine::DrawList& list) {
    _tessellator.Build(list, _batcher);
    _stats.commands += static_cast<int>(list.Size());
    _stats.quads += static_cast<int>(_batcher.QuadCount());
    _stats.glyphHits = _cache.Hits();
    _stats.glyphMisses = _cache.Misses();
    _stats.textCacheHitRate = _cache.HitRate();
    _stats.atlasPages = _cache.AlphaAtlas().PageCount() + _cache.ColorAtlas().PageCount();
    _stats.incomplete = _cache.Overflowed();
    if (!_gl) {
        return;
    }
    const PixelRect full{0, 0, _width, _height};
    if (++_passes == 1) {
        // Without a usable canvas the window's back buffer is drawn into, and its contents are not
        // guaranteed to survive presenting, so nothing can be kept.
        bool keep = _partial && _gl->target.Usable();
        _area = keep ? _repaint.Next(list, _tessellator.CommandBounds(), full) : full;
        // BeginLayer has already cleared the frame; clearing again would wipe out the layer.
        if (!_layerDrawn) {
            Clear(_area);
        }
    } else {
        // Several lists a frame: what each changed is not tracked, so frames are drawn whole.
        _partial = false;
    }
    // Has to follow Next, which records the list as a valid base for the next comparison. When a
    // glyph was left out, the same list next frame would compare as equal and the gap would stay
    // on screen.
    if (_stats.incomplete || !_partial) {
        _repaint.Invalidate();
    }
    _stats.repainted = _area;
    if (!_area.Empty()) {
        Draw();
    }
}

// Needs the size and the bound canvas from BeginFrame. The layer's pixels can change while the
// interface list stays the same, so the list comparison is dropped and the whole frame is
// repainted.
void GlRenderer::BeginLayer() {
    _repaint.Invalidate();
    if (!_gl) {
        return;
    }
    Clear(PixelRect{0, 0, _width, _height});
    _layerDrawn = true;
}

unsigned GlRenderer::CanvasFramebuffer() const {
    return _gl && _gl->target.Usable() ? _gl->target.Framebuffer() : 0;
}

void GlRenderer::CopyToWindow() {
    if (_gl) {
        _gl->target.Blit();
    }
}

// Brings the textures in line with the atlas pages. A page without a texture yet gets one with its
// full contents; a known page sends only its dirty rows, or all rows when its generation has
// changed. Pages are visited in ascending order, so each push_back lands at index p.
void GlRenderer::UploadAtlas(GlyphAtlas& atlas, std::vector<unsigned>& textures,
                             std::vector<std::uint32_t>& generations, bool color) {
    int size = atlas.PageSize();
    GLenum format = color ? GL_RGBA : GL_RED;
    GLint internal = color ? GL_RGBA8 : GL_R8;
    // Rows are tightly packed. With the default alignment of 4, one-byte coverage rows would be
    // read skewed whenever the page size is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int p = 0; p < atlas.PageCount(); ++p) {
        const GlyphAtlas::Page& page = atlas.GetPage(p);
        bool created = false;
        if (p >= static_cast<int>(textures.size())) {
            GLuint texture = 0;
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexImage2D(GL_TEXTURE_2D, 0, internal, size, size, 0, format, GL_UNSIGNED_BYTE,
                         page.pixels.data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            textures.push_back(texture);
            generations.push_back(page.generation);
            created = true;
            ++_stats.textureUploads;
        }
        if (!created && (page.Dirty() || generations[p] != page.generation)) {
            // The bottom row is exclusive. With dirty rows 100 to 140 on a colour page 1024 wide,
            // 40 rows are sent, starting at byte 100 * 1024 * 4 = 409600.
            int top = generations[p] != page.generation ? 0 : page.dirtyTop;
            int bottom = generations[p] != page.generation ? size : page.dirtyBottom;
            glBindTexture(GL_TEXTURE_2D, textures[p]);
            glTexSubImage2D(
                GL_TEXTURE_2D, 0, 0, top, size, bottom - top, format, GL_UNSIGNED_BYTE,
                page.pixels.data() + static_cast<std::size_t>(top) * size * (color ? 4 : 1));
            generations[p] = page.generation;
            ++_stats.textureUploads;
        }
        atlas.MarkUploaded(p);
    }
}

// The indices depend only on a quad's position in the buffer, never on what is drawn, so they are
// rewritten only to grow. Capacity doubles from 1024: a frame of 3000 quads gets 4096. The caller
// must have bound the vertex array, because the element buffer binding belongs to it.
void GlRenderer::EnsureIndexCapacity(std::size_t quads) {
    if (quads <= _gl->indexQuads) {
        return;
    }
    std::size_t capacity = std::max<std::size_t>(1024, _gl->indexQuads);
    while (capacity < quads) {
        capacity *= 2;
    }
    std::vector<std::uint32_t> indices(capacity * 6);
    for (std::size_t q = 0; q < capacity; ++q) {
        auto base = static_cast<std::uint32_t>(q * 4);
        // Two triangles sharing the diagonal from the first to the third corner. Quad 5 has base
        // 20 and gives 20, 21, 22 and 20, 22, 23.
        const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        std::memcpy(indices.data() + q * 6, quad, sizeof quad);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _gl->ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    _gl->indexQuads = capacity;
}

void GlRenderer::Draw() {
    const std::vector<UiVertex>& vertices = _batcher.Vertices();
    if (vertices.empty()) {
        return;
    }
    // Comes before the batches, whose page numbers index these texture lists. The uploads bind
    // textures on the active unit, which is unit 0 here.
    UploadAtlas(_cache.AlphaAtlas(), _gl->alphaTextures, _gl->alphaGenerations, false);
    UploadAtlas(_cache.ColorAtlas(), _gl->colorTextures, _gl->colorGenerations, true);

    _gl->plainProgram.Use();
    glUniform2f(_gl->plainFramebufferUniform, static_cast<float>(_width),
                static_cast<float>(_height));
    // Uniforms belong to a program, so each one is given the size. This program is made current
    // last, which is what `plainBound` starting as false relies on.
    _gl->program.Use();
    glUniform2f(_gl->framebufferUniform, static_cast<float>(_width), static_cast<float>(_height));
    bool plainBound = false;
    glBindVertexArray(_gl->vao);
    EnsureIndexCapacity(_batcher.QuadCount());
    glBindBuffer(GL_ARRAY_BUFFER, _gl->vbo);
    std::size_t bytes = vertices.size() * sizeof(UiVertex);
    if (bytes > _gl->vboBytes) {
        // At least doubles, so a slowly growing screen does not need a larger buffer every frame.
        _gl->vboBytes = std::max(bytes, _gl->vboBytes * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_gl->vboBytes), nullptr,
                     GL_STREAM_DRAW);
    } else {
        // Orphan last frame's storage so the driver need not wait for it.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_gl->vboBytes), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours are premultiplied, and the shaders scale all four channels by coverage to keep them
    // so. Half-covered opaque white is (0.5, 0.5, 0.5, 0.5) and leaves half of the background
    // showing.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);

    // GL never generates the texture name 0, and no clip that gets this far has a negative size,
    // so the first batch drawn sets all of its state.
    GLuint boundAlpha = 0;
    GLuint boundColor = 0;
    PixelRect boundClip{-1, -1, -1, -1};
    for (const QuadBatch& batch : _batcher.Batches()) {
        if (batch.clip.Empty() || batch.quadCount == 0) {
            continue;
        }
        GLuint alpha = batch.alphaPage >= 0 && batch.alphaPage < (int)_gl->alphaTextures.size()
                           ? _gl->alphaTextures[batch.alphaPage]
                           : _gl->blank;
        GLuint color = batch.colorPage >= 0 && batch.colorPage < (int)_gl->colorTextures.size()
                           ? _gl->colorTextures[batch.colorPage]
                           : _gl->blank;
        if (alpha != boundAlpha) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, alpha);
            boundAlpha = alpha;
        }
        if (color != boundColor) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, color);
            boundColor = color;
        }
        if (batch.plain != plainBound) {
            (batch.plain ? _gl->plainProgram : _gl->program).Use();
            plainBound = batch.plain;
        }
        // Pixels outside the repaint area still hold the last frame and were not cleared; drawing
        // there would blend translucent quads over themselves a second time.
        PixelRect clip = PixelRect::Intersect(batch.clip, _area);
        if (clip.Empty()) {
            continue;
        }
        if (!(clip == boundClip)) {
            glScissor(clip.x, clip.y, clip.width, clip.height);
            boundClip = clip;
        }
        // A batch with firstQuad 10 and quadCount 3 draws 18 indices starting at byte 10 * 6 * 4 =
        // 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(batch.firstQuad) * 6 *
                                                     sizeof(std::uint32_t)));
        ++_stats.drawCalls;
    }
    // UploadAtlas binds without choosing a unit, so unit 0 is made active again for the next
    // frame.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

void GlRenderer::Finish() const {
    if (_gl) {
        glFinish();
    }
}

// Fails before Initialize and before the first BeginFrame, when the size is still 0. The size and
// `rgba` are already changed by the time a read can fail, so callers must go by the result.
bool GlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    if (!_gl || _width <= 0 || _height <= 0) {
        return false;
    }
    width = _width;
    height = _height;
    std::size_t row = static_cast<std::size_t>(width) * 4;
    rgba.resize(row * height);
    // Reused between calls to save an allocation; it can be written from a const method because it
    // lies behind the `_gl` pointer.
    std::vector<std::uint8_t>& raw = _gl->scratch;
    raw.resize(rgba.size());
    if (_gl->target.Usable()) {
        if (!_gl->target.Read(raw)) {
            return false;
        }
    } else {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        if (glGetError() != GL_NO_ERROR) {
            return false;
        }
    }
    // GL rows run bottom-up; images top-down. The alpha channel is meaningless on screen.
    for (int y = 0; y < height; ++y) {
        // With a height of 3, image row 0 comes from GL row 2.
        std::memcpy(rgba.data() + row * y, raw.data() + row * (height - 1 - y), row);
    }
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
    return true;
}

}  // namespace vc::platform
