// Viewers' comments: a series after every third video, small pay for each right rating, and a
// bonus for a whole series right that a video doubles.
#include <gtest/gtest.h>

#include <set>

#include "DriverFixture.h"
#include "engine/services/NullAdsService.h"
#include "game/Controllers/CommentsController.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/IdleManager.h"

namespace vc::test {
namespace {

constexpr std::string_view kLike = "Comments/Card/Buttons/Like";
constexpr std::string_view kDislike = "Comments/Card/Buttons/Dislike";

// Records one more video and clears what can cover the screen afterwards. The order matters: the
// plaque lies before the collect button, and the rating request is looked for once the end panel
// has closed.
void RecordAndCollect(DriverFixture& game) {
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }, 600));
    // A channel plaque earned on the way comes first.
    if (!game.PopUp("YouTubeButton").is_null()) {
        ASSERT_NO_FATAL_FAILURE(game.Tap("PopUps/YouTubeButton/Card/Buttons/Accept"));
    }
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollectButton));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.VideoEndOpen(); }));
    // Every fifth video asks for a rating; these tests are about the comments.
    if (Lists(game.State()["Panels"], "RateUs")) {
        ASSERT_NO_FATAL_FAILURE(game.Tap("RateUs/Card/Close"));
    }
}

// Rates the current comment right or wrong without running a frame, so that only the rating
// moves the balance.
void Rate(DriverFixture& game, bool right) {
    const bool positive = game.Get<CommentsController>().IsPositiveComment();
    // Comparing the two flags picks the button. For a negative comment, a right rating gives false
    // == true and so Dislike, while a wrong one gives false == false and so Like.
    ASSERT_NO_FATAL_FAILURE(game.TapNow(positive == right ? kLike : kDislike));
}

// A player with three videos: the comments are open.
void ThreeVideos(DriverFixture& game) {
    // The first video goes through FinishOneVideo and the other two through RecordAndCollect,
    // which makes three in total.
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    ASSERT_NO_FATAL_FAILURE(RecordAndCollect(game));
    ASSERT_NO_FATAL_FAILURE(RecordAndCollect(game));
    ASSERT_TRUE(game.Get<CommentsController>().IsCanvasEnable());
}

TEST(Comments, ASeriesOpensAfterEveryThirdVideo) {
    DriverFixture game(DriverFixture::TutorialDone());
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    auto& comments = game.Get<CommentsController>();
    // Videos are counted from 1 and the array from 0: video 3 reads expected[2], which is true.
    const bool expected[] = {false, false, true, false, false, true};
    for (int video = 1; video <= 6; ++video) {
        if (video > 1) {
            ASSERT_NO_FATAL_FAILURE(RecordAndCollect(game));
        }
        EXPECT_EQ(comments.IsCanvasEnable(), expected[video - 1]) << "after video " << video;
        if (comments.IsCanvasEnable()) {
            // An open series is closed without rating anything, and the next one must still come
            // after three more videos.
            ASSERT_NO_FATAL_FAILURE(game.Tap("Comments/Card/Close"));
        }
    }
}

