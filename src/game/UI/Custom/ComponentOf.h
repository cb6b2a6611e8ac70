#pragma once

#include "engine/ui/ElementRef.h"
#include "engine/ui/UIElement.h"

namespace vc {

// The element's component of type T, or null when the element is gone or has none.
template <typename T>
T* ComponentOf(const engine::ElementRef& element) {
    engine::UIElement* e = element.Get();
    return e != nullptr ? e->Get<T>() : nullptr;
}

}  // namespace vc
