/*
 * Keeps a value inside a range and mirrors it in the anchors of the fill and handle elements. A
 * pointer position becomes a fraction of an area, then a value, and ends in Set, as do the public
 * value setters. Set clamps, stores, moves the anchors and notifies, in that order.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UIElement.h"

namespace vc::engine {

void Slider::CopyTo(UIElement& target, const CloneMap& map) const {
    Slider& c = target.Add<Slider>();
    CopySelectable(c);
    c._minValue = _minValue;
    c._maxValue = _maxValue;
    c._value = _value;
    c._wholeNumbers = _wholeNumbers;
    c._direction = _direction;
    c._fill = map(_fill.Get());
    c._handle = map(_handle.Get());
    // The fields were written directly, so copying raises no event; the anchors are brought in
    // line once, at the end.
    c.UpdateVisuals();
}

float Slider::Clamp(float value) const {
    // The limits are sorted because std::clamp requires lo <= hi and a reversed range, such as min
    // 10 and max 0, is accepted.
    float lo = std::min(_minValue, _maxValue);
    float hi = std::max(_minValue, _maxValue);
    value = std::clamp(value, lo, hi);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    // NaN is the one value unequal to itself; clamping would not remove it.
    if (value != value) {
        return;
    }
    float clamped = Clamp(value);
    bool changed = clamped != _value;
    _value = clamped;
    UpdateVisuals();
    // Listeners run last, so they find the new value and anchors in place.
    if (changed && notify) {
        onValueChanged.Invoke(clamped);
    }
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float value) {
    if (value == value && value != _minValue) {
        _minValue = value;
        Set(_value, true);
    }
}

// Passing the stored value through Set fits it to the new limit: 8 in 0..10 becomes 5 when max
// drops to 5. If max rises to 20 the value stays and no event fires, but the anchors still move
// from 0.8 to 0.4.
void Slider::SetMaxValue(float value) {
    if (value == value && value != _maxValue) {
        _maxValue = value;
        Set(_value, true);
    }
}

void Slider::SetWholeNumbers(bool value) {
    if (value != _wholeNumbers) {
        _wholeNumbers = value;
        Set(_value, true);
    }
}

float Slider::NormalizedValue() const {
    float range = _maxValue - _minValue;
    if (std::fabs(range) < 1e-12f) {
        return 0.0f;
    }
    // Also holds for a reversed range: min 10, max 0 and value 4 give -6 / -10 = 0.6.
    return std::clamp((_value - _minValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    if (value == value) {
        SetValue(_minValue + (_maxValue - _minValue) * std::clamp(value, 0.0f, 1.0f));
    }
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(UIElement* fill) {
    _fill = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(UIElement* handle) {
    _handle = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    int axis = Horizontal() ? 0 : 1;
    if (UIElement* fill = _fill.Get()) {
        Vector2 lo{0.0f, 0.0f};
        Vector2 hi{1.0f, 1.0f};
        float* loAxis = axis == 0 ? &lo.x : &lo.y;
        float* hiAxis = axis == 0 ? &hi.x : &hi.y;
        // At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; the other axis stays
        // at 0..1.
        if (Reversed()) {
            *loAxis = 1.0f - t;
        } else {
            *hiAxis = t;
        }
        fill->Transform().SetAnchors(lo, hi);
    }
    if (UIElement* handle = _handle.Get()) {
        float at = Reversed() ? 1.0f - t : t;
        Vector2 lo{0.0f, 0.0f};
        Vector2 hi{1.0f, 1.0f};
        (axis == 0 ? lo.x : lo.y) = at;
        (axis == 0 ? hi.x : hi.y) = at;
        handle->Transform().SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(Vector2 world) {
    // The value follows the pointer across the fill's area (its parent), else the slider.
    UIElement* area = &Element();
    if (UIElement* fill = _fill.Get(); fill != nullptr && fill->Parent() != nullptr) {
        area = fill->Parent();
    } else if (UIElement* handle = _handle.Get();
               handle != nullptr && handle->Parent() != nullptr) {
        area = handle->Parent();
    }
    Vector2 local;
    if (!area->Transform().InverseTransformPoint(world, local)) {
        return;
    }
    Rect rect = area->Transform().LocalRect();
    float length = Horizontal() ? rect.width : rect.height;
    if (length <= 0.0f) {
        return;
    }
    // Measured from the rect's start: with x = -50 and width 200, a pointer at local 0 gives 0.25.
    float t = Horizontal() ? (local.x - rect.x) / length : (local.y - rect.y) / length;
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

}  // namespace vc::engine
