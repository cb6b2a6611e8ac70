/*
 * Lets tests drive the account and profile screens through a real scene with silent audio and
 * haptics. The constructor connects the services, Begin then wakes and starts the components, and
 * Step or Advance moves time on. Tests read the outcome through the element, text and sound
 * helpers. Components are destroyed in reverse order while the services still exist.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/NullAudioMixer.h"
#include "engine/localization/Localization.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/services/NullHapticsService.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "game/Controllers/ColorPaletteController.h"
#include "game/GameScene.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/UI/Panels/AccountSettingsPanel.h"
#include "game/UI/Panels/GenderPanel.h"
#include "game/UI/Panels/ProfileController.h"
#include "support/TestEngine.h"

namespace vc::test {

// The account setup, the profile and what they talk to, on the shipped layouts and content, with
// a frame loop reduced to what they use.
class AccountFixture {
public:
    // The member initialisers have already built the scene here, but its components are not woken
    // until Begin, by which time these services are in place.
    AccountFixture() {
        engine::EngineContext& e = t.Engine();
        e.ui = &ui;
        e.tweens = &tweens;
        e.localization = &localization;
        e.audio = &mixer;
        e.haptics = &haptics;
        localization.Load(engine::Localization::DefaultDirectory());
        localization.SetLanguage("en");
        for (const char* clip : {"ButtonClick", "YoutubeButton"}) {
            mixer.RegisterClip(clip, engine::AudioClip{44100, 1, {0.0f, 0.0f}});
        }
    }

    ~AccountFixture() {
        const auto components = Components();
        for (auto it = components.rbegin(); it != components.rend(); ++it) {
            (*it)->Destroy();
        }
    }

    AccountFixture(const AccountFixture&) = delete;
    AccountFixture& operator=(const AccountFixture&) = delete;

    // This order is used for waking, starting and updating, and its reverse for destroying, so
    // moving an entry changes all four.
    std::vector<engine::Component*> Components() {
        return {&data, &audio, &popUps, &palette, &gender, &account, &profile};
    }

    // Creation steps, then the player state loads.
    void Begin() {
        // Two passes, so that every component has finished Awake before the first Start runs.
        for (engine::Component* c : Components()) {
            c->Awake();
        }
        for (engine::Component* c : Components()) {
            c->Start();
        }
    }

    // Runs one frame: the clock moves first, then components, routines, tweens and the UI, with
    // end-of-frame routines last so that they see the frame's results.
    void Step(float seconds = 1.0f / 60.0f) {
        t.Clock().BeginFrame(seconds);
        for (engine::Component* c : Components()) {
            c->Update();
        }
        t.Routines().Tick(engine::RoutineRunner::Phase::Update);
        tweens.Update(t.Clock());
        ui.Update(seconds);
        t.Routines().Tick(engine::RoutineRunner::Phase::EndOfFrame);
    }

    void Advance(float seconds, float frame = 1.0f / 60.0f) {
        // Runs whole frames until the time is covered, so 0.02 s at 60 frames per second takes
        // two. The small tolerance stops rounding in the sum from adding a frame: 0.1 s takes six.
        // The frame length must be above zero for the loop to end.
        for (float done = 0.0f; done + 1e-4f < seconds; done += frame) {
            Step(frame);
        }
    }

    engine::UIElement& Find(const std::string& path) {
        engine::UIElement* e = ui.Find(path);
        if (e == nullptr) {
            // Throwing with the path makes a wrong path in a test show up by name.
            throw std::runtime_error("no element " + path);
        }
        return *e;
    }

    std::string TextAt(const std::string& path) {
        // The element must carry a Text component, since the result is used without a check.
        return Find(path).Get<engine::Text>()->GetText();
    }

    int Sounds(const char* clip) const {
        return mixer.Count(engine::AudioCall::Kind::PlayEffect, clip);
    }

    // Declaration order matters: the scene is built from this engine, and the references below are
    // taken from the scene. Destruction runs the other way, so the services outlive the scene.
    TestEngine t;
    engine::UITree ui;
    engine::TweenManager tweens;
    engine::Localization localization;
    engine::NullAudioMixer mixer;
    engine::NullHapticsService haptics;

    // The scene's own components; only these take their creation steps.
    GameScene scene{t.Engine()};
    DataManager& data = *scene.Get<DataManager>();
    AudioManager& audio = *scene.Get<AudioManager>();
    PopUpUniversal& popUps = *scene.Get<PopUpUniversal>();
    ColorPaletteController& palette = *scene.Get<ColorPaletteController>();
    GenderPanel& gender = *scene.Get<GenderPanel>();
    AccountSettingsPanel& account = *scene.Get<AccountSettingsPanel>();
    ProfileController& profile = *scene.Get<ProfileController>();
};

// Counts the raises of an event without arguments.
struct Counter {
    int count = 0;
    auto Handler() {
        // The handler holds a pointer to this counter, so the counter must stay in place for as
        // long as the event can be raised.
        return [this] { ++count; };
    }
};

}  // namespace vc::test
