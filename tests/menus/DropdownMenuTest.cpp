/*
 * Checks how the drop-down menu unfolds, folds, survives a tap in mid-fold and disappears during
 * recording. The tests tap the arrow, let the movement run with Seconds, then read heights,
 * rotation and active flags from the elements the panel itself refers to. Awake has to run before
 * the first tap, and Destroy runs while the inherited scene still exists.
 */
#include <vector>

#include "engine/ui/Button.h"
#include "game/Managers/GameManager.h"
#include "game/UI/Panels/DropdownMenuPanel.h"
#include "menus/MenuFixture.h"

namespace vc::test {
namespace {

class DropdownMenuTest : public MenuFixture {
protected:
    DropdownMenuTest() { menu.Awake(); }
    ~DropdownMenuTest() override { menu.Destroy(); }

    float Height(const engine::ElementRef& e) { return e->Transform().AnchoredPosition().y; }
    void TapArrow() { EXPECT_TRUE(ui.Tap("DropdownMenu/Arrow").Ok()); }
    bool Shown() { return Find("DropdownMenu").ActiveSelf(); }

    // The scene's own, wired to each other by the scene.
    GameManager& game = *scene.Get<GameManager>();
    // Bound before the constructor body runs, which is why Awake can be called there. The scene
    // must contain the panel, as the result is dereferenced unchecked.
    DropdownMenuPanel& menu = *scene.Get<DropdownMenuPanel>();
};

TEST_F(DropdownMenuTest, UnfoldsStepByStepAndFoldsBack) {
    ASSERT_EQ(menu._dropdownItems.size(), 4u);
    // Read before the first tap, as every later item height is relative to it: item 3 comes to
    // rest 300 below.
    const float folded = Height(menu._baseDropdownItemTransform);
    TapArrow();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(menu.IsOpen());
    Seconds(1.1f);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(menu._dropdownItems[i]->ActiveSelf()) << i;
        EXPECT_FLOAT_EQ(Height(menu._dropdownItems[i]), folded - 100.0f * static_cast<float>(i));
    }
    EXPECT_NEAR(Height(menu._dropdownButtonTransform), -233.33f, 0.01f);
    EXPECT_FLOAT_EQ(menu._dropdownButtonTransform->Transform().Rotation(), -180.0f);

    TapArrow();
    EXPECT_FALSE(menu.IsOpen());
    Seconds(0.5f);
    EXPECT_TRUE(menu._dropdownItems[3]->ActiveSelf());  // hidden only when its move ends
    // 1.1 s in total since the second tap, enough for the fold to end.
    Seconds(0.6f);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(Height(menu._dropdownItems[i]), folded);
        // Folded items all share one height, and only item 0 stays active.
        EXPECT_EQ(menu._dropdownItems[i]->ActiveSelf(), i == 0) << i;
    }
    EXPECT_FLOAT_EQ(Height(menu._dropdownButtonTransform), folded * 0.5f);
    EXPECT_FLOAT_EQ(menu._dropdownButtonTransform->Transform().Rotation(), 0.0f);
}

TEST_F(DropdownMenuTest, UnfoldingDuringAFoldKeepsEveryItem) {
    TapArrow();
    Seconds(1.1f);
    TapArrow();
    // Stops in mid-fold, while item 3 is still waiting to be hidden. If that pending step outlived
    // the next tap, it would hide an item of the unfolded menu.
    Seconds(0.5f);
    TapArrow();
    Seconds(1.1f);
    for (const engine::ElementRef& item : menu._dropdownItems) {
        EXPECT_TRUE(item->ActiveSelf());
    }
}

TEST_F(DropdownMenuTest, AbsentWhileRecordingAndBackWithItsState) {
    struct Row {
        engine::Action<> GameManager::*event;
        bool shown;
    };
    const Row rows[] = {
        {&GameManager::StartRecordAction, false},
        {&GameManager::PauseRecordAction, true},
        {&GameManager::ContinueRecordAction, false},
        {&GameManager::FinishRecordAction, true},
    };
    TapArrow();
    Seconds(1.1f);
    // Visibility is read straight after each event, with no time passing, so the menu must switch
    // at once.
    for (const Row& row : rows) {
        (game.*row.event).Invoke();
        EXPECT_EQ(Shown(), row.shown);
    }
    EXPECT_TRUE(menu.IsOpen());
    // The same arrow height as after a full unfold, so being hidden twice has not reset the menu.
    EXPECT_NEAR(Height(menu._dropdownButtonTransform), -233.33f, 0.01f);
}

}  // namespace
}  // namespace vc::test
