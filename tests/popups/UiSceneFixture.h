#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/audio/AudioSynth.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/localization/Localization.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "game/GameScene.h"
#include "game/Managers/AudioManager.h"
#include "support/TestEngine.h"

namespace vc::test {

// The interface's test bench (pop-ups and menus): UI tree, tweens, a recording mixer with the
// game's clips, the shipped localisation and a scene whose sound service is awake, stepped frame
// by frame on the manual clock.
class UiSceneFixture : public ::testing::Test {
protected:
    UiSceneFixture() {
        engine::AudioSynth::RegisterAll(mixer);
        t.Engine().ui = &ui;
        t.Engine().tweens = &tweens;
        t.Engine().audio = &mixer;
        t.Engine().localization = &localization;
        audio.Awake();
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
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }

    int Clicks() const { return mixer.Count(engine::AudioCall::Kind::PlayEffect, "ButtonClick"); }

    engine::UIElement& Find(const std::string& path) {
        engine::UIElement* e = ui.Find(path);
        EXPECT_NE(e, nullptr) << path;
        return e != nullptr ? *e : ui.Root();
    }

    // A file in the test's own directory.
    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = (t.DataDir() / name).string();
        std::ofstream(path) << text;
        return path;
    }

    TestEngine t;
    engine::UITree ui;
    engine::TweenManager tweens;
    engine::NullAudioMixer mixer;
    engine::Localization localization{engine::Localization::DefaultDirectory()};
    GameScene scene{t.Engine()};
    // The scene's own; it plays the click sounds buttons name.
    AudioManager& audio = *scene.Get<AudioManager>();
};

}  // namespace vc::test
