/*
 * Taps the bottom menu's buttons by path and checks the events, click sounds, bar height, labels
 * and touch results that follow. The constructor hands the menu its engine, then wakes and opens
 * it, so tests begin with an open menu and a shown bar. The bar slides over time, so tests that
 * move it advance the clock with Seconds before reading its height.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/UI/Panels/BottomMenuPanel.h"
#include "menus/MenuFixture.h"

namespace vc::test {
namespace {

class BottomMenuTest : public MenuFixture {
protected:
    BottomMenuTest() {
        menu.SetEngine(&t.Engine());
        menu.Awake();
        menu.OpenPanel();
    }
    // Runs before the menu member and the base fixture's scene are torn down, so the menu can
    // still reach both.
    ~BottomMenuTest() override { menu.Destroy(); }

    float BarHeight() { return Find("BottomMenu/Bar").Transform().AnchoredPosition().y; }

    BottomMenuPanel menu;
};

TEST_F(BottomMenuTest, EachButtonPlaysTheClickThenRaisesItsEvent) {
    struct Row {
        const char* path;
        // A pointer to member keeps the table free of any one menu; `menu.*row.event` binds it to
        // this test's instance.
        engine::Action<> BottomMenuPanel::*event;
    };
    const Row rows[] = {
        {"Bar/Record", &BottomMenuPanel::StartRecordAction},
        {"Bar/Achievements", &BottomMenuPanel::AchievementsPanelOpenAction},
        {"Bar/Locations", &BottomMenuPanel::LocationsPanelOpenAction},
        {"Bar/Wardrobe", &BottomMenuPanel::WardrobePanelOpenAction},
        {"Bar/Store", &BottomMenuPanel::StorePanelOpenAction},
    };
    std::vector<std::string> heard;
    // Listeners for all rows are in place before the first tap, so a button that raised a wrong or
    // second event would add an entry. They refer to `rows`, which outlives the taps.
    for (const Row& row : rows) {
        (menu.*row.event).Subscribe([&heard, &row, this] {
            // The click count is read while the event is being raised: "after 1" on the first tap
            // means the click had already played.
            heard.push_back(std::string(row.path) + " after " + std::to_string(Clicks()));
        });
    }
    for (const Row& row : rows) {
        EXPECT_TRUE(ui.Tap(std::string("BottomMenu/") + row.path).Ok()) << row.path;
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"Bar/Record after 1", "Bar/Achievements after 2",
                                               "Bar/Locations after 3", "Bar/Wardrobe after 4",
                                               "Bar/Store after 5"}));
}

TEST_F(BottomMenuTest, BarSlidesAwayUncoveringTheSkipButtonAndBack) {
    int skips = 0;
    menu.BoostVideoRecordAction.Subscribe([&] { ++skips; });
    EXPECT_FLOAT_EQ(BarHeight(), BottomMenuPanel::kShownHeight);
    // At rest the bar lies over the skip button and takes its touches.
    EXPECT_EQ(ui.Tap("BottomMenu/Skip").result, engine::InputResult::Covered);

    menu.HidePanel();
    Seconds(0.1f);
    EXPECT_LT(BarHeight(), BottomMenuPanel::kShownHeight);  // moving, not snapped
    EXPECT_GT(BarHeight(), BottomMenuPanel::kHiddenHeight);
    // Brings the slide to 0.25 s in all, enough for it to reach its end.
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(BarHeight(), BottomMenuPanel::kHiddenHeight);
    EXPECT_TRUE(ui.Tap("BottomMenu/Skip").Ok());
    EXPECT_EQ(skips, 1);

    menu.ShowPanel();
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(BarHeight(), BottomMenuPanel::kShownHeight);
}

TEST_F(BottomMenuTest, ALaterSlideReplacesARunningOne) {
    menu.HidePanel();
    Seconds(0.1f);
    menu.ShowPanel();
    // Long enough for either slide to finish, so the final height tells which one won. A hide
    // still at work would have pulled the bar away from its shown height.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(BarHeight(), BottomMenuPanel::kShownHeight);
}

TEST_F(BottomMenuTest, TopicChoosingLocksOnlyTheRecordButton) {
    int starts = 0;
    menu.StartRecordAction.Subscribe([&] { ++starts; });
    menu.AllowTopicChoosing(false);
    // The refused tap must not raise the event, which the final count of 1 confirms after a
    // second, accepted tap.
    EXPECT_EQ(ui.Tap("BottomMenu/Bar/Record").result, engine::InputResult::NotInteractable);
    EXPECT_TRUE(ui.Tap("BottomMenu/Bar/Store").Ok());
    menu.AllowTopicChoosing(true);
    EXPECT_TRUE(ui.Tap("BottomMenu/Bar/Record").Ok());
    EXPECT_EQ(starts, 1);
}

TEST_F(BottomMenuTest, LabelsFollowTheLanguage) {
    // The menu stays open through both changes, so the label has to update in place, without being
    // reopened.
    for (const char* language : {"ru", "en"}) {
        localization.SetLanguage(language);
        EXPECT_EQ(Find("BottomMenu/Bar/Store/Label").Get<engine::Text>()->GetText(),
                  localization.Localize("Menu.Store"));
    }
}

TEST_F(BottomMenuTest, ClosedMenuIsHiddenFromTouches) {
    menu.ClosePanel();
    EXPECT_FALSE(menu.IsCanvasEnable());
    // Closing gives Hidden, a different result from the Covered and NotInteractable of the tests
    // above.
    EXPECT_EQ(ui.Tap("BottomMenu/Bar/Store").result, engine::InputResult::Hidden);
}

}  // namespace
}  // namespace vc::test
