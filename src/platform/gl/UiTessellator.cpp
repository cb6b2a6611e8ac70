/*
 * Converts a draw list into textured or shape quads for the batcher. Build walks the commands in
 * order, and each handler fills a Quad in framebuffer pixels and hands it to Emit, which rotates,
 * culls, records bounds and writes four vertices. Bitmaps for icons, emoji, pictures and glyphs
 * come from the shared glyph cache, rasterised on first use into a common scratch bitmap.
 * SetFramebuffer fixes the scale and origin that X and Y apply, so it must run before Build
 * whenever the window size changes.
 */
#include "platform/gl/UiTessellator.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>

#include "platform/gl/ShapeRasterizer.h"
#include "platform/gl/UiVertex.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphCache.h"
#include "platform/text/Utf8Decoder.h"

namespace vc::platform {
namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawCommandType;
using engine::FillStyle;
using engine::SpriteDef;
using engine::SpriteShape;

constexpr float kPi = 3.14159265358979f;
// Inline icons sit with their centre this far above the baseline (about half a capital).
constexpr float kIconCentreEm = 0.36f;

// Premultiplies by alpha and packs red into the lowest byte and alpha into the highest. For
// example (1, 0.5, 0, 0.5) gives bytes 128, 64, 0, 128, which is 0x80004080.
std::uint32_t Pack(const Color& c) {
    float a = std::clamp(c.a, 0.0f, 1.0f);
    auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return byte(c.r * a) | (byte(c.g * a) << 8) | (byte(c.b * a) << 16) | (byte(a) << 24);
}

// Rounds a size up to a coarse step so that nearby sizes share one cached bitmap instead of
// filling the atlas while something scales. 70 pixels falls in the 16 step and becomes 80; 300
// falls in the 64 step and becomes 320. Results run from 8 to 512, so larger icons are stretched
// from the 512 bitmap.
int IconBucket(float pixels) {
    int p = std::max(8, static_cast<int>(std::ceil(pixels)));
    int step = p <= 64 ? 8 : (p <= 256 ? 16 : 64);
    return std::min(512, (p + step - 1) / step * step);
}

}  // namespace

// One rectangle on its way to Emit, in framebuffer pixels with y up. hw and hh are the half
// extents actually drawn, shapeHw and shapeHh those of the shape inside; they differ for shadows,
// whose quad needs room for the blur. A page of -1 means that atlas is not used.
struct UiTessellator::Quad {
    float cx = 0, cy = 0;
    float hw = 0, hh = 0;
    float shapeHw = 0, shapeHh = 0;
    float radius = 0, blur = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // (u0, v0) at the bottom-left corner
    std::uint32_t top = 0, bottom = 0;
    FillStyle fill;
    QuadKind kind = QuadKind::Shape;
    int alphaPage = -1, colorPage = -1;
    bool rotated = false;
    float cosA = 1, sinA = 0, pivotX = 0, pivotY = 0;

    // Positive angles turn counter-clockwise, as y points up. The pivot is kept apart from the
    // centre so that all the glyphs of a text can turn about one point. A zero angle leaves
    // `rotated` false, which also keeps text snapped to whole pixels.
    void Rotate(float degrees, float px, float py) {
        if (degrees == 0.0f) {
            return;
        }
        rotated = true;
        cosA = std::cos(degrees * kPi / 180.0f);
        sinA = std::sin(degrees * kPi / 180.0f);
        pivotX = px;
        pivotY = py;
    }
    void SetColor(const Color& c) { top = bottom = Pack(c); }
    // pageSize must belong to the atlas the entry lives in: colour for images, alpha for plain
    // glyphs. Otherwise the uvs are scaled wrongly.
    void SetEntry(const GlyphEntry& e, int pageSize) {
        float inv = 1.0f / static_cast<float>(pageSize);
        u0 = e.region.x * inv;
        u1 = (e.region.x + e.region.width) * inv;
        v1 = e.region.y * inv;  // atlas rows run downwards: the bitmap's top
        v0 = (e.region.y + e.region.height) * inv;
        (e.color ? colorPage : alphaPage) = e.region.page;
    }
};

