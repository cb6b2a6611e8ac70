#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/services/AdsService.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "game/GameScene.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/UI/Headers/RelevanceUIController.h"
#include "support/TestEngine.h"

namespace vc::test {

// An advertising service that is always there; a shown advert is watched to its end unless
// the test says otherwise.
class FakeAdsService final : public engine::AdsService {
public:
    bool IsNetworkReachable() const override { return true; }
    void Initialize(int, InitCallback onComplete) override {
        _initialized = true;
        onComplete(true);
    }
    bool IsInitialized() const override { return _initialized; }
    bool IsRewardedReady() const override { return true; }
    void ShowRewarded(std::string_view placement) override {
        placements.emplace_back(placement);
        if (watchToEnd) {
            RewardedCompletedAction.Invoke();
        }
        RewardedClosedAction.Invoke();
    }

    bool watchToEnd = true;
    std::vector<std::string> placements;

private:
    bool _initialized = false;
};

// Lets a test fix the income per tick, which the manager's handlers compute in the game.
class TunableIdleManager : public IdleManager {
public:
    void SetTotalAccrual(double value) { _totalAccrual = value; }
};

// The player state, the income manager, the pop-ups and the adverts on the test engine.
// Sessions: Play() runs a first session that finishes videos and leaves the game; Boot()
// starts the game the way the scene does (the manager hears the load).
class IdleFixture : public ::testing::Test {
protected:
    IdleFixture() {
        t.Engine().tweens = &tweens;
        t.Engine().ui = &ui;
        t.Engine().localization = &localization;
        t.Engine().ads = &adsService;
        popUps->Awake();
        ads.Awake();
        ads.Start();
    }
    ~IdleFixture() override {
        Quit();
        ads.Destroy();
    }

    // A session before this one: `videos` finished videos that count for `lifeHours`, then
    // the game is left (which writes the exit time).
    void Play(int videos, int lifeHours = 24) {
        DataManager first;
        first.SetEngine(&t.Engine());
        first.Awake();
        first.Start();
        for (int i = 0; i < videos; ++i) {
            first.CompleteRecordVideo(lifeHours);
        }
        first.OnApplicationPause(true);
        first.Destroy();
    }

    // Time away: only the wall clock moves; storage is closed and opened as by a restart.
    void Away(double seconds) {
        t.Clock().AdvanceWall(seconds);
        t.ReopenStorage();
    }

    void Boot() {
        dm = std::make_unique<DataManager>();
        idle = std::make_unique<TunableIdleManager>();
        dm->SetEngine(&t.Engine());
        idle->SetEngine(&t.Engine());
        idle->Bind(
            {.data = *dm, .ads = ads, .getInTrends = trendsBar, .endVideoRecord = videoEndBar});
        dm->Awake();
        idle->Awake();
        dm->Start();
    }

    void Quit() {
        if (idle != nullptr) {
            idle->Destroy();
        }
        if (dm != nullptr) {
            dm->Destroy();
        }
        idle.reset();
        dm.reset();
    }

    // Ends the session and empties the recent videos, so a table row starts afresh.
    void ForgetVideos() {
        popUps->ClosePopUp(PopUpEnum::ReturnX2PopUp);
        Quit();
        t.ReopenStorage();
        DataManager wipe;
        wipe.SetEngine(&t.Engine());
        wipe.Awake();
        wipe.Start();
        wipe.SaveRelevantVideos({});
        wipe.Destroy();
    }

    // Frames of game time (exact in binary, so ticks land on whole seconds).
    void Advance(double seconds, float frame = 0.25f) {
        for (double done = 0.0; done + 1e-6 < seconds; done += frame) {
            t.Clock().BeginFrame(frame);
            t.MainThread().Drain();
            t.Routines().Tick(engine::RoutineRunner::Phase::Update);
            tweens.Update(t.Clock());
        }
    }

    bool ReturnOffered() { return popUps->GetPopUp(PopUpEnum::ReturnX2PopUp).IsOpen(); }

    std::string ReturnText(PopUpTextEnum key) {
        for (const PopUpTextBucket& text :
             popUps->GetPopUp(PopUpEnum::ReturnX2PopUp).TextProps.TextsToChange) {
            if (text.Key() == key && text.Text() != nullptr) {
                return text.Text()->GetText();
            }
        }
        return "";
    }

    void Press(ButtonEnum button) {
        PopUpButtonBucket* bucket = popUps->GetPopUp(PopUpEnum::ReturnX2PopUp).FindButton(button);
        ASSERT_NE(bucket, nullptr);
        ASSERT_NE(bucket->Button(), nullptr);
        bucket->Button()->Press();
    }

    TestEngine t;
    engine::TweenManager tweens;
    engine::UITree ui;
    engine::Localization localization{engine::Localization::DefaultDirectory()};
    FakeAdsService adsService;
    GameScene scene{t.Engine()};
    PopUpUniversal* popUps = scene.Get<PopUpUniversal>();
    AdsManager& ads = *scene.Get<AdsManager>();
    // Built anew by each Boot: a restart of the income manager on the stored state.
    std::unique_ptr<DataManager> dm;
    std::unique_ptr<TunableIdleManager> idle;
    RelevanceUIController* trendsBar = nullptr;
    RelevanceUIController* videoEndBar = nullptr;
};

}  // namespace vc::test
