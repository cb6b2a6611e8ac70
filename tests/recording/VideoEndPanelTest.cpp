/*
 * Checks the panel that opens when a video ends: the reward it shows, the ways to collect it, and
 * its language and picture. Tests finish a video by tapping, note the balances, collect, and
 * compare the gains, the events raised and the stored counter. Collecting has three routes, told
 * apart by their first event: Confirm for a plain collect, WithInt for the interstitial path and
 * WithReward for the doubled reward.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/UI/Panels/VideoEndPanel.h"
#include "recording/RecordingScene.h"

namespace vc {
namespace {

constexpr std::string_view kCollect = "VideoEndPanel/Card/CollectButton";
constexpr std::string_view kCollectAds = "VideoEndPanel/Card/CollectAdsButton";
constexpr std::string_view kViews = "VideoEndPanel/Card/Stats/Views/Value";
constexpr std::string_view kSubscribers = "VideoEndPanel/Card/Stats/Subscribers/Value";

class VideoEndPanelTest : public ::testing::Test {
protected:
    // Leaves the panel open with its reward uncollected; the caller decides how to collect it.
    void FinishVideo() {
        game.Record();
        game.TapToFinish();
    }
    bool Interactable(std::string_view path) const {
        return game.ui.Find(path)->Get<engine::Button>()->Interactable();
    }
    std::string Sprite(std::string_view path) const {
        return game.ui.Find(path)->Get<engine::Image>()->Sprite();
    }
    // Balances from here on, relative to now.
    void MarkBalances() {
        // Has to run before the collect under test; the gains are differences from these values,
        // so earlier payouts do not matter.
        soft = game.Data().SoftCurrency();
        subscribers = game.Data().SubscribersCurrency();
    }
    double SoftGained() { return game.Data().SoftCurrency() - soft; }
    double SubscribersGained() { return game.Data().SubscribersCurrency() - subscribers; }
    // The fallback of -1 tells a counter that was never stored from a stored 0.
    int StoredCounter() { return game.t.Prefs().GetInt(VideoEndPanel::kVideoCounterKey, -1); }

    test::RecordingScene game;
    double soft = 0.0;
    double subscribers = 0.0;
};

TEST_F(VideoEndPanelTest, LayoutsBuildCleanly) {
    engine::UILayoutLoader loader;
    for (const char* file : {"recording.json", "videoend.json"}) {
        // A new tree for each file, so one layout cannot lean on elements of the other.
        engine::UITree tree;
        EXPECT_TRUE(loader.LoadFile(file, tree.Root()).Ok()) << file;
    }
}

TEST_F(VideoEndPanelTest, OpensWithTheRewardAndCountsItUp) {
    FinishVideo();
    VideoEndPanel& panel = game.EndPanel();
    ASSERT_TRUE(panel.IsCanvasEnable());
    // No income yet: the base reward of a video.
    EXPECT_DOUBLE_EQ(panel.ViewsCount(), 100.0);
    EXPECT_DOUBLE_EQ(panel.SubscribersCount(), 10.0);
    // The label starts at 0 while ViewsCount already holds the full reward; only the text is
    // animated, and it has reached 100 after 1.25 s.
    EXPECT_EQ(game.TextAt(kViews), "0");
    game.Advance(1.25f);
    EXPECT_EQ(game.TextAt(kViews), "100");
    EXPECT_EQ(game.TextAt(kSubscribers), "10");

    EXPECT_EQ(game.TextAt("VideoEndPanel/Card/Screen/VideoCount"), "Video #1");
    const std::string duration = game.TextAt("VideoEndPanel/Card/Screen/Duration/Text");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(duration, m, std::regex("(\\d\\d):(\\d\\d)"))) << duration;
    // Groups 1 and 2 are the two halves of the duration; m[0] would be the whole match. Either
    // half may be anything from 01 to 60, so 60 is accepted even for the second one.
    for (int i : {1, 2}) {
        EXPECT_GE(std::stoi(m[i]), 1);
        EXPECT_LE(std::stoi(m[i]), 60);
    }
    EXPECT_TRUE(Interactable(kCollect));
    EXPECT_TRUE(Interactable(kCollectAds));
}

TEST_F(VideoEndPanelTest, CollectPaysOnceAndConfirms) {
    FinishVideo();
    MarkBalances();
    game.events.clear();
    ASSERT_TRUE(game.Tap(kCollect));
    // The coins are still flying: nothing can be collected twice.
    EXPECT_FALSE(game.Tap(kCollect));
    EXPECT_FALSE(game.Tap(kCollectAds));
    // Small frames, ten of 0.05 s, carry the coins through their flight; the payout, the closing
    // and Confirm are checked once it is over.
    game.Advance(0.5f, 0.05f);

    EXPECT_DOUBLE_EQ(SoftGained(), 100.0);
    EXPECT_DOUBLE_EQ(SubscribersGained(), 10.0);
    EXPECT_FALSE(game.EndPanel().IsCanvasEnable());
    EXPECT_EQ(game.events, std::vector<std::string>{"Confirm"});
    EXPECT_EQ(game.EndPanel().VideoCount(), 1);
    EXPECT_EQ(StoredCounter(), 1);
    // The buttons were locked during the flight and have to be released again, or the next video
    // could not be collected.
    EXPECT_TRUE(Interactable(kCollect));
}

TEST_F(VideoEndPanelTest, StoredCounterDecidesTheInterstitialPath) {
    // The check reads what the previous collect stored, so a fresh device takes three plain
    // collects before the interstitial path, and a restart keeps the old value.
    const std::vector<std::string> firstRun{"Confirm", "Confirm", "Confirm", "WithInt"};
    // The collects store 1, 2, 3 and 4. The fourth one finds 3 from the collect before it and is
    // the first to take the interstitial path.
    for (const std::string& expected : firstRun) {
        FinishVideo();
        game.events.clear();
        game.Collect();
        EXPECT_EQ(game.events, std::vector<std::string>{expected});
        if (expected == "WithInt") {
            game.events.clear();
            // WithInt alone does not confirm; Confirm is raised once the interstitial has been
            // shown.
            game.EndPanel().ShowVideoEndInterstitial();
            EXPECT_EQ(game.events, std::vector<std::string>{"Confirm"});
        }
    }
    EXPECT_EQ(StoredCounter(), 4);

    game.Restart(10.0);
    // After the restart the first collect still finds the stored 4, so it takes the interstitial
    // path, but it writes 1 because the count begins again. The second finds that 1, confirms
    // plainly and writes 2.
    const std::vector<std::pair<std::string, int>> secondRun{{"WithInt", 1}, {"Confirm", 2}};
    for (const auto& [expected, stored] : secondRun) {
        FinishVideo();
        game.events.clear();
        game.Collect();
        EXPECT_EQ(game.events, std::vector<std::string>{expected});
        EXPECT_EQ(StoredCounter(), stored);
    }
}

TEST_F(VideoEndPanelTest, DoubleAfterAnAdvertPaysTwice) {
    FinishVideo();
    MarkBalances();
    game.events.clear();
    game.CollectDouble();
    // Twice the base reward: 2 x 100 coins and 2 x 10 subscribers. The video counter still goes up
    // by one only.
    EXPECT_DOUBLE_EQ(SoftGained(), 200.0);
    EXPECT_DOUBLE_EQ(SubscribersGained(), 20.0);
    EXPECT_EQ(game.events, (std::vector<std::string>{"WithReward", "Confirm"}));
    EXPECT_EQ(game.ads.LastPlacement(), VideoEndPanel::kDoublePlacement);
    EXPECT_EQ(StoredCounter(), 1);
    EXPECT_FALSE(game.EndPanel().IsCanvasEnable());
    EXPECT_TRUE(Interactable(kCollect));
}

TEST_F(VideoEndPanelTest, FailedDoubleLeavesThePanelUsable) {
    for (auto outcome : {engine::NullAdsOutcome::Skip, engine::NullAdsOutcome::FailToShow,
                         engine::NullAdsOutcome::NoFill}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        FinishVideo();
        // Marked anew in each round, because the plain collect at the end of the previous round
        // paid out.
        MarkBalances();
        game.events.clear();
        game.ads.SetOutcome(outcome);
        game.CollectDouble();
        EXPECT_TRUE(game.EndPanel().IsCanvasEnable());
        EXPECT_TRUE(Interactable(kCollect));
        EXPECT_TRUE(Interactable(kCollectAds));
        EXPECT_EQ(SoftGained(), 0.0);
        EXPECT_TRUE(game.events.empty());

        // A normal collect must still pay the full single reward, which shows that the failed
        // advert neither used up the reward nor left the buttons locked. Three rounds also stay
        // within the three plain collects that come before the interstitial path.
        game.Collect();
        EXPECT_DOUBLE_EQ(SoftGained(), 100.0);
        game.ads.SetOutcome(engine::NullAdsOutcome::Complete);
    }
}

TEST_F(VideoEndPanelTest, CollaborationRewardIsUsedOnce) {
    // Set before the video finishes, since the panel already shows this reward when it opens.
    game.EndPanel().SetCollaborationReward(500.0, 50.0);
    FinishVideo();
    EXPECT_DOUBLE_EQ(game.EndPanel().ViewsCount(), 500.0);
    MarkBalances();
    game.Collect();
    EXPECT_DOUBLE_EQ(SoftGained(), 500.0);
    EXPECT_DOUBLE_EQ(SubscribersGained(), 50.0);
    EXPECT_FALSE(game.EndPanel().IsCollaboration());

    // The second video falls back to the base reward of 100 views and 10 subscribers, so nothing
    // of the collaboration carries over.
    FinishVideo();
    EXPECT_DOUBLE_EQ(game.EndPanel().ViewsCount(), 100.0);
    EXPECT_DOUBLE_EQ(game.EndPanel().SubscribersCount(), 10.0);
}

TEST_F(VideoEndPanelTest, TitleFollowsTheLanguage) {
    constexpr std::string_view kTitleImage = "VideoEndPanel/Card/TitleImage";
    EXPECT_EQ(Sprite(kTitleImage), game.EndPanel()._engTitleSprite);
    // No video has finished yet, so the title has to follow the language even before the panel is
    // first opened.
    game.localization.SetLanguage("ru");
    EXPECT_EQ(Sprite(kTitleImage), game.EndPanel()._rusTitleSprite);
    EXPECT_NE(game.EndPanel()._rusTitleSprite, game.EndPanel()._engTitleSprite);
    EXPECT_EQ(game.TextAt("VideoEndPanel/Card/Title"), "Видео загружено!");
    FinishVideo();
    EXPECT_EQ(game.TextAt("VideoEndPanel/Card/Screen/VideoCount"), "Видео №1");
    game.localization.SetLanguage("en");
    EXPECT_EQ(Sprite(kTitleImage), game.EndPanel()._engTitleSprite);
}

TEST_F(VideoEndPanelTest, PictureComesFromTheSnapshotOrTheRoom) {
    constexpr std::string_view kPicture = "VideoEndPanel/Card/Screen/Picture";
    FinishVideo();
    // With no snapshot service set, the panel falls back to the picture of the room.
    EXPECT_EQ(Sprite(kPicture), "Room_LivingRoom");
    game.Collect();

    std::vector<SnapshotEnum> asked;
    game.EndPanel()._snapshotService = [&asked](SnapshotEnum shape) {
        asked.push_back(shape);
        return std::string("snapshot_rectangle");
    };
    FinishVideo();
    EXPECT_EQ(Sprite(kPicture), "snapshot_rectangle");
    // One finished video makes exactly one request, and it is for the rectangular shape.
    EXPECT_EQ(asked, std::vector<SnapshotEnum>{SnapshotEnum::Rectangle});
}

}  // namespace
}  // namespace vc
