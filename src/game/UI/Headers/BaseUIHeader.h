#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"
#include "engine/ui/layout/UILayoutLoader.h"

namespace vc::engine {
class CanvasGroup;
}

namespace vc {

// A strip of the main screen. Closed, it keeps its place in the layout but is fully
// transparent and its controls do not react.
class BaseUIHeader : public engine::Component {
public:
    static constexpr float Alpha0 = 0.0f;
    static constexpr float Alpha1 = 1.0f;

    virtual void OpenHeader();
    virtual void CloseHeader();

    // Set in the scene: the element carrying the header's canvas group.
    engine::ElementRef _canvasGroup;

protected:
    engine::CanvasGroup* Group() const;
    // Builds the layout file into the main screen, so the strip hides with it, and makes its root
    // the canvas group. Null when there is no interface or the layout has no root.
    engine::UIElement* LoadLayout(const std::string& file, engine::UILayoutResult& layout);
};

}  // namespace vc
