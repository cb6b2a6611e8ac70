#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSynth.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/localization/Localization.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "game/GameScene.h"
#include "game/Managers/AudioManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "support/TestEngine.h"

namespace vc::test {

// The shipped pop-ups on a test engine: UI tree, tweens, a recording mixer with the game's
// clips, the localisation tables, and a scene so that the sound service can be found.
class PopUpFixture : public ::testing::Test {
protected:
    PopUpFixture() {
        engine::AudioSynth::RegisterAll(mixer);
        t.Engine().ui = &ui;
        t.Engine().tweens = &tweens;
        t.Engine().audio = &mixer;
        t.Engine().localization = &localization;
        scene.Add(audio);
        popUps.SetEngine(&t.Engine());
    }

    void BuildShipped() {
        popUps.Awake();
        Frames(1);
    }

    // Frames of 1/60 s: clock, routines, tweens and the UI tree, as the scene steps them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            t.Clock().BeginFrame(1.0f / 60.0f);
            t.Routines().Tick(engine::RoutineRunner::Phase::Update);
            tweens.Update(t.Clock());
            ui.Update(1.0f / 60.0f);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    engine::InputOutcome Tap(PopUpEnum popUp, const std::string& below) {
        return ui.Tap("PopUps/" + EnumName(popUp) + "/" + below);
    }
    engine::Button* ButtonAt(PopUpEnum popUp, const std::string& below) {
        engine::UIElement* e = ui.Find("PopUps/" + EnumName(popUp) + "/" + below);
        return e != nullptr ? e->Get<engine::Button>() : nullptr;
    }
    // A file in the test's own directory.
    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = (t.DataDir() / name).string();
        std::ofstream(path) << text;
        return path;
    }

    int Clicks() const { return mixer.Count(engine::AudioCall::Kind::PlayEffect, "ButtonClick"); }

    TestEngine t;
    engine::UITree ui;
    engine::TweenManager tweens;
    engine::NullAudioMixer mixer;
    engine::Localization localization{engine::Localization::DefaultDirectory()};
    AudioManager audio;
    PopUpUniversal popUps;
    GameScene scene{t.Engine()};  // destroyed first
};

}  // namespace vc::test
