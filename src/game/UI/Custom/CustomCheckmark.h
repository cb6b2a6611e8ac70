#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"

namespace vc {

// A check mark: ticked or empty, shown or hidden.
class CustomCheckmark final : public engine::Component {
public:
    void Toggle(bool ticked);
    void EnableCheckmark(bool shown);

    // Set in the scene: the tick and the whole check mark.
    engine::ElementRef _fillImage;
    engine::ElementRef _checkmark;
};

}  // namespace vc
