#pragma once

#include <cstdint>

namespace vc::engine {

class UIElement;
class UITree;

// A non-owning reference to an element that turns null when the element is destroyed.
class ElementRef {
public:
    ElementRef() = default;
    ElementRef(UIElement* element);  // NOLINT: implicit on purpose, refs are set from pointers

    UIElement* Get() const;
    // The element's component of type T; null when the element is gone or has none.
    // (E only defers the use of UIElement until it is complete.)
    template <typename T, typename E = UIElement>
    T* Get() const {
        E* element = Get();
        return element != nullptr ? element->template Get<T>() : nullptr;
    }
    UIElement* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ElementRef& o) const { return _tree == o._tree && _id == o._id; }

private:
    UITree* _tree = nullptr;
    std::uint64_t _id = 0;
};

}  // namespace vc::engine
