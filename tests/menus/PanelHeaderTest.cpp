/*
 * Checks the base panel and base header on small element trees built by hand, without a layout
 * file. A panel switches its canvas and raises opened and closed events; a header changes its
 * canvas group's alpha and whether it takes touches. The constructor wires both to their elements
 * and counts events and presses in three counters that the tests read.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/UI/Headers/BaseUIHeader.h"
#include "game/UI/Panels/BaseUIPanel.h"
#include "menus/MenuFixture.h"

namespace vc::test {
namespace {

// Adds nothing, so the tests see the base panel's own behaviour.
class ProbePanel final : public BaseUIPanel {};

class PanelHeaderTest : public MenuFixture {
protected:
    PanelHeaderTest() {
        engine::UIElement& surface = ui.Root().CreateChild("Panel");
        surface.Transform().Stretch();
        // Starts disabled, so the canvas state seen after OpenPanel is the panel's doing.
        surface.Add<engine::Canvas>().SetEnabled(false);
        panel._selfCanvas = &surface;
        panel.PanelOpenedAction.Subscribe([this] { ++opened; });
        panel.PanelClosedAction.Subscribe([this] { ++closed; });

        engine::UIElement& strip = ui.Root().CreateChild("Header");
        strip.Transform().Place({0.5f, 1.0f}, {0.0f, -200.0f}, {1000.0f, 160.0f});
        strip.Add<engine::CanvasGroup>();
        engine::UIElement& button = strip.CreateChild("Button");
        button.Transform().Stretch();
        button.Add<engine::Image>();
        button.Add<engine::Button>().onClick.Subscribe([this] { ++pressed; });
        header._canvasGroup = &strip;
    }

    ProbePanel panel;
    BaseUIHeader header;
    int opened = 0;
    int closed = 0;
    int pressed = 0;
};

TEST_F(PanelHeaderTest, OpeningAndClosingRaiseTheirEventsEveryTime) {
    EXPECT_FALSE(panel.IsCanvasEnable());
    panel.OpenPanel();
    // Opening an open panel raises the event again, and closing behaves likewise, so listeners
    // must cope with repeats.
    panel.OpenPanel();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(panel.IsCanvasEnable());
    panel.ClosePanel();
    panel.ClosePanel();
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(panel.IsCanvasEnable());
}

TEST_F(PanelHeaderTest, PanelWithoutSurfaceStillRaisesItsEvents) {
    // Has no _selfCanvas. Opening and closing must still notify, while the canvas reads as
    // disabled.
    ProbePanel bare;
    int events = 0;
    bare.PanelOpenedAction.Subscribe([&] { ++events; });
    bare.PanelClosedAction.Subscribe([&] { ++events; });
    bare.OpenPanel();
    bare.ClosePanel();
    EXPECT_EQ(events, 2);
    EXPECT_FALSE(bare.IsCanvasEnable());
    EXPECT_EQ(bare.PanelType(), UIPanelEnum::Default);
}

TEST_F(PanelHeaderTest, ClosedHeaderKeepsItsPlaceButIsInvisibleAndInert) {
    engine::UIElement& strip = *ui.Find("Header");
    // A copy taken before closing, to compare with the rectangle afterwards.
    const engine::Rect placed = strip.Transform().WorldRect();
    header.CloseHeader();
    auto* group = strip.Get<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->Alpha(), BaseUIHeader::Alpha0);
    // NotInteractable rather than Hidden: the strip stays active in the hierarchy, and it is the
    // header's state that turns the touch away.
    EXPECT_EQ(ui.Tap("Header/Button").result, engine::InputResult::NotInteractable);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(strip.ActiveInHierarchy());
    EXPECT_EQ(strip.Transform().WorldRect().Min(), placed.Min());
    EXPECT_EQ(strip.Transform().WorldRect().Size(), placed.Size());

    header.OpenHeader();
    EXPECT_FLOAT_EQ(group->Alpha(), BaseUIHeader::Alpha1);
    EXPECT_TRUE(ui.Tap("Header/Button").Ok());
    // Still 1 in total, so the tap on the closed header left nothing behind.
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace vc::test