UiTessellator::UiTessellator(const FontLibrary& fonts, GlyphCache& cache,
                             const engine::SpriteRegistry* sprites)
    : _fonts(fonts), _cache(cache), _sprites(sprites) {
    // Sets up a valid mapping at once, so Build has a canvas even before the caller reports a real
    // framebuffer size.
    SetFramebuffer(static_cast<int>(engine::kReferenceWidth),
                   static_cast<int>(engine::kReferenceHeight));
}

void UiTessellator::SetFramebuffer(int width, int height) {
    _viewport = engine::ReferenceViewport(width, height);
    _framebufferHeight = height;
    _scale = _viewport.Scale();
    engine::Rect r = _viewport.PixelRect();
    _originX = r.x;
    // The viewport rectangle is measured from the top while framebuffer y runs upwards, so its
    // bottom edge becomes the origin: height 1000 with a rectangle at y 100, 700 high, gives 200.
    // The origin stays unrounded for positions; only the canvas rectangle is rounded.
    _originY = static_cast<float>(height) - (r.y + r.height);
    _canvas =
        PixelRect{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(_originY)),
                  static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
}

void UiTessellator::Build(const engine::DrawList& list, QuadBatcher& out) {
    out.Begin(_canvas);
    // One empty rectangle per command, so commands that draw nothing keep an empty entry.
    _bounds.assign(list.Size(), PixelRect{});
    _command = 0;
    for (const DrawCommand& c : list.Commands()) {
        switch (c.type) {
            case DrawCommandType::RoundedRect:
                RoundedRect(c, out);
                break;
            case DrawCommandType::Image:
                Image(c, list.Sprite(c), out);
                break;
            case DrawCommandType::Text:
                Text(list, c, out);
                break;
            // Clip edges are rounded outwards so that partly covered pixels survive: 10.3 to 20.6
            // becomes 10 to 21, 11 pixels wide. The command's rotation plays no part, as the clip
            // is an upright pixel rectangle.
            case DrawCommandType::PushClip: {
                float x0 = std::floor(X(c.rect.x));
                float y0 = std::floor(Y(c.rect.y));
                float x1 = std::ceil(X(c.rect.XMax()));
                float y1 = std::ceil(Y(c.rect.YMax()));
                out.PushClip(PixelRect{static_cast<int>(x0), static_cast<int>(y0),
                                       static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)});
                break;
            }
            case DrawCommandType::PopClip:
                out.PopClip();
                break;
        }
        // Must advance for every command, clips included, or _bounds would no longer line up with
        // the list.
        ++_command;
    }
}

void UiTessellator::AddBounds(float minX, float minY, float maxX, float maxY,
                              const QuadBatcher& out) {
    if (_command >= _bounds.size()) {
        return;
    }
    auto x0 = static_cast<int>(std::floor(minX));
    auto y0 = static_cast<int>(std::floor(minY));
    PixelRect quad{x0, y0, static_cast<int>(std::ceil(maxX)) - x0,
                   static_cast<int>(std::ceil(maxY)) - y0};
    // Only the part inside the current clip counts. The union is needed because one command can
    // emit several quads, such as a shadow and its box, or the glyphs of a text.
    quad = PixelRect::Intersect(quad, out.CurrentClip());
    if (!quad.Empty()) {
        _bounds[_command] = PixelRect::Union(_bounds[_command], quad);
    }
}