TEST(Comments, AWholeSeriesRightPaysEachRatingAndABonusThatAVideoDoubles) {
    DriverFixture game(DriverFixture::TutorialDone());
    ASSERT_NO_FATAL_FAILURE(ThreeVideos(game));
    auto& comments = game.Get<CommentsController>();
    auto& data = game.Get<DataManager>();
    int announced = 0;
    // Subscribed after the three videos, so the count covers just the ratings made below.
    comments.AchievementNotificationAction.Subscribe([&](AchievementEventEnum e) {
        EXPECT_EQ(e, AchievementEventEnum::AnswerComments);
        ++announced;
    });
    const double income = game.Get<IdleManager>().TotalAccural();
    ASSERT_GT(income, 0.0);
    const double before = data.SoftCurrency();
    const int length = comments.SeriesLength();
    // Must hold before going on: the sums and the number of texts below are written for ten
    // comments.
    ASSERT_EQ(length, 10);
    std::set<std::string> texts;
    for (int i = 0; i < length; ++i) {
        // The text is read before the rating, because the rating moves on to the next comment.
        texts.insert(comments.CommentText());
        ASSERT_NO_FATAL_FAILURE(Rate(game, true));
    }
    EXPECT_EQ(texts.size(), 10u) << "no comment twice in a series";
    // Each right rating pays twice the income. With an income of 3, ten ratings pay 60, the bonus
    // is 45 and the doubled bonus 90.
    EXPECT_DOUBLE_EQ(data.SoftCurrency(), before + 10 * 2 * income);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(comments.IsCanvasEnable());
    nlohmann::json bonus = game.PopUp("CommentsX2PopUp");
    ASSERT_FALSE(bonus.is_null());
    EXPECT_DOUBLE_EQ(comments.RewardCount(), 15 * income);

    game.Ads().SetOutcome(engine::NullAdsOutcome::Complete);
    const double beforeBonus = data.SoftCurrency();
    ASSERT_NO_FATAL_FAILURE(game.TapNow("PopUps/CommentsX2PopUp/Card/Buttons/AcceptWithAdWatch"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.PopUp("CommentsX2PopUp").is_null(); }, 10));
    // The tolerance is smaller than the bonus itself. A payment that was not doubled would be 15
    // incomes short, outside the 10 allowed, so it still fails.
    EXPECT_NEAR(data.SoftCurrency() - beforeBonus, 2 * 15 * income, 10 * income)
        << "the doubled bonus, plus the passive income of the advert's seconds";
    EXPECT_EQ(game.Ads().LastPlacement(), "Comments_X2");
}

TEST(Comments, OneWrongRatingPaysTheRightOnesAndNoBonus) {
    DriverFixture game(DriverFixture::TutorialDone());
    ASSERT_NO_FATAL_FAILURE(ThreeVideos(game));
    auto& comments = game.Get<CommentsController>();
    auto& data = game.Get<DataManager>();
    int announced = 0;
    comments.AchievementNotificationAction.Subscribe([&](AchievementEventEnum) { ++announced; });
    const double income = game.Get<IdleManager>().TotalAccural();
    const double before = data.SoftCurrency();
    for (int i = 0; i < 10; ++i) {
        // Only the fifth rating is wrong. The series runs on to its end, and with an income of 3
        // the other nine pay 9 * 2 * 3 = 54.
        ASSERT_NO_FATAL_FAILURE(Rate(game, i != 4));
    }
    EXPECT_DOUBLE_EQ(data.SoftCurrency(), before + 9 * 2 * income);
    // The achievement is announced once for a finished series, even with a mistake in it; only the
    // bonus depends on a clean run.
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(game.PopUp("CommentsX2PopUp").is_null());
    EXPECT_FALSE(comments.IsCanvasEnable());
}

TEST(Comments, ASeriesLongerThanTheTextsIsShortenedToThem) {
    DriverFixture game(DriverFixture::TutorialDone());
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    ASSERT_NO_FATAL_FAILURE(RecordAndCollect(game));
    auto& comments = game.Get<CommentsController>();
    // Set between the second and third video, so that it is in place before the series opens.
    comments._commentsCount = 1000;
    ASSERT_NO_FATAL_FAILURE(RecordAndCollect(game));
    ASSERT_TRUE(comments.IsCanvasEnable());
    const int length = comments.SeriesLength();
    EXPECT_LT(length, 1000);
    EXPECT_GE(length, 40);
    std::set<std::string> texts;
    for (int i = 0; i < length; ++i) {
        texts.insert(comments.CommentText());
        // All ratings are wrong here, since the test is about length and repetition and not about
        // pay.
        ASSERT_NO_FATAL_FAILURE(Rate(game, false));
    }
    // As many different texts as comments: shortening the series is what keeps a text from coming
    // up twice.
    EXPECT_EQ(static_cast<int>(texts.size()), length);
    EXPECT_FALSE(comments.IsCanvasEnable());
}

}  // namespace
}  // namespace vc::test
