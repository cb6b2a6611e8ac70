#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace vc::engine {

class UIElement;
class UITree;

// Component slots; an element holds at most one component of each kind.
enum class UIComponentKind : std::uint8_t {
    Canvas,
    CanvasGroup,
    Image,
    Text,
    Button,
    Slider,
    Toggle,
    ToggleGroup,
    ScrollRect,
    InputField,
    HorizontalLayoutGroup,
    VerticalLayoutGroup,
    RectMask,
    PointerEvents,
    Count
};

inline constexpr std::size_t kUIComponentKindCount =
    static_cast<std::size_t>(UIComponentKind::Count);

// Maps the elements of a subtree being cloned to their copies; any other element maps to itself
// (a copy keeps pointing at things outside the template).
class CloneMap {
public:
    void Add(const UIElement* source, UIElement* copy) { _copies[source] = copy; }
    UIElement* operator()(UIElement* source) const {
        auto it = _copies.find(source);
        return it != _copies.end() ? it->second : source;
    }

private:
    std::unordered_map<const UIElement*, UIElement*> _copies;
};

// Base of everything attached to a UIElement. Created by UIElement::Add<T>() and owned by the
// element. A disabled component behaves as if it were absent (a disabled Canvas hides its
// subtree, a disabled ScrollRect does not scroll, a disabled Button does not click).
class UIComponent {
public:
    UIComponent() = default;
    virtual ~UIComponent() = default;
    UIComponent(const UIComponent&) = delete;
    UIComponent& operator=(const UIComponent&) = delete;

    virtual UIComponentKind Kind() const = 0;

    UIElement& Element() const { return *_element; }
    bool Attached() const { return _element != nullptr; }
    UITree& Tree() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its element active in the hierarchy.
    bool IsActiveAndEnabled() const;

protected:
    // The element is set when these run.
    virtual void OnAttached() {}
    virtual void OnDetaching() {}
    virtual void OnEnabledChanged() {}
    // For settings that change the drawing layers or what a hit test finds.
    void LayersChanged();

private:
    friend class UIElement;
    // Adds the same kind of component to `target` with the same settings (event subscribers are
    // not copied); element references are translated through `map`.
    virtual void CopyTo(UIElement& target, const CloneMap& map) const = 0;

    UIElement* _element = nullptr;
    bool _enabled = true;
};

}  // namespace vc::engine