// Corners go bottom-left, bottom-right, top-right, top-left; the position, uv and colour choices
// below all rely on this order.
void UiTessellator::Emit(const Quad& q, QuadBatcher& out) {
    const float lx[4] = {-q.hw, q.hw, q.hw, -q.hw};
    const float ly[4] = {-q.hh, -q.hh, q.hh, q.hh};
    float px[4];
    float py[4];
    for (int i = 0; i < 4; ++i) {
        px[i] = q.cx + lx[i];
        py[i] = q.cy + ly[i];
        // Only the positions turn. lx and ly stay in the quad's own upright frame, so the shape
        // can still be evaluated against shapeHw and shapeHh.
        if (q.rotated) {
            float dx = px[i] - q.pivotX;
            float dy = py[i] - q.pivotY;
            px[i] = q.pivotX + dx * q.cosA - dy * q.sinA;
            py[i] = q.pivotY + dx * q.sinA + dy * q.cosA;
        }
    }
    auto [minX, maxX] = std::minmax({px[0], px[1], px[2], px[3]});
    auto [minY, maxY] = std::minmax({py[0], py[1], py[2], py[3]});
    // Culling comes before the bounds and the vertices, so a quad outside leaves no trace in
    // either.
    if (out.Culled(minX, minY, maxX, maxY)) {
        return;
    }
    AddBounds(minX, minY, maxX, maxY, out);
    // A fill amount of 1 or more shows the whole quad, so it is treated like no fill at all.
    bool fills = q.fill.method != engine::ImageFillMethod::None && q.fill.amount < 1.0f;
    bool plain =
        !fills && (q.kind == QuadKind::Glyph || (q.kind == QuadKind::Image && q.radius <= 0.0f));
    UiVertex* v = out.AddQuad(q.alphaPage, q.colorPage, plain);
    const float us[4] = {q.u0, q.u1, q.u1, q.u0};
    const float vs[4] = {q.v0, q.v0, q.v1, q.v1};
    float method = static_cast<float>(q.fill.method);
    // Packs origin and direction into one float: origin 2 is sent as 2 when clockwise and as 6
    // when counter-clockwise. This stays unambiguous as long as origins are below 4.
    float origin = static_cast<float>(q.fill.origin) + (q.fill.clockwise ? 0.0f : 4.0f);
    for (int i = 0; i < 4; ++i) {
        // The first two corners are the bottom ones, so they take the bottom colour and
        // interpolation makes the vertical gradient. Shape size, radius, blur and fill are
        // repeated on all four vertices, so they stay constant across the quad.
        v[i] = UiVertex{px[i],
                        py[i],
                        us[i],
                        vs[i],
                        lx[i],
                        ly[i],
                        i < 2 ? q.bottom : q.top,
                        q.shapeHw,
                        q.shapeHh,
                        q.radius,
                        q.blur,
                        method,
                        origin,
                        q.fill.amount,
                        static_cast<float>(q.kind)};
    }
}

void UiTessellator::Shadow(const DrawCommand& c, float radiusPx, QuadBatcher& out) {
    const engine::ShadowStyle& s = c.shadow;
    if (!s.enabled || s.color.a <= 0.0f) {
        return;
    }
    Quad q;
    float spread = s.spread * _scale;
    // The floor of half a pixel keeps the blur above zero, so a hard shadow still gets a soft
    // edge.
    float blur = std::max(0.5f, s.blur * _scale);
    q.shapeHw = c.rect.width * 0.5f * _scale + spread;
    q.shapeHh = c.rect.height * 0.5f * _scale + spread;
    // Leaves room for the falloff. With a blur of 8 pixels the margin is 12 and q.blur is 4, so
    // the quad reaches three standard deviations past the shape.
    q.hw = q.shapeHw + blur * 1.5f;
    q.hh = q.shapeHh + blur * 1.5f;
    q.cx = X(c.rect.Center().x + s.offset.x);
    q.cy = Y(c.rect.Center().y + s.offset.y);
    q.radius = std::min(radiusPx + spread, std::min(q.shapeHw, q.shapeHh));
    q.blur = blur * 0.5f;  // the blur is the shadow's reach, about two standard deviations
    q.kind = QuadKind::Shadow;
    // Multiplied by the command's own alpha so that the shadow fades together with what casts it.
    q.SetColor(s.color.WithAlpha(s.color.a * c.color.a));
    // The shadow turns about its own shifted centre, so the offset keeps its screen direction
    // whatever the rotation.
    q.Rotate(c.rotation, q.cx, q.cy);
    Emit(q, out);
}

