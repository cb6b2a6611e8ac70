/*
 * Draws icons from formulas: Rasterize maps each pixel centre into a square from -1 to 1 with y
 * up, and Painter layers shapes there from back to front. Each shape is a signed distance,
 * negative inside, which Cover turns into a soft edge. The bitmap comes out with premultiplied
 * alpha. Fingerprint hashes the shape and the three colours, which together with the size decide
 * the picture.
 */
#include "platform/gl/ShapeRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"

namespace vc::platform {
namespace {

using engine::Color;
using engine::SpriteDef;
using engine::SpriteShape;

struct V {
    float x, y;
};
V operator-(V a, V b) {
    return {a.x - b.x, a.y - b.y};
}
V operator+(V a, V b) {
    return {a.x + b.x, a.y + b.y};
}
V operator*(V a, float s) {
    return {a.x * s, a.y * s};
}
float Dot(V a, V b) {
    return a.x * b.x + a.y * b.y;
}
float Len(V a) {
    return std::sqrt(Dot(a, a));
}

float Circle(V p, V c, float r) {
    return Len(p - c) - r;
}

float RoundBox(V p, V c, V half, float r) {
    V q{std::fabs(p.x - c.x) - half.x + r, std::fabs(p.y - c.y) - half.y + r};
    V m{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Len(m) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Clamping h to the ends of the line gives round caps. The thickness is half the stroke width, and
// a and b must differ, or the division is by zero.
float Segment(V p, V a, V b, float thickness) {
    V pa = p - a;
    V ba = b - a;
    float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return Len(pa - ba * h) - thickness;
}

float Ellipse(V p, V c, V r) {
    // Cheap approximation, good enough for a silhouette edge.
    V q{(p.x - c.x) / r.x, (p.y - c.y) / r.y};
    return (Len(q) - 1.0f) * std::min(r.x, r.y);
}

// Mirrors the point across the star's symmetry lines until a single edge is left to measure. The
// tips lie at radius r and the notches at r * rf: 0.9 and 0.48 put the notches at 0.432.
float Star5(V p, float r, float rf) {
    const V k1{0.809016994f, -0.587785252f};
    const V k2{-k1.x, k1.y};
    p.x = std::fabs(p.x);
    p = p - k1 * (2.0f * std::max(Dot(k1, p), 0.0f));
    p = p - k2 * (2.0f * std::max(Dot(k2, p), 0.0f));
    p.x = std::fabs(p.x);
    p.y -= r;
    V ba = V{-k1.y, k1.x} * rf - V{0.0f, 1.0f};
    float h = std::clamp(Dot(p, ba) / Dot(ba, ba), 0.0f, r);
    float s = p.y * ba.x - p.x * ba.y;
    return Len(p - ba * h) * (s > 0 ? 1.0f : -1.0f);
}

// The lower tip is at the origin. Mirroring x leaves one half: a round lobe above the line x + y =
// 1, straight flank and upper notch below it.
float Heart(V p) {
    p.x = std::fabs(p.x);
    if (p.y + p.x > 1.0f) {
        return Len(p - V{0.25f, 0.75f}) - std::sqrt(2.0f) / 4.0f;
    }
    float a = Dot(p - V{0.0f, 1.0f}, p - V{0.0f, 1.0f});
    V m = p - V{0.5f, 0.5f} * std::max(p.x + p.y, 0.0f);
    float b = Dot(m, m);
    return std::sqrt(std::min(a, b)) * (p.x - p.y > 0 ? 1.0f : -1.0f);
}

// Swapping the axes turns an upright equilateral triangle to point right. r is half a side and the
// centroid is the origin, so 0.34 puts the point at x 0.39 and the back edge at -0.20.
float TriangleRight(V p, float r) {
    const float k = std::sqrt(3.0f);
    V q{-p.y, p.x};
    q.x = std::fabs(q.x) - r;
    q.y = q.y + r / k;
    if (q.x + k * q.y > 0.0f) {
        q = V{q.x - k * q.y, -k * q.x - q.y} * 0.5f;
    }
    q.x -= std::clamp(q.x, -2.0f * r, 0.0f);
    return -Len(q) * (q.y > 0 ? 1.0f : -1.0f);
}

// Straight-alpha colour accumulated back to front.
struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
    // Takes a straight-alpha colour and adds it premultiplied. Opaque white at coverage 0.5 over
    // an empty pixel gives 0.5 in all four channels.
    void Over(const Color& c, float coverage) {
        float a1 = std::clamp(c.a * coverage, 0.0f, 1.0f);
        r = c.r * a1 + r * (1.0f - a1);
        g = c.g * a1 + g * (1.0f - a1);
        b = c.b * a1 + b * (1.0f - a1);
        a = a1 + a * (1.0f - a1);
    }
};

class Painter {
public:
    Painter(const SpriteDef& def, V p, float pixel) : _def(def), _p(p), _pixel(pixel) {}

    // A distance of 0 gives 0.5, half a pixel inside gives 1 and half a pixel outside gives 0.
    // Distances must be in icon units, so a scaled shape has to scale its result back.
    float Cover(float d) const { return std::clamp(0.5f - d / _pixel, 0.0f, 1.0f); }
    Color Fill() const {
        return Color::Lerp(_def.bottom, _def.top, std::clamp((_p.y + 1.0f) * 0.5f, 0.0f, 1.0f));
    }
    Color Mark(float alpha = 1.0f) const { return _def.mark.WithAlpha(_def.mark.a * alpha); }
    // A darker rim under the disc gives badges some depth.
    void Disc(Pixel& out) const {
        Color rim = Color::Lerp(_def.bottom, Color::Black(), 0.18f);
        out.Over(rim, Cover(Circle(_p, {0.0f, -0.04f}, 0.94f)));
        out.Over(Fill(), Cover(Circle(_p, {0.0f, 0.02f}, 0.9f)));
    }

    Pixel Paint() const {
        Pixel out;
        V p = _p;
        switch (_def.shape) {
            case SpriteShape::Star: {
                float d = Star5(p - V{0.0f, -0.06f}, 0.9f, 0.48f) - 0.05f;
                out.Over(Color::Lerp(_def.bottom, Color::Black(), 0.15f),
                         Cover(Star5(p - V{0.0f, -0.1f}, 0.9f, 0.48f) - 0.05f));
                out.Over(Fill(), Cover(d));
                // Multiplying the point by 2.4 shrinks the star by that factor; dividing the
                // distance brings it back to icon units.
                out.Over(Mark(0.55f),
                         Cover(Star5((p - V{-0.0f, 0.04f}) * 2.4f, 0.9f, 0.48f) / 2.4f));
                break;
            }
            case SpriteShape::Heart: {
                // The heart formula spans y from 0 to about 1.10; after this shift and scale the
                // icon spans about -0.82 to 0.84.
                V q = (p + V{0.0f, 0.82f}) * (1.0f / 1.5f);
                out.Over(Fill(), Cover(Heart(q) * 1.5f));
                out.Over(Mark(0.85f), Cover(Ellipse(p, {-0.42f, 0.3f}, {0.13f, 0.17f})));
                break;
            }
            case SpriteShape::Lock: {
                float legs = std::fabs(std::fabs(p.x) - 0.36f) - 0.1f;
                float arc = std::fabs(Len(p - V{0.0f, 0.22f}) - 0.36f) - 0.1f;
                // Above y 0.22 the shackle is a half ring, below it two straight legs. Under -0.1
                // the constant 1.0 means outside; the body drawn next reaches up to y 0.10 and
                // hides the cut.
                float shackle = p.y > 0.22f ? arc : (p.y > -0.1f ? legs : 1.0f);
                out.Over(Color::Lerp(_def.bottom, Color::Black(), 0.2f), Cover(shackle));
                out.Over(Fill(), Cover(RoundBox(p, {0.0f, -0.38f}, {0.66f, 0.48f}, 0.16f)));
                // The minimum of two distances joins the shapes, here a round keyhole and its
                // slot.
                float hole = std::min(Circle(p, {0.0f, -0.3f}, 0.12f),
                                      RoundBox(p, {0.0f, -0.5f}, {0.05f, 0.16f}, 0.04f));
                out.Over(Mark(), Cover(hole));
                break;
            }
            case SpriteShape::Check:
                Disc(out);
                out.Over(Mark(),
                         Cover(std::min(Segment(p, {-0.42f, 0.02f}, {-0.12f, -0.3f}, 0.12f),
                                        Segment(p, {-0.12f, -0.3f}, {0.44f, 0.32f}, 0.12f))));
                break;
            case SpriteShape::Cross:
                Disc(out);
                out.Over(Mark(),
                         Cover(std::min(Segment(p, {-0.34f, -0.34f}, {0.34f, 0.34f}, 0.11f),
                                        Segment(p, {-0.34f, 0.34f}, {0.34f, -0.34f}, 0.11f))));
                break;
            case SpriteShape::Plus:
                Disc(out);
                out.Over(Mark(), Cover(std::min(Segment(p, {-0.44f, 0.0f}, {0.44f, 0.0f}, 0.12f),
                                                Segment(p, {0.0f, -0.44f}, {0.0f, 0.44f}, 0.12f))));
                break;
            case SpriteShape::Play:
                Disc(out);
                out.Over(Mark(), Cover(TriangleRight(p - V{0.08f, 0.0f}, 0.34f) - 0.06f));
                break;
            case SpriteShape::Chevron:
                out.Over(Fill(),
                         Cover(std::min(Segment(p, {-0.22f, 0.55f}, {0.26f, 0.0f}, 0.14f),
                                        Segment(p, {0.26f, 0.0f}, {-0.22f, -0.55f}, 0.14f))));
                break;
            case SpriteShape::Person: {
                Disc(out);
                float head = Circle(p, {0.0f, 0.24f}, 0.27f);
                // The maximum with a negated circle cuts that circle away. Its radius 0.36 against
                // the head's 0.27 leaves a gap of 0.09 between head and shoulders.
                float body = std::max(Ellipse(p, {0.0f, -0.62f}, {0.52f, 0.42f}),
                                      -(Circle(p, {0.0f, 0.24f}, 0.36f)));
                // Keeps the shoulders inside the disc, whose radius is 0.9 around the same centre.
                body = std::max(body, Circle(p, {0.0f, 0.02f}, 0.86f));
                out.Over(Mark(), Cover(std::min(head, body)));
                break;
            }
            case SpriteShape::Placeholder:
                out.Over(Fill(), Cover(RoundBox(p, {0.0f, 0.0f}, {0.86f, 0.86f}, 0.26f)));
                // The absolute distance to a circle, less 0.07, is a ring 0.14 wide.
                out.Over(Mark(), Cover(std::fabs(Circle(p, {0.0f, 0.0f}, 0.34f)) - 0.07f));
                break;
            default:
                out.Over(Fill(), Cover(RoundBox(p, {0.0f, 0.0f}, {0.9f, 0.9f}, 0.2f)));
                break;
        }
        return out;
    }

private:
    const SpriteDef& _def;
    V _p;
    float _pixel;
};

// Rounds to 8 bits, as the bitmap does, so differences too small for a byte do not change the
// hash: 0.5 and 0.501 both become 128.
std::uint32_t Mix(std::uint32_t h, float v) {
    auto byte = static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    return (h ^ byte) * 16777619u;
}

}  // namespace

// Defined by exclusion, so a newly added shape counts as an icon and gets Painter's default box
// until it has a case there.
bool ShapeRasterizer::IsIcon(SpriteShape shape) {
    return shape != SpriteShape::Rect && shape != SpriteShape::Circle && shape != SpriteShape::Pill;
}

// Must list the same shapes whose cases in Painter::Paint call Disc.
bool ShapeRasterizer::IsDisc(SpriteShape shape) {
    return shape == SpriteShape::Check || shape == SpriteShape::Cross ||
           shape == SpriteShape::Plus || shape == SpriteShape::Play || shape == SpriteShape::Person;
}

void ShapeRasterizer::Rasterize(const SpriteDef& sprite, int size, GlyphBitmap& out) {
    // A request outside 4 to 512 yields a bitmap of the clamped size, not the requested one.
    size = std::clamp(size, 4, 512);
    out.Resize(size, size, true);
    // The square is 2 units wide, so at size 64 a pixel measures 0.03125 and the first column is
    // sampled at its centre, x -0.984.
    float pixel = 2.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Row 0 is the top of the bitmap; shapes are described with y up.
            V p{(x + 0.5f) * pixel - 1.0f, 1.0f - (y + 0.5f) * pixel};
            Pixel c = Painter(sprite, p, pixel).Paint();
            std::uint8_t* dst = out.pixels.data() + (static_cast<std::size_t>(y) * size + x) * 4;
            dst[0] = static_cast<std::uint8_t>(std::lround(c.r * 255.0f));
            dst[1] = static_cast<std::uint8_t>(std::lround(c.g * 255.0f));
            dst[2] = static_cast<std::uint8_t>(std::lround(c.b * 255.0f));
            dst[3] = static_cast<std::uint8_t>(std::lround(c.a * 255.0f));
        }
    }
}

std::uint32_t ShapeRasterizer::Fingerprint(const SpriteDef& sprite) {
    std::uint32_t h = 2166136261u ^ static_cast<std::uint32_t>(sprite.shape);
    for (const Color& c : {sprite.top, sprite.bottom, sprite.mark}) {
        h = Mix(Mix(Mix(Mix(h, c.r), c.g), c.b), c.a);
    }
    return h;
}

}  // namespace vc::platform
