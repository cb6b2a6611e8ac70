/*
 * Drives the offer to finish a running video by watching an advert. Each test asks for the offer
 * with ForceEndRecord, answers the Booster pop-up through its buttons, and then reads the result
 * from the recorder, the player data and the end panel. The scene's null adverts service answers
 * with a preset outcome; the last test swaps in a simulated one whose advert stays up until it is
 * closed, so the recording can end behind it.
 */
#include <gtest/gtest.h>

#include "engine/services/SimulatedAdsService.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/UI/Panels/VideoEndPanel.h"
#include "recording/RecordingScene.h"

namespace vc {
namespace {

class SkipOfferTest : public ::testing::Test {
protected:
    bool BoosterOpen() {
        for (PopUpEnum open : game.PopUps().OpenPopUps()) {
            if (open == PopUpEnum::Booster) {
                return true;
            }
        }
        return false;
    }
    // False when the button does not exist as well as when the tap is not accepted, so callers
    // assert on it before checking any effects.
    bool Press(ButtonEnum button) {
        engine::UIElement* e = game.PopUps().GetButtonTransform(PopUpEnum::Booster, button);
        return e != nullptr && game.Tap(e->Path());
    }

    test::RecordingScene game;
};

TEST_F(SkipOfferTest, OfferShowsTheSkipTexts) {
    game.Record();
    game.Recorder().ForceEndRecord();
    ASSERT_TRUE(BoosterOpen());
    engine::UIElement* root = game.PopUps().GetPopUp(PopUpEnum::Booster).CanvasElement();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(game.TextAt(root->Path() + "/Card/Title"), "Finish the video now");
    EXPECT_EQ(game.TextAt(root->Path() + "/Card/Body"),
              "Watch a short ad and your video is ready right away!");
    EXPECT_EQ(root->Find("Card/Picture")->Get<engine::Image>()->Sprite(), "energy");
}

TEST_F(SkipOfferTest, WatchedAdvertFinishesTheVideo) {
    game.Record();
    // Only 3 s have run, so the timer cannot be what ends the video below.
    game.Advance(3.0f);
    game.Recorder().ForceEndRecord();
    ASSERT_TRUE(Press(ButtonEnum::AcceptWithAdWatch));
    EXPECT_EQ(game.ads.LastPlacement(), VideoProgressManager::kSkipPlacement);
    EXPECT_FALSE(BoosterOpen());
    EXPECT_FALSE(game.Recorder().IsVideoRecording());
    EXPECT_EQ(game.Data().TotalRecordedVideos(), 2);
    EXPECT_TRUE(game.EndPanel().IsCanvasEnable());
}

TEST_F(SkipOfferTest, RefusedOrFailedOfferChangesNothing) {
    game.Record();
    game.ads.SetOutcome(engine::NullAdsOutcome::Skip);
    game.Recorder().ForceEndRecord();
    ASSERT_TRUE(Press(ButtonEnum::AcceptWithAdWatch));
    // A skipped advert leaves the offer open, so the player can still try again or decline.
    EXPECT_TRUE(BoosterOpen());
    EXPECT_TRUE(game.Recorder().IsVideoRecording());

    ASSERT_TRUE(Press(ButtonEnum::Decline));
    EXPECT_FALSE(BoosterOpen());
    EXPECT_TRUE(game.Recorder().IsVideoRecording());
    game.Advance(2.0f);
    // LeftRecordTime counts the seconds already recorded, not those remaining: 2 s of timer give
    // 2.
    EXPECT_EQ(game.Recorder().LeftRecordTime(), 2);
}

TEST_F(SkipOfferTest, NoOfferWhenNothingRecords) {
    game.Recorder().ForceEndRecord();
    EXPECT_FALSE(BoosterOpen());
}

TEST_F(SkipOfferTest, VideoThatEndsDuringTheAdvertFinishesOnce) {
    engine::SimulatedAdsService simulated(game.ui, game.t.Routines(), game.t.MainThread());
    // The service is replaced before the restart so that the adverts manager starts up with it.
    game.t.Engine().ads = &simulated;
    game.Restart(0.0);
    game.Step();
    ASSERT_TRUE(game.Ads().IsInitialized());

    game.Record();
    game.Recorder().ForceEndRecord();
    ASSERT_TRUE(Press(ButtonEnum::AcceptWithAdWatch));
    ASSERT_TRUE(simulated.IsShowing());
    game.Advance(5.0f);
    game.TapToFinish();  // the timer and taps go on behind the advert
    ASSERT_EQ(game.Data().TotalRecordedVideos(), 2);
    ASSERT_TRUE(game.Tap(engine::SimulatedAdsService::kCloseButtonPath));

    // The video was already counted when the advert closed, so the total stays at 2 and there is
    // still a single Finish event.
    EXPECT_FALSE(BoosterOpen());
    EXPECT_EQ(game.Data().TotalRecordedVideos(), 2);
    EXPECT_EQ(std::count(game.events.begin(), game.events.end(), "Finish"), 1);

    // The manager lets go of this service before it goes.
    game.t.Engine().ads = &game.ads;
    // The simulated service is a local and is destroyed before the fixture's scene, so the restart
    // has to happen inside the test body.
    game.Restart(0.0);
}

}  // namespace
}  // namespace vc