void UiTessellator::RoundedRect(const DrawCommand& c, QuadBatcher& out) {
    float hw = c.rect.width * 0.5f * _scale;
    float hh = c.rect.height * 0.5f * _scale;
    float radius = std::min(c.cornerRadius * _scale, std::min(hw, hh));
    // Emitted before the box so that it lies underneath. It gets the clamped radius, which is at
    // most half the shorter side.
    Shadow(c, radius, out);
    if (c.color.a <= 0.0f) {
        return;
    }
    Quad q;
    q.cx = X(c.rect.Center().x);
    q.cy = Y(c.rect.Center().y);
    q.hw = q.shapeHw = hw;
    q.hh = q.shapeHh = hh;
    q.radius = radius;
    q.fill = c.fill;
    q.SetColor(c.color);
    q.Rotate(c.rotation, q.cx, q.cy);
    Emit(q, out);
}

// The key is built from the icon's look and its size bucket, not its name, so sprites that look
// alike share one bitmap. _scratch is overwritten by each rasterisation and holds nothing worth
// keeping after Store.
const GlyphEntry* UiTessellator::Icon(const SpriteDef& def, int pixels) {
    int bucket = IconBucket(static_cast<float>(pixels));
    std::uint64_t key =
        GlyphCache::MakeKey(GlyphCache::Space::Icon, ShapeRasterizer::Fingerprint(def),
                            static_cast<std::uint32_t>(bucket));
    if (const GlyphEntry* hit = _cache.Find(key)) {
        return hit;
    }
    ShapeRasterizer::Rasterize(def, bucket, _scratch);
    return _cache.Store(key, _scratch);
}

// Looks up the first code point only. Glyph 0 stands for "not found", so a sprite without code
// points or a font without the emoji gives null, and callers then draw a disc.
const GlyphEntry* UiTessellator::EmojiEntry(const SpriteDef& def, int pixels) {
    std::uint32_t glyph = def.codePoints.empty() ? 0 : _fonts.EmojiGlyph(def.codePoints[0]);
    return glyph ? _fonts.RasterizeEmoji(glyph, pixels, _cache) : nullptr;
}

