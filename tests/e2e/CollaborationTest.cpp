// Collaborations: a guest's button between recordings, the offer accepted with a video, the
// penalty video in the football room that pays the offer, a restart in the middle of it, and
// the return to the room the player came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "DriverFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/NullAdsService.h"
#include "game/Controllers/BlogerAnimationController.h"
#include "game/GoalkeeperTest/FootballRoomController.h"
#include "game/GoalkeeperTest/GoalkeeperBehaviour.h"
#include "game/GoalkeeperTest/PenaltySceneView.h"
#include "game/GoalkeeperTest/PenaltyStage.h"
#include "game/Managers/CollaborationManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Managers/TutorialManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/UI/Panels/VideoEndPanel.h"

namespace vc::test {
namespace {

constexpr std::string_view kCollabButton = "MainScreen/RightButtons/Collaboration";
constexpr std::string_view kStart = "Collaboration/Card/Buttons/Start";
constexpr std::string_view kDecline = "Collaboration/Card/Buttons/Decline";

CollaborationManager& Collab(DriverFixture& game) {
    return game.Get<CollaborationManager>();
}

// A player with one video, past the tutorial (no guest interrupts it; the game starts with
// DriverFixture::TutorialDone()), the guest's button showing and its offer open.
void OpenOffer(DriverFixture& game) {
    // An ASSERT inside a helper returns only from that helper. The ASSERT_NO_FATAL_FAILURE
    // wrapper, here and around OpenOffer itself, is what stops the calling test as well.
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    EXPECT_FALSE(Collab(game).IsButtonShown());
    ASSERT_FALSE(game.Get<TutorialManager>().IsRunning());
    // The button is still hidden right after the video and comes with time, so the helper waits
    // for it with a limit of 60.
    ASSERT_TRUE(game.AdvanceUntil([&] { return Collab(game).IsButtonShown(); }, 60));
    ASSERT_NO_FATAL_FAILURE(game.TapNow(kCollabButton));
    ASSERT_TRUE(Collab(game).IsOfferOpen());
}

TEST(Collaboration, TheOfferShowsItsRewardAndIsNeverShownWhileRecording) {
    DriverFixture game(DriverFixture::TutorialDone());
    ASSERT_NO_FATAL_FAILURE(OpenOffer(game));
    const double income = game.Get<IdleManager>().TotalAccural();
    // With an income of 10 the offer is 10 * 20 + 400 = 600 soft currency and (10 * 20 + 40) / 10
    // = 24 subscribers.
    EXPECT_DOUBLE_EQ(Collab(game).CollaborationSoftReward, income * 20 + 400);
    EXPECT_DOUBLE_EQ(Collab(game).CollaborationSubscribersReward, (income * 20 + 40) / 10);
    ASSERT_NO_FATAL_FAILURE(game.Tap(kDecline));
    EXPECT_FALSE(Collab(game).IsOfferOpen());
    EXPECT_FALSE(Collab(game).IsButtonShown());

    // A refused offer leaves the next video's reward alone; the button stays away meanwhile.
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    // Asks for a collaboration directly in the middle of a recording: the reward comes back as
    // zero and no offer opens.
    const auto postponed = Collab(game).StartCollaboration();
    EXPECT_EQ(postponed.first, 0.0);
    EXPECT_FALSE(Collab(game).IsOfferOpen());
    bool shownWhileRecording = false;
    ASSERT_TRUE(game.AdvanceUntil(
        [&] {
            // The flag is gathered with |= at each check, so a button that appears briefly and
            // hides again before the video ends is still caught.
            shownWhileRecording |= Collab(game).IsButtonShown();
            return game.VideoEndOpen();
        },
        600));
    EXPECT_FALSE(shownWhileRecording);

    EXPECT_FALSE(game.Get<VideoEndPanel>().IsCollaboration());
}

TEST(Collaboration, AFailedVideoClosesTheOfferAndChangesNothing) {
    DriverFixture game(DriverFixture::TutorialDone());
    ASSERT_NO_FATAL_FAILURE(OpenOffer(game));
    // The advert's outcome has to be chosen before Start is tapped, since that tap sets the advert
    // going.
    game.Ads().SetOutcome(engine::NullAdsOutcome::Skip);
    ASSERT_NO_FATAL_FAILURE(game.Tap(kStart));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !Collab(game).IsOfferOpen(); }, 10));
    // Closing the offer is not enough: the button routine must be stopped, the room unchanged, and
    // neither the saved data nor the end panel may be marked as a collaboration.
    EXPECT_FALSE(Collab(game).IsButtonRoutineRunning());
    EXPECT_FALSE(game.Get<DataManager>().IsCollaboration());
    EXPECT_EQ(game.Get<DataManager>().CurrentRoom(), RoomEnum::LivingRoom);
    EXPECT_FALSE(game.Get<VideoEndPanel>().IsCollaboration());
}

