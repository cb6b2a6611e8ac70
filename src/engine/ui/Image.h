/*
 * Holds the look of a filled shape as plain values in the element's own units. DrawListBuilder
 * reads them through the getters on each build and applies scale, tint and group alpha to its
 * copies, so what was set here stays as set.
 */
#pragma once

#include <algorithm>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/GraphicTypes.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/UIElement.h"

namespace vc::engine {

// A filled shape: a rounded rectangle when it has no sprite, else the named sprite (an emoji or
// generated shape the renderer resolves). A raycast target makes its element hittable.
class Image final : public UIComponent {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::Image;
    UIComponentKind Kind() const override { return kKind; }

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    // The type needs its full qualification because inside this class the plain name Color means
    // this method.
    const vc::engine::Color& Color() const { return _color; }
    void SetColor(const vc::engine::Color& color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) {
        _raycastTarget = value;
        // The only setter here that reports to the layers, since it changes what can be hit; the
        // others change only how the image is drawn.
        LayersChanged();
    }

    ImageFillMethod FillMethod() const { return _fill.method; }
    void SetFillMethod(ImageFillMethod method) { _fill.method = method; }
    int FillOrigin() const { return _fill.origin; }
    void SetFillOrigin(int origin) { _fill.origin = origin; }
    bool FillClockwise() const { return _fill.clockwise; }
    void SetFillClockwise(bool value) { _fill.clockwise = value; }
    float FillAmount() const { return _fill.amount; }
    // Clamped to 0..1; NaN is ignored.
    void SetFillAmount(float amount) {
        // NaN is the one value that differs from itself, so it fails this test and the old amount
        // stays. std::clamp alone would let it through.
        if (amount == amount) {
            _fill.amount = std::clamp(amount, 0.0f, 1.0f);
        }
    }
    const FillStyle& Fill() const { return _fill; }

    float CornerRadius() const { return _cornerRadius; }
    // Negative radii become 0. The argument order matters: with 0 first, NaN also ends up as 0.
    void SetCornerRadius(float radius) { _cornerRadius = std::max(0.0f, radius); }
    const ShadowStyle& Shadow() const { return _shadow; }
    void SetShadow(const ShadowStyle& shadow) { _shadow = shadow; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }
    // Texture rectangle in 0..1 units; moving it scrolls a repeating texture.
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& rect) { _uvRect = rect; }

private:
    void CopyTo(UIElement& target, const CloneMap&) const override {
        // Fields are written directly, past the setters. A newly added field must be copied here
        // too, or clones silently get its default.
        Image& c = target.Add<Image>();
        c._sprite = _sprite;
        c._color = _color;
        c._raycastTarget = _raycastTarget;
        c._fill = _fill;
        c._cornerRadius = _cornerRadius;
        c._shadow = _shadow;
        c._preserveAspect = _preserveAspect;
        c._uvRect = _uvRect;
    }

    std::string _sprite;
    vc::engine::Color _color;
    bool _raycastTarget = true;
    FillStyle _fill;
    float _cornerRadius = 0.0f;
    ShadowStyle _shadow;
    bool _preserveAspect = false;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace vc::engine
