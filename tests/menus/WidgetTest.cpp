/*
 * Exercises five small widgets on bare elements: a progress bar, an endless scroll, a toggle, a
 * checkmark and a moving texture. The tests create the elements, assign them to the widget's
 * fields and, where the widget has an Awake, call it after that. Then they feed it values, touches
 * or frames and read the result from the elements. The progress bar also needs an engine, because
 * its width changes over time.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/UI/Custom/CustomCheckmark.h"
#include "game/UI/Custom/CustomToggle.h"
#include "game/UI/Custom/DynamicProgressBar.h"
#include "game/UI/Custom/ImageUVFill.h"
#include "game/UI/Custom/InfiniteScroll.h"
#include "menus/MenuFixture.h"

namespace vc::test {
namespace {

class WidgetTest : public MenuFixture {
protected:
    engine::UIElement& Box(engine::UIElement& parent, const char* name, engine::Vector2 size) {
        engine::UIElement& e = parent.CreateChild(name);
        e.Transform().SetSizeDelta(size);
        return e;
    }
};

TEST_F(WidgetTest, ProgressBarWidthIsClampedBetweenMinimumAndFullWidth) {
    struct Row {
        float value;
        float width;
    };
    // The width blends from 15 to 400: at 0.5 it is 7.5 + 200 = 207.5. Values outside 0 to 1 take
    // the nearer end. NaN gives the minimum; it needs its own care, as comparisons with NaN are
    // false and an ordinary clamp lets it through. The last row shows that the bar still works
    // after NaN.
    const Row rows[] = {
        {0.5f, 15.0f * 0.5f + 400.0f * 0.5f},
        {1.5f, 400.0f},
        {-2.0f, 15.0f},
        {std::numeric_limits<float>::quiet_NaN(), 15.0f},
        {1.0f, 400.0f},
    };
    engine::UIElement& bar = Box(ui.Root(), "Bar", {400.0f, 30.0f});
    DynamicProgressBar progress;
    progress.SetEngine(&t.Engine());
    progress._rect = &bar;
    // Takes the element's current width as the full width and then shrinks it to the minimum, so
    // the element must have its final size by now.
    progress.Awake();
    EXPECT_FLOAT_EQ(progress.MaxSliderWidth(), 400.0f);
    EXPECT_FLOAT_EQ(bar.Transform().Size().x, 15.0f);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        progress.UpdateSlider(row.value);
        // Lets the change finish before the width is read.
        Seconds(0.6f);
        EXPECT_FLOAT_EQ(bar.Transform().Size().x, row.width);
        EXPECT_FLOAT_EQ(bar.Transform().Size().y, 30.0f);
    }
    progress.Destroy();
}

TEST_F(WidgetTest, ProgressBarReplacesARunningChange) {
    engine::UIElement& bar = Box(ui.Root(), "Bar", {400.0f, 30.0f});
    DynamicProgressBar progress;
    progress.SetEngine(&t.Engine());
    progress._rect = &bar;
    progress.Awake();
    progress.UpdateSlider(1.0f);
    // The growth towards 400 is still under way here. A first change left running would disturb
    // the final width of 15.
    Seconds(0.25f);
    progress.UpdateSlider(0.0f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(bar.Transform().Size().x, 15.0f);
    progress.Destroy();
}

// Eight 200-wide cells: measured 200 apart with a margin of 800; a cell past 900 in the window
// jumps 1600 to the left and the strip's last child becomes its first.
TEST_F(WidgetTest, InfiniteScrollWrapsCellsAndKeepsChildOrderVisual) {
    engine::UIElement& window = Box(ui.Root(), "Window", {1000.0f, 300.0f});
    engine::UIElement& strip = Box(window, "Strip", {1600.0f, 300.0f});
    std::vector<engine::UIElement*> cells;
    for (int i = 0; i < 8; ++i) {
        engine::UIElement& cell = Box(strip, "Cell", {200.0f, 200.0f});
        cell.SetName("Cell" + std::to_string(i));
        // Anchored to the strip's left edge, so a cell's x counts from there.
        cell.Transform().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        cells.push_back(&cell);
    }
    // Strip x = 0 lies at the window's centre.
    strip.Transform().SetPivot({0.0f, 0.5f});
    // Puts the strip's left edge on the window's left edge: the window is 1000 wide, so its edge
    // lies 500 left of centre. A cell's place in the window is then its own x minus 500.
    strip.Transform().SetAnchoredPosition({-500.0f, 0.0f});
    InfiniteScroll scroll;
    scroll._contentTransform = &strip;
    scroll._scrollTransform = &window;
    scroll.Awake();
    scroll.SetItems(cells);
    // The test gave the cells no positions; by now they are laid out 200 apart, so cell 3 is at 3
    // x 200 = 600.
    EXPECT_FLOAT_EQ(cells[3]->Transform().AnchoredPosition().x, 600.0f);
    EXPECT_FLOAT_EQ(cells[3]->Transform().AnchoredPosition().y, -25.0f);

    // The argument is empty in all these calls: the outcome depends on where the strip stands, so
    // the test moves the strip itself.
    scroll.OnScroll({});
    EXPECT_FLOAT_EQ(scroll.RecordOffsetX(), 200.0f);
    EXPECT_FLOAT_EQ(scroll.DisableMarginX(), 800.0f);
    EXPECT_FLOAT_EQ(cells[7]->Transform().AnchoredPosition().x, 1400.0f);  // at 900: stays

    // Two units to the right put cell 7 at 1400 - 498 = 902, just past the limit of 900, and it
    // moves to 1400 - 1600 = -200.
    strip.Transform().SetAnchoredPosition({-498.0f, 0.0f});
    scroll.OnScroll({});
    EXPECT_FLOAT_EQ(cells[7]->Transform().AnchoredPosition().x, -200.0f);
    EXPECT_EQ(strip.Child(0), cells[7]);

    // Back the other way: past -800 the cell returns to the right end and to the last child.
    strip.Transform().SetAnchoredPosition({-603.0f, 0.0f});
    // Cell 7 is now at -200 - 603 = -803, beyond -800, and gets 1600 added. Cell 0, at -603, stays
    // where it is.
    scroll.OnScroll({});
    EXPECT_FLOAT_EQ(cells[7]->Transform().AnchoredPosition().x, 1400.0f);
    EXPECT_FLOAT_EQ(cells[0]->Transform().AnchoredPosition().x, 0.0f);
    EXPECT_EQ(strip.Child(strip.ChildCount() - 1), cells[7]);
}

TEST_F(WidgetTest, InfiniteScrollWithoutCellsDoesNothing) {
    engine::UIElement& window = Box(ui.Root(), "Window", {1000.0f, 300.0f});
    InfiniteScroll scroll;
    scroll._scrollTransform = &window;
    scroll._contentTransform = &Box(window, "Strip", {0.0f, 0.0f});
    scroll.Awake();
    // No SetItems call came before this, so there is nothing to measure or wrap and the margin
    // stays 0.
    scroll.OnScroll({});
    EXPECT_FLOAT_EQ(scroll.DisableMarginX(), 0.0f);
}

TEST_F(WidgetTest, ToggleFlipsOnEachPressAndTellsItsListeners) {
    engine::UIElement& button = Box(ui.Root(), "Toggle", {200.0f, 100.0f});
    button.Add<engine::Image>();
    button.Add<engine::Button>();
    engine::UIElement& on = Box(button, "On", {100.0f, 100.0f});
    CustomToggle toggle;
    toggle._button = &button;
    toggle._graphic = &on;
    toggle.Awake();
    // The toggle starts off, and Awake brings the graphic in line with that.
    EXPECT_FALSE(on.ActiveSelf());

    std::vector<bool> heard;
    toggle.AddListener([&](bool v) { heard.push_back(v); });
    toggle.AddListener({});  // empty entries are skipped
    // Would add an extra false on each press if it were still attached, making `heard` longer than
    // two entries.
    const auto removed = toggle.AddListener([&](bool) { heard.push_back(false); });
    toggle.RemoveListener(removed);
    ASSERT_TRUE(ui.Tap("Toggle").Ok());
    EXPECT_TRUE(on.ActiveSelf());
    ASSERT_TRUE(ui.Tap("Toggle").Ok());
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(on.ActiveSelf());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    toggle.SetState(true);
    EXPECT_TRUE(on.ActiveSelf());
    // The last entry was false, so true here means that SetState notifies listeners just as a
    // press does.
    EXPECT_EQ(heard.back(), true);
    toggle.Destroy();
}

TEST_F(WidgetTest, CheckmarkTicksAndHides) {
    engine::UIElement& mark = Box(ui.Root(), "Mark", {60.0f, 60.0f});
    engine::UIElement& fill = Box(mark, "Fill", {60.0f, 60.0f});
    CustomCheckmark check;
    check._checkmark = &mark;
    check._fillImage = &fill;
    check.Toggle(false);
    EXPECT_FALSE(fill.ActiveSelf());
    check.Toggle(true);
    EXPECT_TRUE(fill.ActiveSelf());
    // Hides the whole mark, while Toggle acts on the fill inside it. ActiveSelf reports an
    // element's own flag, so the fill still reads as active under its hidden parent.
    check.EnableCheckmark(false);
    EXPECT_FALSE(mark.ActiveSelf());
    EXPECT_TRUE(fill.ActiveSelf());
}

TEST_F(WidgetTest, UvFillMovesTheTextureRectangleEveryFrame) {
    engine::UIElement& picture = Box(ui.Root(), "Picture", {100.0f, 100.0f});
    auto& image = picture.Add<engine::Image>();
    image.SetUvRect({0.0f, 0.0f, 2.0f, 3.0f});
    ImageUVFill fill;
    fill._rawImage = &picture;
    fill._offsetScale = {0.25f, -0.5f};
    // Each call adds the offset scale once, whatever time has passed: two calls give 2 x 0.25 =
    // 0.5 and 2 x -0.5 = -1. The rectangle's size is left alone.
    fill.Update();
    fill.Update();
    EXPECT_FLOAT_EQ(image.UvRect().x, 0.5f);
    EXPECT_FLOAT_EQ(image.UvRect().y, -1.0f);
    EXPECT_FLOAT_EQ(image.UvRect().width, 2.0f);
    EXPECT_FLOAT_EQ(image.UvRect().height, 3.0f);
    EXPECT_FLOAT_EQ(fill.Offset().x, 0.5f);
}

}  // namespace
}  // namespace vc::test
