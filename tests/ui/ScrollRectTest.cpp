/*
 * Drives a scroll view with simulated pointer input and fixed time steps, then checks where its
 * content ends up. Flick feeds moves and updates in turn, and RunUntilRest keeps updating until
 * inertia and spring have settled. Position is read from the content's own transform, where a
 * larger y means further down the list. Movement over time needs Update calls, while presses,
 * wheel input and direct positioning are checked at once.
 */
#include "UiFixture.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"

namespace vc::engine {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kEdge = 1e-3f;  // positions at an edge are good to float precision

// 2000 units of content in an 800-tall viewport: at rest the content's y lies in 0..1200.
class ScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIElement& view =
            UIFactory::ScrollView(tree.Root(), "List", {0.0f, 0.0f}, {540, 960}, {600, 800});
        scroll = view.Get<ScrollRect>();
        content = scroll->Content();
        // The range of 1200 is this height less the viewport's 800. The Update after it lets the
        // view run once with the new size before a test starts.
        content->Transform().SetSizeDelta({0.0f, 2000.0f});
        tree.Update(kDt);
    }

    float Y() const { return content->Transform().AnchoredPosition().y; }

    // A flick upwards: `distance` over `frames` frames, one Update per frame.
    void Flick(float distance, int frames) {
        Vector2 p{540, 900};
        tree.PointerDown(p);
        for (int i = 1; i <= frames; ++i) {
            // The last step lands on the full distance, so the release happens where the pointer
            // already is and adds no travel.
            tree.PointerMove(p + Vector2{0, distance * static_cast<float>(i) / frames});
            tree.Update(kDt);
        }
        tree.PointerUp(p + Vector2{0, distance});
    }

    int RunUntilRest(int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            tree.Update(kDt);
            // Zero velocity alone isn't enough, since content could stand still for a moment
            // beyond an edge. Returns the frame index, which may be 0, or -1 on timeout.
            if (scroll->Velocity() == Vector2{} && Y() >= -kEdge && Y() <= 1200.0f + kEdge) {
                return i;
            }
        }
        return -1;
    }

    UITree tree;
    ScrollRect* scroll = nullptr;
    UIElement* content = nullptr;
};

TEST_F(ScrollTest, InertiaCarriesOnAndComesToRest) {
    Flick(300.0f, 10);
    float released = Y();
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    ASSERT_GE(RunUntilRest(), 0);
    EXPECT_GT(Y(), released + 50.0f);
    float rest = Y();
    tree.Update(kDt);
    // Exact equality on purpose: once at rest, another frame mustn't creep even by a rounding
    // error.
    EXPECT_EQ(Y(), rest);
}

TEST_F(ScrollTest, ElasticOverscrollSpringsBackExactlyToTheEdge) {
    Flick(-300.0f, 10);  // pulls the top of the list down past the edge
    EXPECT_LT(Y(), 0.0f);
    EXPECT_GT(Y(), -300.0f);  // rubber band: it gives way less than the pointer moved
    ASSERT_GE(RunUntilRest(), 0);
    EXPECT_NEAR(Y(), 0.0f, kEdge);
    float rest = Y();
    tree.Update(kDt);
    EXPECT_EQ(Y(), rest);
}

TEST_F(ScrollTest, AFastFlickStopsAtTheFarEnd) {
    // The drag is longer than the whole range of 1200, so the view must settle at the end.
    Flick(3000.0f, 6);
    ASSERT_GE(RunUntilRest(), 0);
    EXPECT_NEAR(Y(), 1200.0f, kEdge);
}

TEST_F(ScrollTest, ClampedMovementNeverLeavesTheBounds) {
    scroll->SetMovementType(ScrollMovement::Clamped);
    Flick(-300.0f, 10);
    EXPECT_NEAR(Y(), 0.0f, kEdge);
    Flick(5000.0f, 5);
    for (int i = 0; i < 200; ++i) {
        tree.Update(kDt);
        // Checked on each frame, because an overshoot that sprang back would go unseen in a final
        // check.
        ASSERT_LE(Y(), 1200.0f + kEdge);
    }
}

TEST_F(ScrollTest, APressStopsTheGlide) {
    Flick(600.0f, 5);
    tree.Update(kDt);
    tree.PointerDown({540, 900});
    // No Update runs after the press, so the press itself must clear the velocity.
    EXPECT_EQ(scroll->Velocity(), Vector2{});
    tree.PointerUp({540, 900});
}

TEST_F(ScrollTest, NormalizedPositionMapsTheEnds) {
    // The normalized value runs against y: 0 is the bottom of the content and 1 the top, so 0.25
    // stands for y = 900.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(Y(), 1200.0f, kEdge);  // bottom of the content in view
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(Y(), 0.0f, kEdge);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-5f);
}

TEST_F(ScrollTest, ValueChangedReportsMovesOncePerFrameWhoeverMadeThem) {
    std::vector<Vector2> seen;
    scroll->onValueChanged.Subscribe([&](Vector2 p) { seen.push_back(p); });
    content->Transform().SetAnchoredPosition({0, 100});
    content->Transform().SetAnchoredPosition({0, 200});
    tree.Update(kDt);
    tree.Update(kDt);
    // Two moves within a frame give one report with the last position, and the second, unchanged
    // frame gives none. The value is the content's position in units, not a normalized one.
    EXPECT_EQ(seen, (std::vector<Vector2>{{0, 200}}));
}

// A view at rest wakes up when its content shrinks or its viewport grows under it.
TEST_F(ScrollTest, ARestingViewFollowsContentAndViewportChanges) {
    struct Case {
        const char* what;
        Vector2 contentSize;
        Vector2 viewSize;
        float restY;
    };
    // The new far ends are 1000 - 800 = 200 and 2000 - 1600 = 400.
    for (const Case& c : {Case{"content shrinks", {0, 1000}, {600, 800}, 200.0f},
                          Case{"viewport grows", {0, 2000}, {600, 1600}, 400.0f}}) {
        SCOPED_TRACE(c.what);
        // Both cases share one fixture, so the sizes are put back before scrolling to the bottom.
        content->Transform().SetSizeDelta({0.0f, 2000.0f});
        scroll->Viewport()->Transform().SetSizeDelta({600, 800});
        scroll->SetVerticalNormalizedPosition(0.0f);
        ASSERT_GE(RunUntilRest(), 0);
        // Extra idle frames, so the change meets a view that has been at rest for a while.
        for (int i = 0; i < 10; ++i) {
            tree.Update(kDt);
        }
        ASSERT_NEAR(Y(), 1200.0f, kEdge);
        content->Transform().SetSizeDelta(c.contentSize);
        scroll->Viewport()->Transform().SetSizeDelta(c.viewSize);
        // RunUntilRest wouldn't do here: its limit is fixed at 1200, so the old position would
        // already count as rest.
        for (int i = 0; i < 600; ++i) {
            tree.Update(kDt);
        }
        EXPECT_NEAR(Y(), c.restY, kEdge);
    }
}

TEST_F(ScrollTest, DisabledScrollRectDoesNotScroll) {
    scroll->SetEnabled(false);
    tree.Drag("List", 0, 300);
    EXPECT_EQ(Y(), 0.0f);
}

TEST_F(ScrollTest, WheelScrollsWithinBounds) {
    tree.PointerScroll({540, 960}, {0, 5000});
    // The limit applies within the call itself, as no Update follows.
    EXPECT_NEAR(Y(), 1200.0f, kEdge);
}

}  // namespace
}  // namespace vc::engine
