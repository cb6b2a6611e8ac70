/*
 * Keeps the inputs that place an element and turns them, on demand, into a local rectangle and a
 * matrix to canvas units. Setters only store the new value and, when it differs, mark the cached
 * results stale and tell the tree what kind of layout work follows. The first read afterwards
 * recomputes, bringing the parent up to date first, so a chain of stale ancestors is resolved from
 * the root down.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/ReferenceViewport.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"

namespace vc::engine {

namespace {
// Reports whether the value differed, so writing the same value again every frame causes neither
// invalidation nor a redraw.
template <typename T>
bool Assign(T& field, const T& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}
}  // namespace

void RectTransform::Changed(LayoutChange change) {
    _owner->InvalidateTransforms(false);
    _owner->Tree().NoteChange();
    // Layout ignores scale and rotation, so a pulsing or spinning element costs no layout pass.
    if (change != LayoutChange::None) {
        _owner->Tree().MarkLayoutDirty(*_owner, change == LayoutChange::Size);
    }
}

void RectTransform::SetAnchorMin(Vector2 value) {
    if (Assign(_anchorMin, value)) {
        Changed(LayoutChange::Size);
    }
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (Assign(_anchorMax, value)) {
        Changed(LayoutChange::Size);
    }
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    bool changed = Assign(_anchorMin, min);
    // Assign stands left of the || so that it runs even when the minimum has already changed; the
    // other way round, the short circuit would skip storing the maximum.
    changed = Assign(_anchorMax, max) || changed;
    if (changed) {
        Changed(LayoutChange::Size);
    }
}

// Moving the pivot shifts the rectangle but leaves its size alone, so it counts as a position
// change.
void RectTransform::SetPivot(Vector2 value) {
    if (Assign(_pivot, value)) {
        Changed(LayoutChange::Position);
    }
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (Assign(_anchoredPosition, value)) {
        Changed(LayoutChange::Position);
    }
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (Assign(_sizeDelta, value)) {
        Changed(LayoutChange::Size);
    }
}

void RectTransform::SetLocalScale(Vector3 value) {
    if (Assign(_localScale, value)) {
        Changed(LayoutChange::None);
    }
}

void RectTransform::SetRotation(float degrees) {
    if (Assign(_rotation, degrees)) {
        Changed(LayoutChange::None);
    }
}

// All four fields are stored before a single notification, so nothing reacts to a half-placed box.
void RectTransform::Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size) {
    bool changed = Assign(_anchorMin, anchor);
    changed = Assign(_anchorMax, anchor) || changed;
    changed = Assign(_anchoredPosition, anchoredPosition) || changed;
    changed = Assign(_sizeDelta, size) || changed;
    if (changed) {
        Changed(LayoutChange::Size);
    }
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    // With stretched anchors the pivot decides where the margins' difference goes.
    Vector2 delta{-(left + right), -(bottom + top)};
    // Example on one axis: left 10, right 30, pivot 0.5 and a parent 100 wide give a size of 100 -
    // 40 = 60 and a position of 5 - 15 = -10. The pivot lands at 50 - 10 = 40, so the box runs
    // from 10 to 70.
    Vector2 position{left * (1.0f - _pivot.x) - right * _pivot.x,
                     bottom * (1.0f - _pivot.y) - top * _pivot.y};
    bool changed = Assign(_anchorMin, Vector2{0.0f, 0.0f});
    changed = Assign(_anchorMax, Vector2{1.0f, 1.0f}) || changed;
    changed = Assign(_sizeDelta, delta) || changed;
    changed = Assign(_anchoredPosition, position) || changed;
    if (changed) {
        Changed(LayoutChange::Size);
    }
}

void RectTransform::SetSize(Vector2 size) {
    Vector2 current = Size();
    // The size is the anchored span plus sizeDelta, so adding the missing amount works without
    // knowing the span: at span 200 and delta -40 the size is 160, and asking for 180 makes the
    // delta -20.
    SetSizeDelta(_sizeDelta + (size - current));
}

Rect RectTransform::LocalRect() const {
    if (_dirty) {
        Recompute();
    }
    return _localRect;
}

const Affine2& RectTransform::LocalToWorld() const {
    if (_dirty) {
        Recompute();
    }
    return _localToWorld;
}

void RectTransform::Recompute() const {
    // Rises on every recomputation, even one that ends with equal values, so a changed version
    // means possibly moved.
    ++_worldVersion;
    const UIElement* parent = _owner->Parent();
    if (parent == nullptr) {
        // The root is the reference canvas.
        _localRect = Rect{0.0f, 0.0f, kReferenceWidth, kReferenceHeight};
        _localToWorld = Affine2::Identity();
        _dirty = false;
        return;
    }
    const RectTransform& p = parent->Transform();
    // Reading the parent's rectangle recomputes it if stale; this recursion ends at the root.
    Rect parentRect = p.LocalRect();
    Vector2 lo{parentRect.x + parentRect.width * _anchorMin.x,
               parentRect.y + parentRect.height * _anchorMin.y};
    Vector2 hi{parentRect.x + parentRect.width * _anchorMax.x,
               parentRect.y + parentRect.height * _anchorMax.y};
    Vector2 span = hi - lo;
    Vector2 size = span + _sizeDelta;
    Vector2 pivotPosition = lo + Vector2::Scale(span, _pivot) + _anchoredPosition;
    // The rectangle is laid around the pivot as local origin. Scale and rotation therefore turn
    // about the pivot, and WorldPosition only has to transform (0, 0).
    _localRect = Rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    _localToWorld = p.LocalToWorld() *
                    Affine2::TRS(pivotPosition, _rotation, Vector2{_localScale.x, _localScale.y});
    _dirty = false;
}

bool RectTransform::InverseTransformPoint(Vector2 world, Vector2& local) const {
    Affine2 inverse;
    if (!LocalToWorld().TryInverse(inverse)) {
        return false;
    }
    local = inverse.TransformPoint(world);
    return true;
}

// Drops the success flag: when there is no inverse, the result is a default Vector2.
Vector2 RectTransform::InverseTransformPoint(Vector2 world) const {
    Vector2 local;
    InverseTransformPoint(world, local);
    return local;
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Vector2 local;
    Rect rect = LocalRect();
    // An empty or negative size is ruled out first, so such an element is never hit.
    return rect.width > 0.0f && rect.height > 0.0f && InverseTransformPoint(world, local) &&
           rect.Contains(local);
}

void RectTransform::SetWorldPosition(Vector2 world) {
    const UIElement* parent = _owner->Parent();
    if (parent == nullptr) {
        return;
    }
    Vector2 inParent;
    if (!parent->Transform().InverseTransformPoint(world, inParent)) {
        return;
    }
    // Undo the anchor reference point to get the anchored position.
    Vector2 current = parent->Transform().InverseTransformPoint(WorldPosition());
    // The anchored position moves the pivot one to one in the parent's space, so the difference
    // between the two points there can be added directly, whatever the anchors are.
    SetAnchoredPosition(_anchoredPosition + (inParent - current));
}

}  // namespace vc::engine
