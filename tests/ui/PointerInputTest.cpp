/*
 * These tests send raw pointer events, or the tree's Tap and Drag helpers, and check who receives
 * them. A press followed by a release in place is a click; movement beyond the tree's drag
 * threshold turns it into a drag, which scrolls a list and cancels the click. Other tests fix the
 * order of pointer events and what happens when a button's listeners change, or destroy the
 * button, during a press.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"

namespace vc::engine {
namespace {

using testing::AddBox;

// A vertical list in a 400-tall viewport with a button on its first row.
class ClickOrDrag : public ::testing::Test {
protected:
    // The content is far taller than the viewport, so there is room to scroll. The row's centre is
    // read last, when the content has its final height and the list is still unscrolled; presses
    // made there land on the button.
    void SetUp() override {
        UIElement& view =
            UIFactory::ScrollView(tree.Root(), "List", {0.0f, 0.0f}, {540, 960}, {600, 400});
        scroll = view.Get<ScrollRect>();
        content = scroll->Content();
        content->Transform().SetSizeDelta({0.0f, 2000.0f});
        UIElement& row =
            UIFactory::Button(*content, "Row", "Go", {0.5f, 1.0f}, {0, -50}, {600, 100});
        row.Get<Button>()->onClick.Subscribe([this] { ++clicks; });
        centre = row.Transform().WorldCenter();
    }

    UITree tree;
    ScrollRect* scroll = nullptr;
    UIElement* content = nullptr;
    Vector2 centre;
    int clicks = 0;
};

TEST_F(ClickOrDrag, PressAndReleaseClicks) {
    tree.PointerDown(centre);
    tree.PointerUp(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickOrDrag, SmallWobbleStillClicks) {
    tree.PointerDown(centre);
    // Two units short of the threshold the gesture is still a press: the list must not move at
    // all, and the release still counts as a click.
    tree.PointerMove(centre + Vector2{0, tree.DragThreshold() - 2});
    tree.PointerUp(centre + Vector2{0, tree.DragThreshold() - 2});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(content->Transform().AnchoredPosition(), Vector2(0, 0));
}

TEST_F(ClickOrDrag, DragScrollsInsteadOfClicking) {
    tree.PointerDown(centre);
    tree.PointerMove(centre + Vector2{0, 40});
    tree.PointerMove(centre + Vector2{0, 140});
    tree.PointerUp(centre + Vector2{0, 140});
    EXPECT_EQ(clicks, 0);
    // The content follows the pointer from the press point.
    EXPECT_FLOAT_EQ(content->Transform().AnchoredPosition().y, 140.0f);
}

TEST_F(ClickOrDrag, ReleasingElsewhereDoesNotClick) {
    UIElement& other = AddBox(tree.Root(), "Other", {0, 0, 100, 100});
    // The release point gets a button of its own, so the pointer comes up over a different control
    // and not over empty space.
    other.Add<Button>();
    tree.PointerDown(centre);
    tree.PointerUp({50, 50});  // far away: a drag, and not on the row
    EXPECT_EQ(clicks, 0);
}

TEST_F(ClickOrDrag, DriverDragMovesTheList) {
    ASSERT_TRUE(tree.Drag("List", 0, 300).Ok());
    EXPECT_FLOAT_EQ(content->Transform().AnchoredPosition().y, 300.0f);
    EXPECT_EQ(clicks, 0);
}

// A press works with the listeners present when it began. Removing a later one does not silence it
// for this press, and one added meanwhile waits for the next.
TEST(ButtonPress, ListenersRunInOrderEvenWhenAnEarlierOneRemovesALaterOne) {
    UITree tree;
    UIElement& e = AddBox(tree.Root(), "B", {0, 0, 100, 100});
    Button& button = e.Add<Button>();
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference, and filled in by the
    // second Subscribe. The first listener reads it only when the button is pressed.
    SubscriptionToken second = 0;
    button.onClick.Subscribe([&] {
        calls.push_back("close");
        button.onClick.Unsubscribe(second);
        button.onClick.Subscribe([&] { calls.push_back("added during the press"); });
    });
    second = button.onClick.Subscribe([&] { calls.push_back("callback"); });
    ASSERT_TRUE(tree.Tap("B").Ok());
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "callback"}));
    calls.clear();
    ASSERT_TRUE(tree.Tap("B").Ok());
    // On the second press the first listener removes a token that is already gone, which must do
    // no harm, and adds one more listener, which again has to wait. Only the one added earlier is
    // heard.
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "added during the press"}));
}

TEST(ButtonPress, AHandlerMayDestroyItsButton) {
    UITree tree;
    UIElement& e = AddBox(tree.Root(), "B", {0, 0, 100, 100});
    int after = 0;
    // The element goes away while its own button is still calling listeners. The remaining
    // listener must run all the same, and the element must be gone from the tree once Tap returns.
    // Nothing may use the reference to it after that.
    e.Add<Button>().onClick.Subscribe([&] { e.Destroy(); });
    e.Get<Button>()->onClick.Subscribe([&] { ++after; });
    EXPECT_TRUE(tree.Tap("B").Ok());
    EXPECT_EQ(after, 1);
    EXPECT_EQ(tree.Find("B"), nullptr);
}

TEST(ButtonPress, PressedStateShowsWhileHeld) {
    UITree tree;
    Button& button = AddBox(tree.Root(), "B", {0, 0, 100, 100}).Add<Button>();
    tree.PointerDown({50, 50});
    EXPECT_EQ(button.State(), SelectableState::Pressed);
    // The check after the release only rules out Pressed, leaving open which other state the
    // button takes with the pointer still over it.
    tree.PointerUp({50, 50});
    EXPECT_NE(button.State(), SelectableState::Pressed);
    button.SetInteractable(false);
    EXPECT_EQ(button.State(), SelectableState::Disabled);
}

TEST(PointerEventsTest, ReportsPressDragAndRelease) {
    UITree tree;
    PointerEvents& events = AddBox(tree.Root(), "Wheel", {0, 0, 600, 600}).Add<PointerEvents>();
    std::vector<std::string> log;
    events.onInitializePotentialDrag.Subscribe(
        [&](const PointerEventData&) { log.push_back("init"); });
    events.onPointerDown.Subscribe([&](const PointerEventData&) { log.push_back("down"); });
    events.onBeginDrag.Subscribe([&](const PointerEventData&) { log.push_back("begin"); });
    // Adds up the deltas of all drag events. The total of 100 shows that the first move, which
    // also begins the drag, reports its own 50 units.
    Vector2 moved;
    events.onDrag.Subscribe([&](const PointerEventData& d) {
        log.push_back("drag");
        moved += d.delta;
    });
    events.onEndDrag.Subscribe([&](const PointerEventData&) { log.push_back("end"); });
    events.onPointerUp.Subscribe([&](const PointerEventData&) { log.push_back("up"); });
    events.onPointerClick.Subscribe([&](const PointerEventData&) { log.push_back("click"); });

    tree.PointerDown({100, 100});
    tree.PointerMove({150, 100});
    tree.PointerMove({200, 100});
    tree.PointerUp({200, 100});
    EXPECT_EQ(log,
              (std::vector<std::string>{"init", "down", "begin", "drag", "drag", "up", "end"}));
    EXPECT_EQ(moved, Vector2(100, 0));

    log.clear();
    tree.PointerDown({100, 100});
    tree.PointerUp({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"init", "down", "up", "click"}));
}

}  // namespace
}  // namespace vc::engine
