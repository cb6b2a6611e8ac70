/*
 * Scrolls by changing the content's anchored position. Drags and wheel steps set it directly,
 * while Tick adds what happens over time: the spring back from an edge, coasting after a release,
 * and the change callback. CalculateOffset is the common rule for edges, measured in the view's
 * own space, and each kind of motion applies it according to the movement mode. Once nothing
 * moves, Tick remembers the transform versions of content and view and does no more work until one
 * of them changes or the state is reset.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/ui/RectMask.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"

namespace vc::engine {
namespace {

// How far past the edge the content goes for an overstretch of `over`: it gives way less and
// less, never more than the view's size.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // In a view of 1000, pulling 100 past the edge shows about 52, and pulling 1000 shows about
    // 355.
    float magnitude = (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize;
    return std::copysign(magnitude, over);
}

// A critically damped spring towards `target` that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or crossed the target from either side; stopping there prevents a
    // swing past the edge.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
// Returns a copy, so it can read temporaries such as view.Size(); the overload above returns a
// reference for writing.
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

constexpr float kRestDistance = 0.01f;
// Decay alone only approaches zero, while the rest test needs exactly zero, so slower speeds than
// this are cut off.
constexpr float kRestSpeed = 1.0f;
// Bounds come from world coordinates, good to about 1e-4 at screen scale; anything below this
// is the edge itself, so the view can come to rest.
constexpr float kEdgeTolerance = 1e-3f;

}  // namespace

ScrollRect::~ScrollRect() {
    if (_registered && Attached()) {
        Tree().RemoveScrollRect(this);
    }
}

void ScrollRect::OnAttached() {
    Tree().AddScrollRect(this);
    _registered = true;
}

// Copies references and settings only; velocity, drag state and onValueChanged subscribers stay
// behind.
void ScrollRect::CopyTo(UIElement& target, const CloneMap& map) const {
    ScrollRect& c = target.Add<ScrollRect>();
    c._content = map(_content.Get());
    // An unset viewport stays unset, so the copy falls back to its own element.
    if (UIElement* viewport = _viewport.Get()) {
        c.SetViewport(map(viewport));
    }
    c._horizontal = _horizontal;
    c._vertical = _vertical;
    c._movement = _movement;
    c._elasticity = _elasticity;
    c._inertia = _inertia;
    c._decelerationRate = _decelerationRate;
    c._scrollSensitivity = _scrollSensitivity;
}

void ScrollRect::SetContent(UIElement* content) {
    _content = content;
    _resting = false;
    _velocity = {};
    // Makes the next Tick record the new content's position without announcing it as a scroll.
    _hasPrev = false;
}

UIElement* ScrollRect::Viewport() const {
    UIElement* viewport = _viewport.Get();
    return viewport != nullptr ? viewport : &Element();
}

void ScrollRect::SetViewport(UIElement* viewport) {
    _viewport = viewport;
    _resting = false;
    LayersChanged();  // the viewport clips hits
    if (viewport != nullptr && viewport != &Element()) {
        viewport->Add<RectMask>();
    }
}

bool ScrollRect::ViewLocal(Vector2 world, Vector2& local) const {
    return Viewport()->Transform().InverseTransformPoint(world, local);
}

// Measures both rectangles in the view's space. Rotated content counts with its axis-aligned
// bounds. On false, for missing content or a view scaled to nothing, the outputs are not written.
bool ScrollRect::Bounds(Rect& content, Rect& view) const {
    UIElement* c = _content.Get();
    if (c == nullptr) {
        return false;
    }
    const RectTransform& vt = Viewport()->Transform();
    Affine2 inverse;
    if (!vt.LocalToWorld().TryInverse(inverse)) {
        return false;
    }
    const RectTransform& ct = c->Transform();
    content = (inverse * ct.LocalToWorld()).TransformBounds(ct.LocalRect());
    view = vt.LocalRect();
    return true;
}

// Returns the correction that brings the content back in bounds if it were first moved by delta;
// nothing is moved here. With a view of 0..100 and content of 0..300, a delta of 20 puts the low
// edge at 20, so the result is -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movement == ScrollMovement::Unrestricted) {
        return offset;
    }
    Rect content;
    Rect view;
    if (!Bounds(content, view)) {
        return offset;
    }
    UIElement* c = _content.Get();
    Vector2 pivot = c->Transform().Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        bool enabled = axis == 0 ? _horizontal : _vertical;
        if (!enabled) {
            continue;
        }
        float lo = Axis(content.Min(), axis) + Axis(delta, axis);
        float hi = Axis(content.Max(), axis) + Axis(delta, axis);
        float viewLo = Axis(view.Min(), axis);
        float viewHi = Axis(view.Max(), axis);
        // Content smaller than the view is treated as view-sized around its pivot, so a short
        // list rests at its pivot's side (a top-pivoted list at the top).
        float excess = (viewHi - viewLo) - (hi - lo);
        // A list 40 high with its pivot at the top, sitting at 60..100 in a view of 0..100, has an
        // excess of 60 and is widened to 0..100, so it needs no correction.
        if (excess > 0.0f) {
            lo -= excess * Axis(pivot, axis);
            hi += excess * (1.0f - Axis(pivot, axis));
        }
        // The content is now at least as large as the view, so a gap can open at one end only.
        if (lo > viewLo) {
            Axis(offset, axis) = viewLo - lo;
        } else if (hi < viewHi) {
            Axis(offset, axis) = viewHi - hi;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    UIElement* c = _content.Get();
    if (c == nullptr) {
        return;
    }
    Vector2 current = c->Transform().AnchoredPosition();
    // A locked axis keeps its current coordinate, whatever the caller worked out for it.
    if (!_horizontal) {
        position.x = current.x;
    }
    if (!_vertical) {
        position.y = current.y;
    }
    c->Transform().SetAnchoredPosition(position);
}

void ScrollRect::BeginDrag(Vector2 world) {
    UIElement* c = _content.Get();
    // If this fails no drag starts, and later Drag calls are ignored.
    if (c == nullptr || !ViewLocal(world, _pointerStart)) {
        return;
    }
    _contentStart = c->Transform().AnchoredPosition();
    _velocity = {};
    _dragging = true;
}

void ScrollRect::Drag(Vector2 world) {
    UIElement* c = _content.Get();
    Vector2 local;
    if (!_dragging || c == nullptr || !ViewLocal(world, local)) {
        return;
    }
    // Measured from the start of the drag rather than added up per event, so the rubber effect
    // does not accumulate and the content follows the pointer back exactly.
    Vector2 position = _contentStart + (local - _pointerStart);
    Vector2 offset = CalculateOffset(position - c->Transform().AnchoredPosition());
    position += offset;
    if (_movement == ScrollMovement::Elastic) {
        Rect content;
        Rect view;
        // The result can be ignored: when the bounds are unavailable, CalculateOffset has returned
        // zero too and the loop does nothing.
        Bounds(content, view);
        for (int axis = 0; axis < 2; ++axis) {
            if (Axis(offset, axis) != 0.0f) {
                // The content now sits on the edge and the offset points inwards, so subtracting
                // the softened part lets it out again. An offset of -100 in a view of 1000 leaves
                // it about 52 past the edge.
                Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(view.Size(), axis));
            }
        }
    }
    SetContentPosition(position);
}

void ScrollRect::EndDrag() {
    // The velocity gathered by Tick during the drag is kept, and becomes the coasting speed.
    _dragging = false;
}

void ScrollRect::Scroll(Vector2 delta) {
    UIElement* c = _content.Get();
    if (c == nullptr) {
        return;
    }
    // A vertical-only view scrolls with either wheel axis.
    if (_vertical && !_horizontal && delta.y == 0.0f) {
        delta = {0.0f, delta.x};
    }
    Vector2 position = c->Transform().AnchoredPosition() + delta * _scrollSensitivity;
    // Wheel steps stop at the edge even in elastic mode; only drags and coasting overstretch.
    if (_movement == ScrollMovement::Clamped || _movement == ScrollMovement::Elastic) {
        position += CalculateOffset(position - c->Transform().AnchoredPosition());
    }
    SetContentPosition(position);
}

bool ScrollRect::AtRest() const {
    const UIElement* c = _content.Get();
    // Reading the versions brings both transforms up to date, so a move by layout or animation,
    // even of an ancestor, ends the rest.
    return _resting && !_dragging && _velocity == Vector2{} && c != nullptr &&
           c->Transform().WorldVersion() == _restContent &&
           Viewport()->Transform().WorldVersion() == _restView;
}

void ScrollRect::RememberRest() {
    _resting = true;
    // The content must exist here; Tick checks it before calling.
    _restContent = _content.Get()->Transform().WorldVersion();
    _restView = Viewport()->Transform().WorldVersion();
}

void ScrollRect::Tick(float dt) {
    UIElement* c = _content.Get();
    if (c == nullptr || AtRest()) {
        return;
    }
    _resting = false;
    RectTransform& ct = c->Transform();
    if (dt > 0.0f) {
        Vector2 offset = CalculateOffset({});
        for (int axis = 0; axis < 2; ++axis) {
            if (std::fabs(Axis(offset, axis)) < kEdgeTolerance) {
                Axis(offset, axis) = 0.0f;
            }
        }
        // Inside its bounds, not moving and not held: nothing changes until something moves it.
        bool rest = !_dragging && offset == Vector2{} && _velocity == Vector2{} && _hasPrev &&
                    ct.AnchoredPosition() == _prevPosition;
        if (rest) {
            RememberRest();
            return;
        }
        if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
            Vector2 position = ct.AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float& velocity = Axis(_velocity, axis);
                float off = Axis(offset, axis);
                if (_movement == ScrollMovement::Elastic && off != 0.0f) {
                    float& p = Axis(position, axis);
                    float target = p + off;
                    p = SmoothDamp(p, target, velocity, _elasticity, dt);
                    if (std::fabs(target - p) < kRestDistance) {
                        p = target;
                        velocity = 0.0f;
                    }
                    if (std::fabs(velocity) < kRestSpeed) {
                        velocity = 0.0f;
                    }
                } else if (_inertia) {
                    // The rate is the share of speed left after one second, independent of frame
                    // rate: at 0.25, a speed of 1000 falls to 500 after half a second and 250
                    // after a whole one.
                    velocity *= std::pow(_decelerationRate, dt);
                    if (std::fabs(velocity) < kRestSpeed) {
                        velocity = 0.0f;
                    }
                    Axis(position, axis) += velocity * dt;
                } else {
                    velocity = 0.0f;
                }
            }
            if (_movement == ScrollMovement::Clamped) {
                // Checks the planned position before it is applied. An axis that hits its edge
                // loses its speed, while the other coasts on.
                Vector2 clamp = CalculateOffset(position - ct.AnchoredPosition());
                position += clamp;
                if (clamp.x != 0.0f) {
                    _velocity.x = 0.0f;
                }
                if (clamp.y != 0.0f) {
                    _velocity.y = 0.0f;
                }
            }
            SetContentPosition(position);
        }
        if (_dragging && _inertia && _hasPrev) {
            Vector2 newVelocity = (ct.AnchoredPosition() - _prevPosition) / dt;
            // Blends towards the latest speed, so one uneven frame does not decide the release: a
            // 0.016 s frame counts for 16 percent, one of 0.1 s or longer replaces the old value.
            _velocity = Vector2::Lerp(_velocity, newVelocity, std::min(1.0f, dt * 10.0f));
        }
    }
    Vector2 position = ct.AnchoredPosition();
    // Compares positions rather than causes, so moves made by drags, the wheel or the normalized
    // setters are all announced here, even when dt is zero.
    if (!_hasPrev || position != _prevPosition) {
        bool announce = _hasPrev;
        _prevPosition = position;
        _hasPrev = true;
        if (announce) {
            onValueChanged.Invoke(position);  // may destroy this component; nothing follows
        }
    }
}

// Zero means the low edges meet, one the high edges. Content at -50..250 in a view of 0..100 hides
// 200 and starts 50 before the view, giving 0.25. Overstretching yields values outside 0..1.
Vector2 ScrollRect::NormalizedPosition() const {
    Vector2 result;
    Rect content;
    Rect view;
    if (!Bounds(content, view)) {
        return result;
    }
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Axis(content.Size(), axis) - Axis(view.Size(), axis);
        float fromStart = Axis(view.Min(), axis) - Axis(content.Min(), axis);
        // With nothing hidden there is no range to divide by, so the answer is just one end or the
        // other.
        if (hidden <= 0.0f) {
            Axis(result, axis) = fromStart > 0.0f ? 1.0f : 0.0f;
        } else {
            Axis(result, axis) = fromStart / hidden;
        }
    }
    return result;
}

void ScrollRect::SetAxisNormalized(int axis, float value) {
    UIElement* c = _content.Get();
    Rect content;
    Rect view;
    // The self-comparison rejects NaN, which would otherwise end up in the content's position.
    if (c == nullptr || value != value || !Bounds(content, view)) {
        return;
    }
    float hidden = Axis(content.Size(), axis) - Axis(view.Size(), axis);
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the low edge at -50. For
    // content 60 smaller than the view, a value of 1 gives 60, which lines up the high edges.
    float wantedMin = Axis(view.Min(), axis) - value * hidden;
    float delta = wantedMin - Axis(content.Min(), axis);
    Vector2 position = c->Transform().AnchoredPosition();
    Axis(position, axis) += delta;
    c->Transform().SetAnchoredPosition(position);
    // Stops coasting on this axis, which would carry the content away from the requested place.
    Axis(_velocity, axis) = 0.0f;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetAxisNormalized(0, value.x);
    SetAxisNormalized(1, value.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetAxisNormalized(0, value);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetAxisNormalized(1, value);
}

}  // namespace vc::engine