// A picture file ("file:<path>#<version>", a relative path under content/), scaled to fit the size
// bucket; the version changes when the file is written again, so a new picture is a new entry.
const GlyphEntry* UiTessellator::Picture(std::string_view sprite, int pixels) {
    int bucket = IconBucket(static_cast<float>(pixels));
    // The hash covers the whole string, version included; the low bit is forced on, so the id is
    // never zero.
    std::uint32_t id = static_cast<std::uint32_t>(std::hash<std::string_view>{}(sprite)) | 1u;
    // Pictures share the Icon key space. Buckets end at 512, so bit 0x10000 is free to mark a
    // picture's size apart from an icon's.
    std::uint64_t key = GlyphCache::MakeKey(GlyphCache::Space::Icon, id ^ 0x9E3779B9u,
                                            static_cast<std::uint32_t>(bucket) | 0x10000u);
    if (const GlyphEntry* hit = _cache.Find(key)) {
        return hit;
    }
    // Skips the five characters of "file:" and stops at the last '#': "file:art/cat.png#3" gives
    // "art/cat.png". Without a '#' the rest of the string is the path. The caller must have
    // checked the prefix.
    std::string path(sprite.substr(5, sprite.rfind('#') == std::string_view::npos
                                          ? std::string_view::npos
                                          : sprite.rfind('#') - 5));
    if (!path.empty() && path.front() != '/') {
        path = std::string(VC_CONTENT_DIR) + "/" + path;  // shipped pictures live in content
    }
    int w = 0, h = 0, n = 0;
    // Asks for four channels whatever the file holds, so the loops below can step by 4 and ignore
    // n.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (data == nullptr || w <= 0 || h <= 0) {
        if (data != nullptr) {
            stbi_image_free(data);
        }
        // Nothing is stored on failure, so the next draw tries the file again; meanwhile Image
        // draws the placeholder's shape.
        return nullptr;
    }
    // Fits the longer side to the bucket and never enlarges: 1000x500 in bucket 256 becomes
    // 256x128, while 100x50 stays as it is. The floor of 1 keeps very thin pictures from
    // vanishing.
    float k = static_cast<float>(bucket) / static_cast<float>(std::max(w, h));
    int dw = std::max(1, static_cast<int>(std::lround(w * std::min(1.0f, k))));
    int dh = std::max(1, static_cast<int>(std::lround(h * std::min(1.0f, k))));
    _scratch.Resize(dw, dh, true);
    _scratch.left = 0;
    _scratch.top = 0;
    // Box filter: each target pixel averages the source pixels it covers.
    for (int y = 0; y < dh; ++y) {
        // Integer spans tile the source without gaps: 5 rows into 2 give rows 0-1 and 2-4. The y0
        // + 1 guarantees at least one row, so the count divided by below is never zero.
        int y0 = y * h / dh, y1 = std::max(y0 + 1, (y + 1) * h / dh);
        for (int x = 0; x < dw; ++x) {
            int x0 = x * w / dw, x1 = std::max(x0 + 1, (x + 1) * w / dw);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const unsigned char* px = data + (static_cast<std::size_t>(sy) * w + sx) * 4;
                    for (int ch = 0; ch < 4; ++ch) {
                        sum[ch] += px[ch];
                    }
                }
            }
            unsigned count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            std::uint8_t* dst = _scratch.pixels.data() + (static_cast<std::size_t>(y) * dw + x) * 4;
            for (int ch = 0; ch < 4; ++ch) {
                dst[ch] = static_cast<std::uint8_t>(sum[ch] / count);
            }
        }
    }
    stbi_image_free(data);
    return _cache.Store(key, _scratch);
}

