#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"

namespace vc::engine::testing {

// Places an element by its rectangle inside the parent (bottom-left origin), with an Image
// unless asked otherwise.
inline UIElement& AddBox(UIElement& parent, std::string name, Rect r, bool image = true) {
    UIElement& e = parent.CreateChild(std::move(name));
    e.Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    e.Transform().SetPivot({0.0f, 0.0f});
    e.Transform().SetAnchoredPosition({r.x, r.y});
    e.Transform().SetSizeDelta({r.width, r.height});
    if (image) {
        e.Add<Image>();
    }
    return e;
}

inline std::string PathOf(const UIElement* e) {
    return e != nullptr ? e->Path() : "<none>";
}

}  // namespace vc::engine::testing
