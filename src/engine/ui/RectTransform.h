#pragma once

#include <cstdint>

#include "engine/math/Affine2.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace vc::engine {

class UIElement;

// Placement of an element inside its parent's rectangle, in reference units (y up).
// The anchors pick a point or an area of the parent's rectangle (0..1); the pivot is the point of
// the element's own rectangle (0..1) that anchoredPosition places relative to the anchors;
// sizeDelta is the size beyond the anchored area. Scale and rotation (degrees, counter-clockwise)
// turn about the pivot. World values are cached and recomputed when something above changes.
class RectTransform {
public:
    explicit RectTransform(UIElement& owner) : _owner(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector3 LocalScale() const { return _localScale; }
    float Rotation() const { return _rotation; }

    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetLocalScale(Vector3 value);
    void SetLocalScale(float uniform) { SetLocalScale(Vector3{uniform, uniform, 1.0f}); }
    void SetRotation(float degrees);

    // Anchors at one point of the parent, with this size and position (the usual fixed box).
    void Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size);
    // Fills the parent's rectangle, inset by the given margins.
    void Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
    // Sets sizeDelta so that the rectangle gets this size under the current anchors.
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    // The element's rectangle in its own space, relative to the pivot.
    Rect LocalRect() const;
    Vector2 Size() const { return LocalRect().Size(); }

    // Own space to reference units.
    const Affine2& LocalToWorld() const;
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().TransformPoint(local); }
    // Reference units to own space; false when the element is scaled to nothing.
    bool InverseTransformPoint(Vector2 world, Vector2& local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;
    bool ContainsWorldPoint(Vector2 world) const;

    // The pivot in reference units.
    Vector2 WorldPosition() const { return TransformPoint({0.0f, 0.0f}); }
    // Moves the element so that its pivot lands on this point.
    void SetWorldPosition(Vector2 world);
    Vector2 WorldCenter() const { return TransformPoint(LocalRect().Center()); }
    // Axis-aligned bounds of the rectangle in reference units.
    Rect WorldRect() const { return LocalToWorld().TransformBounds(LocalRect()); }
    float WorldRotation() const { return LocalToWorld().RotationDegrees(); }
    Vector2 LossyScale() const { return LocalToWorld().AxisScale(); }

    // Counts recomputations of the world values: unchanged means the rectangle and its place on
    // the canvas are as they were (brings them up to date first).
    std::uint32_t WorldVersion() const {
        LocalToWorld();
        return _worldVersion;
    }

private:
    friend class UIElement;
    enum class LayoutChange { None, Position, Size };
    void Changed(LayoutChange change);
    void Recompute() const;

    UIElement* _owner;
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
    float _rotation = 0.0f;

    mutable bool _dirty = true;
    mutable Rect _localRect;
    mutable Affine2 _localToWorld;
    mutable std::uint32_t _worldVersion = 0;
};

}  // namespace vc::engine
