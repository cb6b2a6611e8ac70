#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/ElementRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace vc::engine {

enum class SliderDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between min and max. Pressing or dragging on it sets the value from the pointer. The
// fill element is stretched from the start to the value and the handle element is anchored at it;
// both are placed inside their parents (usually a fill area and a handle area).
class Slider final : public Selectable {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::Slider;
    UIComponentKind Kind() const override { return kKind; }

    UIEvent<float> onValueChanged;

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    float Value() const { return _value; }
    bool WholeNumbers() const { return _wholeNumbers; }
    // The value is clamped into the range again; the change is announced.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool value);
    // Clamped to the range (and rounded with whole numbers); NaN is ignored.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 within the range; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);
    UIElement* FillRect() const { return _fill.Get(); }
    void SetFillRect(UIElement* fill);
    UIElement* HandleRect() const { return _handle.Get(); }
    void SetHandleRect(UIElement* handle);

protected:
    void OnPress(Vector2 position) override { SetFromPointer(position); }

private:
    friend class UITree;
    void CopyTo(UIElement& target, const CloneMap& map) const override;
    void SetFromPointer(Vector2 world);
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    bool Horizontal() const {
        return _direction == SliderDirection::LeftToRight ||
               _direction == SliderDirection::RightToLeft;
    }
    bool Reversed() const {
        return _direction == SliderDirection::RightToLeft ||
               _direction == SliderDirection::TopToBottom;
    }

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    ElementRef _fill;
    ElementRef _handle;
};

}  // namespace vc::engine
