#pragma once

#include <gtest/gtest.h>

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

// UI tree, tweens, a recording mixer with the game's clips and a scene holding the sound
// service, stepped frame by frame on the manual clock.
class MenuFixture : public ::testing::Test {
protected:
    MenuFixture() {
        engine::AudioSynth::RegisterAll(mixer);
        t.Engine().ui = &ui;
        t.Engine().tweens = &tweens;
        t.Engine().audio = &mixer;
        t.Engine().localization = &localization;
        scene.Add(audio);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            t.Clock().BeginFrame(1.0f / 60.0f);
            t.Routines().Tick(engine::RoutineRunner::Phase::Update);
            tweens.Update(t.Clock());
            ui.Update(1.0f / 60.0f);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    int Clicks() const { return mixer.Count(engine::AudioCall::Kind::PlayEffect, "ButtonClick"); }
    engine::UIElement& Find(const std::string& path) {
        engine::UIElement* e = ui.Find(path);
        EXPECT_NE(e, nullptr) << path;
        return e != nullptr ? *e : ui.Root();
    }

    TestEngine t;
    engine::UITree ui;
    engine::TweenManager tweens;
    engine::NullAudioMixer mixer;
    engine::Localization localization{engine::Localization::DefaultDirectory()};
    AudioManager audio;
    GameScene scene{t.Engine()};  // destroyed first
};

}  // namespace vc::test