void UiTessellator::Image(const DrawCommand& c, std::string_view sprite, QuadBatcher& out) {
    const bool picture = sprite.rfind("file:", 0) == 0;
    // A picture has no sprite definition, so the placeholder stands in and supplies the radius and
    // colours if loading fails.
    const SpriteDef& def =
        _sprites && !picture ? _sprites->Resolve(sprite) : _fallbackSprites.Placeholder();
    float hw = c.rect.width * 0.5f * _scale;
    float hh = c.rect.height * 0.5f * _scale;
    Quad q;
    q.cx = X(c.rect.Center().x);
    q.cy = Y(c.rect.Center().y);
    q.hw = q.shapeHw = hw;
    q.hh = q.shapeHh = hh;
    q.fill = c.fill;
    q.Rotate(c.rotation, q.cx, q.cy);

    const GlyphEntry* entry = nullptr;
    bool shapeFallback = false;
    if (picture) {
        // Asks for the longer side in pixels, so the bitmap is detailed enough in both directions.
        entry = Picture(sprite, static_cast<int>(std::ceil(2.0f * std::max(hw, hh))));
    } else if (def.IsEmoji()) {
        entry = EmojiEntry(def, static_cast<int>(std::ceil(2.0f * std::max(hw, hh))));
        shapeFallback = !entry || entry->region.page < 0;
    } else if (ShapeRasterizer::IsIcon(def.shape)) {
        entry = Icon(def, static_cast<int>(std::ceil(2.0f * std::max(hw, hh))));
    }
    // A negative page means the bitmap has no place in an atlas, so there is nothing to sample and
    // the shape branch takes over.
    bool textured = entry && entry->region.page >= 0 && !shapeFallback;

    float radius = c.cornerRadius > 0.0f ? c.cornerRadius * _scale : def.radius * _scale;
    if (def.shape == SpriteShape::Circle || def.shape == SpriteShape::Pill || shapeFallback) {
        radius = std::min(hw, hh);
    }
    if (textured && (def.IsEmoji() || c.preserveAspect || picture)) {
        // Fit the bitmap in the box, keeping its proportions.
        float aspect = static_cast<float>(entry->region.width) / entry->region.height;
        // A 100x50 box has ratio 2; a square bitmap has aspect 1, so the width shrinks to 50 and
        // the height stays. Other icons skip this and stretch to the box.
        if (hw / hh > aspect) {
            q.hw = q.shapeHw = hh * aspect;
        } else {
            q.hh = q.shapeHh = hw / aspect;
        }
    }
    if (shapeFallback) {
        // An emoji without a bitmap becomes a disc across 80% of the box's shorter side.
        q.hw = q.hh = q.shapeHw = q.shapeHh = std::min(hw, hh) * 0.8f;
        radius = q.hw;
    }
    radius = std::min(radius, std::min(q.shapeHw, q.shapeHh));
    if (!textured) {
        Shadow(c, radius, out);
    } else if (!def.IsEmoji() && ShapeRasterizer::IsDisc(def.shape)) {
        // A badge icon casts a round shadow the size of its disc.
        DrawCommand disc = c;
        // The factor makes the shadow follow the badge rather than the box: a 100x140 box gets a
        // disc 92 across, centred.
        float side = std::min(c.rect.width, c.rect.height) * 0.92f;
        disc.rect = {c.rect.Center().x - side * 0.5f, c.rect.Center().y - side * 0.5f, side, side};
        Shadow(disc, side * 0.5f * _scale, out);
    }
    if (c.color.a <= 0.0f) {
        return;
    }
    if (textured) {
        q.kind = QuadKind::Image;
        q.SetEntry(*entry, _cache.ColorAtlas().PageSize());
        // The uv rectangle picks part of the sprite (clamped to it: atlas entries do not wrap).
        const engine::Rect& uv = c.uvRect;
        float ua = std::clamp(uv.x, 0.0f, 1.0f), ub = std::clamp(uv.XMax(), 0.0f, 1.0f);
        float va = std::clamp(uv.y, 0.0f, 1.0f), vb = std::clamp(uv.YMax(), 0.0f, 1.0f);
        float u0 = q.u0, u1 = q.u1, v0 = q.v0, v1 = q.v1;
        // v0 is the bottom edge, so the command's uv rectangle is measured from the sprite's
        // bottom-left. An x of 0.25 with width 0.5 picks the middle half.
        q.u0 = u0 + (u1 - u0) * ua;
        q.u1 = u0 + (u1 - u0) * ub;
        q.v0 = v0 + (v1 - v0) * va;
        q.v1 = v0 + (v1 - v0) * vb;
        q.SetColor(c.color);
        // Only a radius set on the command rounds a bitmap; the sprite's own radius is for its
        // generated shape. Zero also lets Emit treat the quad as plain.
        q.radius = c.cornerRadius > 0.0f ? radius : 0.0f;
    } else {
        q.kind = QuadKind::Shape;
        q.radius = radius;
        q.top = Pack(def.top * c.color);
        q.bottom = Pack(def.bottom * c.color);
    }
    Emit(q, out);
}

