#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ElementRef.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/UIEvent.h"

namespace vc::engine {

enum class ScrollMovement : std::uint8_t { Unrestricted, Elastic, Clamped };

// Scrolls a content element inside a viewport (its own element unless set; the viewport clips).
// Dragging moves the content; released, it glides on with inertia and, with elastic movement,
// springs back inside the bounds. The content position is the content's anchoredPosition.
// onValueChanged reports it once per frame whenever it changed, whoever moved it.
class ScrollRect final : public UIComponent {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::ScrollRect;
    UIComponentKind Kind() const override { return kKind; }
    ~ScrollRect() override;

    UIEvent<Vector2> onValueChanged;

    UIElement* Content() const { return _content.Get(); }
    void SetContent(UIElement* content);
    // The clipping window; the ScrollRect's own element when unset. A viewport given here gets a
    // RectMask.
    UIElement* Viewport() const;
    void SetViewport(UIElement* viewport);

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    ScrollMovement MovementType() const { return _movement; }
    void SetMovementType(ScrollMovement movement) { _movement = movement; }
    // Spring-back time in seconds for elastic movement.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The fraction of velocity kept after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    // 0..1 per axis: 0 is the left / bottom end of the content, 1 the right / top end.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    // Frame step: inertia, spring-back, change notification. A view at rest whose content and
    // viewport have not moved or resized since costs next to nothing.
    void Tick(float dt);

private:
    friend class UITree;
    void CopyTo(UIElement& target, const CloneMap& map) const override;
    void OnAttached() override;
    void BeginDrag(Vector2 world);
    void Drag(Vector2 world);
    void EndDrag();
    void Scroll(Vector2 delta);

    bool ViewLocal(Vector2 world, Vector2& local) const;
    // Bounds of the content and the view in the viewport's space.
    bool Bounds(Rect& content, Rect& view) const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetAxisNormalized(int axis, float value);
    bool AtRest() const;
    void RememberRest();

    ElementRef _content;
    ElementRef _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    ScrollMovement _movement = ScrollMovement::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.0f;

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _prevPosition;
    bool _hasPrev = false;
    bool _registered = false;
    // World versions of content and viewport when the view last came to rest.
    bool _resting = false;
    std::uint32_t _restContent = 0;
    std::uint32_t _restView = 0;
};

}  // namespace vc::engine
