/*
 * Builds the main screen, the currency bar and their pop-up on a manual clock, so tests can tap
 * elements and move time by hand. The constructor connects the engine services, adds the
 * NoCurrency pop-up, wakes and starts the components and then opens both panels. Components()
 * gives the one order used for waking, starting, updating and destroying. Tests move time through
 * Step or Advance and read results by path from the UI tree.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/services/NullAdsService.h"
#include "engine/services/NullHapticsService.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "game/Controllers/FlyingCurrencyController.h"
#include "game/GameScene.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/GameManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/UI/Headers/CurrencyHeader.h"
#include "game/UI/Panels/CurrencyPanel.h"
#include "game/UI/Panels/MainUIController.h"
#include "game/Utils/UpdateCurrency.h"
#include "support/TestEngine.h"

namespace vc::test {

// The main screen, the currency bar and their effects built from the shipped layouts on a
// manual clock: the scene's own components, of which only these take their creation steps.
class MainScreenFixture {
public:
    MainScreenFixture() {
        engine::EngineContext& e = t.Engine();
        // The scene member is constructed before this body runs, so its components can count on
        // these services only from Awake on. The context holds plain pointers to members of this
        // fixture.
        e.tweens = &tweens;
        e.ui = &ui;
        e.localization = &localization;
        e.haptics = &haptics;
        e.ads = &adsService;
        // Text read through TextAt is in English from here on.
        localization.SetLanguage("en");

        // Added ahead of the Awake loop, so popUps wakes with this pop-up already in place.
        PrepareNoCurrencyPopUp();
        // Links a shortage reported by the data manager to the currency panel, which reacts in
        // OnCurrencyNotEnough.
        dm.CurrencyNotEnoughAction.Subscribe([this] { currency.OnCurrencyNotEnough(); });

        for (engine::Component* c : Components()) {
            c->Awake();
        }
        // A second loop, so that a Start may rely on the Awake of all listed components, including
        // those later in the list.
        for (engine::Component* c : Components()) {
            c->Start();
        }
        main.OpenPanel();
        currency.OpenPanel();
    }

    ~MainScreenFixture() {
        // Members are destroyed only after this body, so the components still find the engine
        // services while they shut down.
        for (engine::Component* c : Components()) {
            c->Destroy();
        }
    }

    // One frame in the scene's order.
    void Step(float seconds) {
        // The clock moves first, so the later steps work with this frame's time. Tweens follow the
        // components and routines and therefore advance in the frame that started them;
        // end-of-frame routines run last and see the updated UI.
        t.Clock().BeginFrame(seconds);
        t.MainThread().Drain();
        for (engine::Component* c : Components()) {
            c->Update();
        }
        t.Routines().Tick(engine::RoutineRunner::Phase::Update);
        tweens.Update(t.Clock());
        ui.Update(t.Clock().UnscaledDeltaTime());
        t.Routines().Tick(engine::RoutineRunner::Phase::EndOfFrame);
    }
    void Advance(float seconds, float frame = 1.0f / 60.0f) {
        // The small margin absorbs float rounding in the sum, which could otherwise add a frame:
        // 0.6 s at 1/60 s takes 36 steps. A remainder shorter than a frame still costs a whole
        // one.
        for (float done = 0.0f; done + 1e-4f < seconds; done += frame) {
            Step(frame);
        }
    }

    engine::UIElement& Element(std::string_view path) {
        engine::UIElement* e = ui.Find(path);
        if (e == nullptr) {
            // A wrong path fails the test but returns the root, so the caller still gets a valid
            // reference and the test can run on.
            ADD_FAILURE() << "no element " << path;
            return ui.Root();
        }
        return *e;
    }
    std::string TextAt(std::string_view path) {
        engine::Text* text = Element(path).Get<engine::Text>();
        return text != nullptr ? text->GetText() : std::string("<no text>");
    }
    // Also false when the element itself is on but a parent is switched off.
    bool Active(std::string_view path) { return Element(path).ActiveInHierarchy(); }
    bool Tap(std::string_view path) { return ui.Tap(path).Ok(); }

    PopUpBucket& NoCurrency() {
        return PopUpUniversal::Instance()->GetPopUp(PopUpEnum::NoCurrency);
    }

    TestEngine t;
    engine::TweenManager tweens;
    engine::UITree ui;
    engine::Localization localization{engine::Localization::DefaultDirectory()};
    engine::NullHapticsService haptics;
    engine::NullAdsService adsService;

    // Has to stay below the engine and services and above the references that follow: members are
    // built in this order and torn down in reverse, and the references point into scene.
    GameScene scene{t.Engine()};
    GameManager& gameManager = *scene.Get<GameManager>();
    DataManager& dm = *scene.Get<DataManager>();
    AdsManager& ads = *scene.Get<AdsManager>();
    UpdateCurrency& updateCurrency = *scene.Get<UpdateCurrency>();
    FlyingCurrencyController& flying = *scene.Get<FlyingCurrencyController>();
    CurrencyHeader& header = *scene.Get<CurrencyHeader>();
    MainUIController& main = *scene.Get<MainUIController>();
    CurrencyPanel& currency = *scene.Get<CurrencyPanel>();
    PopUpUniversal& popUps = *scene.Get<PopUpUniversal>();

private:
    std::vector<engine::Component*> Components() {
        return {&gameManager, &dm,   &ads,      &updateCurrency, &flying,
                &header,      &main, &currency, &popUps};
    }

    // A plain NoCurrency pop-up on top of everything: three texts, a picture and both answers.
    void PrepareNoCurrencyPopUp() {
        engine::UIElement& canvas = ui.Root().CreateChild("NoCurrencyTest");
        canvas.Transform().Stretch();
        canvas.Add<engine::Canvas>().SetSortOrder(500);
        auto popUp = std::make_unique<PopUpBucket>(PopUpEnum::NoCurrency, &canvas);
        popUp->UseMutableTextsComponent = true;
        for (auto [key, name] :
             {std::pair{PopUpTextEnum::Label, "Label"}, std::pair{PopUpTextEnum::MainInfo, "Main"},
              std::pair{PopUpTextEnum::AdditiveInfo, "Additive"}}) {
            engine::UIElement& text = canvas.CreateChild(name);
            text.Add<engine::Text>();
            popUp->TextProps.TextsToChange.emplace_back(key, &text);
        }
        engine::UIElement& picture = canvas.CreateChild("Picture");
        // The picture takes no raycasts, so it cannot swallow a tap meant for a button.
        picture.Add<engine::Image>().SetRaycastTarget(false);
        popUp->UseMutableImageComponent = true;
        popUp->MutableImage = &picture;
        popUp->UseButtonsComponent = true;
        float y = 400.0f;
        // The flag is passed on to the button's bucket: Accept closes the pop-up, Watch leaves it
        // open.
        for (auto [key, name, closes] :
             {std::tuple{ButtonEnum::Accept, "Accept", true},
              std::tuple{ButtonEnum::AcceptWithAdWatch, "Watch", false}}) {
            engine::UIElement& button = canvas.CreateChild(name);
            button.Transform().Place({0.5f, 0.0f}, {0.0f, y}, {400.0f, 120.0f});
            button.Add<engine::Image>();
            button.Add<engine::Button>();
            popUp->ButtonProps.Buckets.emplace_back(key, &button, closes);
            // Accept sits at 400 and Watch at 600; with a height of 120 they stay 80 units apart
            // and never overlap.
            y += 200.0f;
        }
        // The move empties popUp, so it must be filled before this. canvas stays usable because
        // the UI tree holds the element.
        popUps.AddPopUp(std::move(popUp));
        // Switched off until the pop-up is shown; at sort order 500 it would otherwise cover the
        // main screen from the start.
        canvas.Get<engine::Canvas>()->SetEnabled(false);
    }
};

}  // namespace vc::test
