/*
 * Runs boosters one at a time against a live game, calling StartBooster and Tick directly so that
 * the test decides how much time passes. The fixture hands each booster a context of pointers to
 * the game's own managers, and the effects are read back from those same managers.
 */
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Models/Boosters/CoolIntegrationBooster.h"
#include "game/Models/Boosters/DoubleForceBooster.h"
#include "game/Models/Boosters/DoubleViewBooster.h"
#include "game/Models/Boosters/EnergyShakerBooster.h"
#include "game/Models/Boosters/HireOperatorBooster.h"
#include "game/UI/Panels/MainUIController.h"
#include "game/Utils/RewardCalculator.h"

namespace vc::test {
namespace {

using Status = BaseBooster::ActivationStatusType;

class BoosterKinds : public ::testing::Test {
protected:
    void SetUp() override {
        // The account comes first, as the managers are looked up in the game it leads to. If it
        // fails, SetUp ends here and the test body does not run.
        ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
        game.Do("advance 1");
        context.engine = &game.Driver().Services().Context();
        context.data = &game.Get<DataManager>();
        context.idle = &game.Get<IdleManager>();
        context.mainScreen = &game.Get<MainUIController>();
        context.rewards = &game.Get<RewardCalculator>();
        context.recording = &game.Get<VideoProgressManager>();
    }
    // The main value means something different to each booster: a multiplier for views, taps a
    // second for the operator, seconds of income for the integration, and a divisor for the
    // recording time.
    static BoosterDataSO Data(BoostersEnum type, BoosterClassEnum kind, int active, int value) {
        BoosterDataSO data;
        data._boosterType = type;
        data._boosterClassType = kind;
        data._activeTime = active;
        data._mainValue = value;
        return data;
    }

    DriverFixture game;
    BoosterContext context;
};

TEST_F(BoosterKinds, AMainBoosterResumesWithItsStoredTimeAndEnds) {
    DoubleViewBooster booster(
        Data(BoostersEnum::DoubleViews_Main, BoosterClassEnum::MainBooster, 120, 2), context);
    std::vector<Status> statuses;
    int ended = 0;
    booster.onActivated.Subscribe([&](BoostersEnum, Status s) { statuses.push_back(s); });
    booster.onComplete.Subscribe([&](BoostersEnum) { ++ended; });
    // The argument is the time left and not the time used: 45 of 120 seconds left means that 75
    // have passed.
    booster.StartBooster(45);
    EXPECT_FLOAT_EQ(booster.CurrentTime(), 75.0f);
    EXPECT_EQ(statuses, (std::vector<Status>{Status::Succes, Status::ForceSucces}));
    EXPECT_EQ(context.rewards->ViewCountMultiplier(), 2);
    booster.Tick(44.0f);
    EXPECT_EQ(ended, 0);
    // 44 seconds leave one second to go; another 1.5 pass the end, and the multiplier falls back
    // to 1.
    booster.Tick(1.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(context.rewards->ViewCountMultiplier(), 1);
}

TEST_F(BoosterKinds, AValueBelowTwoLeavesTheMultiplierAtOne) {
    DoubleForceBooster booster(
        Data(BoostersEnum::DoubleForce_Main, BoosterClassEnum::MainBooster, 60, 1), context);
    booster.StartBooster(60);
    EXPECT_EQ(context.mainScreen->TapForceMultiplier(), 1);
}

TEST_F(BoosterKinds, TheOperatorTapsAtMostOncePerFrameAndOnlyWhileRecording) {
    HireOperatorBooster booster(
        Data(BoostersEnum::HireOperator_Main, BoosterClassEnum::MainBooster, 600, 4), context);
    int taps = 0;
    context.mainScreen->TapDoneAction.Subscribe([&](int) { ++taps; });
    booster.StartBooster(600);
    // At 4 taps a second one is due every 0.25 seconds, so 0.3 would be enough if a recording were
    // running.
    booster.Tick(0.3f);  // not recording: the tap area takes no taps
    EXPECT_EQ(taps, 0);
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    // Four taps fall due in this second, but a frame gives one at most.
    booster.Tick(1.0f);  // a long frame still taps once
    EXPECT_EQ(taps, 1);
    // Eight frames of 0.125 seconds make one second and so four taps, 5 with the one before. The
    // taps that the long frame missed are not made up later, or the count would be higher.
    for (int i = 0; i < 8; ++i) {
        booster.Tick(0.125f);
    }
    EXPECT_EQ(taps, 5);
}

TEST_F(BoosterKinds, ACoolIntegrationPaysAtOnceAndEnds) {
    CoolIntegrationBooster booster(
        Data(BoostersEnum::CoolIntegration_Moment, BoosterClassEnum::MomentBooster, 0, 30),
        context);
    int ended = 0;
    booster.onComplete.Subscribe([&](BoostersEnum) { ++ended; });
    const double before = context.data->SoftCurrency();
    // The income is read before the start, since the payment is 30 times this amount. The booster
    // ends within StartBooster, without a Tick.
    const double income = context.idle->TotalAccural();
    booster.StartBooster(0);
    EXPECT_NEAR(context.data->SoftCurrency() - before, income * 30.0, 1e-9);
    EXPECT_EQ(ended, 1);
}

TEST_F(BoosterKinds, AnEnergyShakerShortensTheVideoBeingRecorded) {
    // The booster acts on the recording under way, so one has to be started first.
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    auto& recording = game.Get<VideoProgressManager>();
    const int length = recording.RecordTime();
    EnergyShakerBooster booster(
        Data(BoostersEnum::EnergyShaker_Video, BoosterClassEnum::VideoBooster, 0, 2), context);
    booster.StartBooster(0);
    // The division is in whole numbers, so an odd length rounds down: 15 would become 7.
    EXPECT_EQ(recording.RecordTime(), length / 2);
}

}  // namespace
}  // namespace vc::test