void UiTessellator::InlineSprite(std::string_view name, float cx, float cy, float size, float alpha,
                                 const Quad& frame, QuadBatcher& out) {
    const SpriteDef& def = _sprites ? _sprites->Resolve(name) : _fallbackSprites.Placeholder();
    // Starting from the frame keeps the text's rotation and pivot, so the icon turns with the
    // words around it.
    Quad q = frame;
    q.cx = cx;
    q.cy = cy;
    q.hw = q.hh = q.shapeHw = q.shapeHh = size * 0.5f;
    // White leaves the sprite its own colours; it takes only the transparency of the text.
    Color tint = Color::White().WithAlpha(alpha);
    const GlyphEntry* entry = nullptr;
    if (def.IsEmoji()) {
        entry = EmojiEntry(def, static_cast<int>(std::ceil(size)));
    } else if (ShapeRasterizer::IsIcon(def.shape)) {
        entry = Icon(def, static_cast<int>(std::ceil(size)));
    }
    if (entry && entry->region.page >= 0) {
        float aspect = static_cast<float>(entry->region.width) / entry->region.height;
        // Shrinks the shorter direction so that the longer one fills `size`.
        if (aspect > 1.0f) {
            q.hh = q.shapeHh = q.hw / aspect;
        } else {
            q.hw = q.shapeHw = q.hh * aspect;
        }
        q.kind = QuadKind::Image;
        q.SetEntry(*entry, _cache.ColorAtlas().PageSize());
        q.SetColor(tint);
    } else {
        // Generated rectangles, or an emoji without its font: a small disc of the sprite's colour.
        q.kind = QuadKind::Shape;
        // A plain rectangle gets slightly rounded corners, a fifth of its size; other shapes
        // become full discs. An emoji's disc is reduced to 80% just below.
        float r = def.shape == SpriteShape::Rect && !def.IsEmoji() ? size * 0.2f : size * 0.5f;
        if (def.IsEmoji()) {
            q.hw = q.hh = q.shapeHw = q.shapeHh = size * 0.4f;
            r = size * 0.4f;
        }
        q.radius = r;
        q.top = Pack(def.top * tint);
        q.bottom = Pack(def.bottom * tint);
    }
    Emit(q, out);
}

void UiTessellator::GlyphRun(const engine::TextRun& run, std::string_view text, float penX,
                             float baseline, const Quad& frame, QuadBatcher& out) {
    GlyphStyle style;
    style.run = &run;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(run.fontSize * _scale)));
    // Upright text sits on a whole pixel row to stay sharp. Rotated text keeps the exact value,
    // since snapping before the turn would only shift it.
    style.baselinePx = frame.rotated ? Y(baseline) : std::round(Y(baseline));
    style.color = Pack(run.color);
    // Shaped text brings its own glyph order and offsets. When the library returns null, the loop
    // below places code points one by one by their advance.
    if (const ShapedText* shaped = _fonts.Shape(text, run.bold)) {
        for (const ShapedGlyph& g : shaped->glyphs) {
            Glyph(g.glyph, penX + g.offsetXEm * run.fontSize, baseline,
                  g.offsetYEm * run.fontSize * _scale, style, frame, out);
            // The pen stays in unrounded reference units; snapping happens per glyph in Glyph, so
            // rounding errors do not add up along the line.
            penX += g.glyph.advanceEm * run.fontSize;
        }
        return;
    }
    std::size_t i = 0;
    while (i < text.size()) {
        // Next moves i past the code point it read, which is what ends the loop, even for
        // characters skipped below.
        char32_t cp = Utf8Decoder::Next(text, i);
        ResolvedGlyph glyph = _fonts.Resolve(cp, run.bold);
        // A character no font can supply takes no room at all, whereas a space draws nothing but
        // still moves the pen.
        if (glyph.source == GlyphSource::None) {
            continue;
        }
        if (cp != ' ') {
            Glyph(glyph, penX, baseline, 0.0f, style, frame, out);
        }
        penX += glyph.advanceEm * run.fontSize;
    }
}

