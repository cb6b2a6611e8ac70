#pragma once

#include <string_view>

#include "engine/events/Action.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"

namespace vc::engine {
class Text;
}

namespace vc {

// Counts a balance text up (or down) to a new value over `_updateValueSpeed` seconds of real
// time, so pausing the game does not freeze the numbers. Several counts may run on one text;
// the one started last writes last each frame and so wins.
class UpdateCurrency final : public engine::Component {
public:
    // A count started with an old value has reached its new value.
    engine::Action<> ValueUpdatedAction;

    // From the value the text shows now; ends without ValueUpdatedAction.
    void UpdateUICurrencyValue(engine::Text* text, double newValue);
    void UpdateUICurrencyValue(engine::Text* text, double oldValue, double newValue);

    // The amount a balance text shows ("950", "1.25k"); 0 for anything else.
    static double ReadShownValue(std::string_view shown);

    // Set in the scene: seconds one count takes.
    float _updateValueSpeed = 1.0f;

private:
    void StartCount(engine::Text* text, double from, double to, bool announce);
    engine::Routine Count(engine::ElementRef element, double from, double to, bool announce);
};

}  // namespace vc