TEST(Collaboration, APenaltyVideoInTheFootballRoomSurvivesARestartPaysTheOfferAndReturns) {
    DriverFixture game(DriverFixture::TutorialDone());
    ASSERT_NO_FATAL_FAILURE(OpenOffer(game));
    // The guest and both rewards are copied while the offer is open. They are compared again after
    // the restart and at the end of the video, when the offer itself is long closed.
    const BloggersEnum guest = Collab(game).OfferedBlogger();
    const double soft = Collab(game).CollaborationSoftReward;
    const double subscribers = Collab(game).CollaborationSubscribersReward;
    game.Ads().SetOutcome(engine::NullAdsOutcome::Complete);
    ASSERT_NO_FATAL_FAILURE(game.Tap(kStart));
    EXPECT_EQ(game.Ads().LastPlacement(), "Placement_Collab");
    ASSERT_TRUE(
        game.AdvanceUntil([&] { return game.Get<VideoProgressManager>().IsVideoRecording(); }, 10));
    auto& data = game.Get<DataManager>();
    EXPECT_EQ(data.CurrentRoom(), RoomEnum::FootballRoom);
    EXPECT_EQ(data.PreviousRoom(), RoomEnum::LivingRoom);
    EXPECT_TRUE(data.IsCollaboration());
    EXPECT_EQ(data.VideoTopic(), TopicEnum::Room_Collab);
    auto& football = game.Get<FootballRoomController>();
    ASSERT_TRUE(football.IsPlaying());
    EXPECT_EQ(game.Get<GoalkeeperBehaviour>().ShownBlogger(), guest);
    // The room, the topic and the guest are right as soon as recording starts, but the view is
    // checked only after a short advance. The same pause comes before the checks that it is hidden
    // again.
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 0.1"));
    EXPECT_TRUE(game.Get<PenaltySceneView>().IsShown());
    // Played in the room itself: the guest in goal, the ball on the spot, no flat picture.
    auto& stage = game.Get<PenaltyStage>();
    // An ASSERT and not an EXPECT, because the lines below go on to use the keeper and the ball of
    // this stage.
    ASSERT_TRUE(stage.IsStaged());
    EXPECT_FALSE(game.Get<PenaltySceneView>().IsPitchShown());
    const engine::SceneObject* keeper = game.Get<BlogerAnimationController>().CurrentBlogger();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->Name(), "Guest_" + EnumName(guest));
    ASSERT_NE(stage.Ball(), nullptr);
    EXPECT_TRUE(stage.Ball()->ActiveInHierarchy());
    const float goalLine = keeper->WorldPosition().z;
    const float spot = stage.Ball()->WorldPosition().z;
    // This fixes the direction of a kick: the goal has the smaller z, so the ball flies towards
    // lower values and its closest approach is a minimum.
    EXPECT_LT(goalLine, spot - 1.0f) << "the goal is in front of the spot";

    // Kicks come, and taps on the recording make them faster until a second without taps.
    // The ball reaches the goal line and the keeper throws itself at it.
    // Each outcome is called out for a moment.
    float nearest = spot;
    float dive = 0.0f;
    std::set<std::string> called;
    auto& view = game.Get<PenaltySceneView>();
    // The condition never returns true, so the call runs to its full limit of 6 and serves as a
    // sampler. Its result is ignored on purpose; wrapping it in ASSERT_TRUE would make the test
    // fail.
    game.AdvanceUntil(
        [&] {
            nearest = std::min(nearest, stage.Ball()->WorldPosition().z);
            dive = std::max(dive, stage.DiveAmount());
            called.insert(view.ResultText());
            return false;
        },
        6);
    // The minimum starts at the spot, more than 1.0 from the goal line, so a ball that never moved
    // cannot pass this check.
    EXPECT_LT(nearest, goalLine + 0.2f);
    EXPECT_GT(dive, 0.9f);
    // The result text is empty between call-outs and was collected too. Once it is removed, an
    // empty set means that no outcome was announced.
    called.erase("");
    EXPECT_FALSE(called.empty());
    for (const std::string& text : called) {
        EXPECT_TRUE(text == "GOAL!" || text == "SAVED!") << text;
    }
    // Two kicks at the normal 2.7 take 5.4, which fits into the 6 just sampled.
    EXPECT_GE(football.Kicks(), 2);
    EXPECT_FLOAT_EQ(football.OverallDuration(), 2.7f);
    // Ten taps with 0.06 s after each take 0.6 s in all, so the second without taps that slows the
    // kicks down again cannot pass in between.
    for (int i = 0; i < 10; ++i) {
        ASSERT_NO_FATAL_FAILURE(game.TapNow(kTapButton));
        game.Driver().Advance(0.06);
    }
    EXPECT_NEAR(football.FlightDuration(), 0.5f, 1e-4);
    EXPECT_NEAR(football.OverallDuration(), 1.6f, 1e-4);
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1.5"));
    EXPECT_FLOAT_EQ(football.OverallDuration(), 2.7f);

    // Closed in the middle: the collaboration goes on after the restart.
    ASSERT_NO_FATAL_FAILURE(game.Do("restart"));
    // From here on the managers are fetched again through game.Get. The references data, football,
    // stage and view were taken before the restart and belong to the earlier session.
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    ASSERT_TRUE(game.Get<VideoProgressManager>().IsVideoRecording());
    EXPECT_EQ(game.Get<DataManager>().CurrentRoom(), RoomEnum::FootballRoom);
    EXPECT_TRUE(game.Get<FootballRoomController>().IsPlaying());
    EXPECT_EQ(game.Get<GoalkeeperBehaviour>().ShownBlogger(), guest);
    EXPECT_TRUE(game.Get<PenaltyStage>().IsStaged());
    ASSERT_NE(game.Get<BlogerAnimationController>().CurrentBlogger(), nullptr);
    EXPECT_EQ(game.Get<BlogerAnimationController>().CurrentBlogger()->Name(),
              "Guest_" + EnumName(guest));

    // The rewards must match the copies taken from the offer, which shows that the restart neither
    // lost them nor worked them out anew.
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }, 600));
    EXPECT_DOUBLE_EQ(game.Get<VideoEndPanel>().ViewsCount(), soft);
    EXPECT_DOUBLE_EQ(game.Get<VideoEndPanel>().SubscribersCount(), subscribers);
    EXPECT_FALSE(game.Get<DataManager>().IsCollaboration());
    EXPECT_FALSE(game.Get<FootballRoomController>().IsPlaying());
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 0.1"));
    EXPECT_FALSE(game.Get<PenaltySceneView>().IsShown());
    EXPECT_FALSE(game.Get<PenaltyStage>().IsStaged());
    EXPECT_EQ(game.Get<BlogerAnimationController>().CurrentBlogger(), nullptr);
    // The ball object stays in the scene and is only deactivated, which is why it can still be
    // asked for here.
    EXPECT_FALSE(game.Get<PenaltyStage>().Ball()->ActiveInHierarchy());
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    EXPECT_EQ(game.Get<DataManager>().CurrentRoom(), RoomEnum::LivingRoom) << "back home";
    // The balance is read right before and after a tap that runs no frame, so passive income
    // cannot slip into the difference.
    const double softBefore = game.Get<DataManager>().SoftCurrency();
    ASSERT_NO_FATAL_FAILURE(game.TapNow(kCollectButton));
    EXPECT_DOUBLE_EQ(game.Get<DataManager>().SoftCurrency() - softBefore, soft);

    // The next ordinary video pays its usual reward.
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.VideoEndOpen(); }));
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }, 600));
    EXPECT_FALSE(game.Get<VideoEndPanel>().IsCollaboration());
    // A different number of views shows that the collaboration's reward was not carried over into
    // this video.
    EXPECT_NE(game.Get<VideoEndPanel>().ViewsCount(), soft);
}

}  // namespace
}  // namespace vc::test