void UiTessellator::Glyph(const ResolvedGlyph& glyph, float penX, float baseline, float raisePx,
                          const GlyphStyle& style, const Quad& frame, QuadBatcher& out) {
    const engine::TextRun& run = *style.run;
    if (glyph.source == GlyphSource::Emoji) {
        float size = FontLibrary::kIconSizeEm * run.fontSize * _scale;
        const GlyphEntry* e =
            _fonts.RasterizeEmoji(glyph.glyph, static_cast<int>(std::ceil(size)), _cache);
        if (e && e->region.page >= 0) {
            Quad q = frame;
            float aspect = static_cast<float>(e->region.width) / e->region.height;
            q.cx = X(penX + glyph.advanceEm * run.fontSize * 0.5f);
            q.cy = Y(baseline + kIconCentreEm * run.fontSize);
            // Fits the emoji in a square of `size`: at size 40 an aspect of 2 gives 40x20, and an
            // aspect of 0.5 gives 20x40.
            q.hh = q.shapeHh = size * 0.5f / std::max(1.0f, aspect);
            q.hw = q.shapeHw = q.hh * aspect;
            q.kind = QuadKind::Image;
            q.SetEntry(*e, _cache.ColorAtlas().PageSize());
            q.SetColor(Color::White().WithAlpha(run.color.a));
            Emit(q, out);
        }
        // Returns even without a bitmap: the glyph id belongs to the emoji font and must not reach
        // the text rasteriser below.
        return;
    }
    const GlyphEntry* e = _fonts.Rasterize(glyph, style.pixelSize, _cache);
    if (e && e->region.page >= 0 && e->region.width > 0) {
        Quad q = frame;
        float left = X(penX);
        // Snapping the pen, with the baseline already whole, puts each texel on one pixel. Half
        // extents may end in .5, but the edges stay whole.
        if (!frame.rotated) {
            left = std::round(left);
        }
        left += static_cast<float>(e->left);
        // e->top is the height of the bitmap's top edge above the baseline, so the quad hangs down
        // from there.
        float top = style.baselinePx + std::round(raisePx) + static_cast<float>(e->top);
        q.hw = q.shapeHw = e->region.width * 0.5f;
        q.hh = q.shapeHh = e->region.height * 0.5f;
        q.cx = left + q.hw;
        q.cy = top - q.hh;
        q.kind = QuadKind::Glyph;
        q.SetEntry(*e, _cache.AlphaAtlas().PageSize());
        q.top = q.bottom = style.color;
        Emit(q, out);
    }
}

void UiTessellator::Text(const engine::DrawList& list, const DrawCommand& c, QuadBatcher& out) {
    std::span<const engine::TextRun> runs = list.Runs(c);
    if (runs.empty()) {
        return;
    }
    engine::TextLayoutOptions options;
    options.box = {c.rect.width, c.rect.height};
    options.alignment = c.alignment;
    options.wrap = c.wrap;
    options.overflow = c.overflow;
    // Layout works in reference units and fills _layout, which is a member so that its storage can
    // be reused; the next text command overwrites it.
    engine::TextLayout::Layout(runs, options, _fonts, _layout);

    Quad frame;
    // One frame for the whole text: every glyph and icon copies it, so they all turn about the
    // centre of the box as one block.
    frame.Rotate(c.rotation, X(c.rect.Center().x), Y(c.rect.Center().y));
    static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
    for (const engine::TextLine& line : _layout.lines) {
        // Line baselines are measured down from the top of the box, while reference y runs
        // upwards.
        float baseline = c.rect.YMax() - line.baseline;
        for (std::uint32_t p = 0; p < line.pieceCount; ++p) {
            const engine::TextPiece& piece = _layout.pieces[line.firstPiece + p];
            const engine::TextRun& run = runs[piece.run];
            float x = c.rect.x + piece.x;
            // The ellipsis is not part of the run's text, so it comes from a constant but is drawn
            // in that run's size, weight and colour.
            if (piece.ellipsis) {
                GlyphRun(run, kEllipsis, x, baseline, frame, out);
            } else if (run.kind == engine::TextRunKind::Sprite) {
                std::string_view name = run.text;
                // A sprite run may name its sprite or give only an index; the name wins, and the
                // index needs a registry.
                if (name.empty() && _sprites) {
                    name = _sprites->NameForIndex(run.spriteIndex);
                }
                float size = FontLibrary::kIconSizeEm * run.fontSize * _scale;
                InlineSprite(name, X(x + piece.width * 0.5f),
                             Y(baseline + kIconCentreEm * run.fontSize), size, run.color.a, frame,
                             out);
            } else {
                // begin and length count bytes of the UTF-8 text, not characters, so a piece must
                // start and end on a character boundary.
                GlyphRun(run, std::string_view(run.text).substr(piece.begin, piece.length), x,
                         baseline, frame, out);
            }
        }
    }
}

}  // namespace vc::platform
