/*
 * Puts a PopUpUniversal on the interface bench, built on demand and tapped by paths below PopUps.
 */
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "popups/UiSceneFixture.h"

namespace vc::test {

// The shipped pop-ups on the interface bench.
class PopUpFixture : public UiSceneFixture {
protected:
    PopUpFixture() { popUps.SetEngine(&t.Engine()); }

    // Left to the tests to call, so that they can set the language or layout directory before
    // Awake.
    void BuildShipped() {
        popUps.Awake();
        Frames(1);
    }

    engine::InputOutcome Tap(PopUpEnum popUp, const std::string& below) {
        return ui.Tap("PopUps/" + EnumName(popUp) + "/" + below);
    }

    PopUpUniversal popUps;
};

}  // namespace vc::test
