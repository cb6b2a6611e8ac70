/*
 * Checks how a UI tree is flattened into draw commands, when a frame needs no drawing, and how
 * window pixels map to the reference canvas. The draw list tests build a small tree, call
 * BuildDrawList and compare either the short text from Describe or single commands, whose sprite
 * names and text runs are looked up through the list. The tracker test feeds it successive lists
 * of one tree, while the viewport test needs no tree at all.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RedrawTracker.h"
#include "engine/ui/ReferenceViewport.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace vc::engine {
namespace {

using testing::AddBox;

// One token per command: the sprite or the first run's text, "rect", "clip(" and ")".
std::string Describe(const DrawList& list) {
    std::string out;
    for (const DrawCommand& cmd : list.Commands()) {
        switch (cmd.type) {
            case DrawCommandType::RoundedRect:
                out += "rect ";
                break;
            case DrawCommandType::Image:
                out += std::string(list.Sprite(cmd)) + " ";
                break;
            case DrawCommandType::Text:
                // Reads run 0 without a check, so a text command must have at least one run to be
                // described.
                out += "'" + list.Runs(cmd)[0].text + "' ";
                break;
            case DrawCommandType::PushClip:
                out += "clip( ";
                break;
            case DrawCommandType::PopClip:
                out += ") ";
                break;
        }
    }
    return out;
}

// Names the sprite after its element, so the output of Describe reads as element names. The name
// is moved from only after AddBox has used it.
UIElement& Sprite(UIElement& parent, std::string name, Rect r) {
    UIElement& e = AddBox(parent, name, r);
    e.Get<Image>()->SetSprite(std::move(name));
    return e;
}

TEST(DrawListTest, BackToFrontAcrossCanvasesAndSiblings) {
    UITree tree;
    UIElement& low = Sprite(tree.Root(), "low", {0, 0, 100, 100});
    Sprite(low, "lowChild", {0, 0, 50, 50});
    // Added before "mid" but with the higher sort order, so it has to come out after it.
    Sprite(tree.Root(), "top", {0, 0, 100, 100}).Add<Canvas>().SetSortOrder(3);
    Sprite(tree.Root(), "mid", {0, 0, 100, 100}).Add<Canvas>().SetSortOrder(1);
    // This element and the next three must give no command: a disabled canvas, an inactive
    // element, one at x = 2000 beyond the 1080 wide canvas, and one with negative width.
    Sprite(tree.Root(), "hidden", {0, 0, 100, 100}).Add<Canvas>().SetEnabled(false);
    Sprite(tree.Root(), "off", {0, 0, 100, 100}).SetActive(false);
    Sprite(tree.Root(), "outside", {2000, 0, 100, 100});
    Sprite(tree.Root(), "inverted", {0, 0, -100, 100});
    DrawList list;
    tree.BuildDrawList(list);
    EXPECT_EQ(Describe(list), "low lowChild mid top ");
}

TEST(DrawListTest, AlphaTintAndScaleAreFoldedIn) {
    UITree tree;
    UIElement& panel = AddBox(tree.Root(), "Panel", {0, 0, 500, 500}, false);
    panel.Add<CanvasGroup>().SetAlpha(0.5f);
    UIElement& inner = AddBox(panel, "Inner", {0, 0, 500, 500}, false);
    // Nested group alphas multiply: 0.5 * 0.5 = 0.25, the factor expected for both the icon and
    // the label.
    inner.Add<CanvasGroup>().SetAlpha(0.5f);
    UIElement& icon = AddBox(inner, "Icon", {100, 100, 100, 50});
    icon.Get<Image>()->SetColor({1, 1, 1, 0.8f});
    // Doubles 100 by 50 to 200 by 100. The expected rect still starts at (100, 100), so only its
    // size grows.
    icon.Transform().SetLocalScale(2.0f);
    UIElement& label = AddBox(inner, "Label", {0, 0, 100, 100}, false);
    // The last two hex digits are the alpha: 80 is 128 of 255, and a quarter of that is about
    // 0.125.
    label.Add<Text>().SetText("<color=#FF000080>x</color>");
    UIElement& button = AddBox(tree.Root(), "Button", {600, 600, 100, 100});
    // The button hangs from the root, outside both groups, so its alpha is that of the disabled
    // tint alone.
    button.Add<Button>().SetInteractable(false);

    DrawList list;
    tree.BuildDrawList(list);
    ASSERT_EQ(list.Size(), 3u);
    const DrawCommand& image = list.Commands()[0];
    EXPECT_FLOAT_EQ(image.color.a, 0.8f * 0.25f);
    EXPECT_EQ(image.rect, (Rect{100, 100, 200, 100}));
    const DrawCommand& text = list.Commands()[1];
    EXPECT_NEAR(list.Runs(text)[0].color.a, 128.0f / 255.0f * 0.25f, 1e-6f);
    const DrawCommand& disabled = list.Commands()[2];
    EXPECT_FLOAT_EQ(disabled.color.a, SelectableColors{}.disabled.a);
}

TEST(DrawListTest, ScrollViewportClipsAndCullsRows) {
    UITree tree;
    UIElement& view =
        UIFactory::ScrollView(tree.Root(), "List", {0.0f, 0.0f}, {540, 960}, {600, 300});
    UIElement* content = view.Get<ScrollRect>()->Content();
    content->Transform().SetSizeDelta({0, 1000});
    for (int i = 0; i < 10; ++i) {
        UIElement& row = Sprite(*content, "row" + std::to_string(i), {0, 0, 600, 100});
        // Anchored and pivoted at the content's top left, with y pointing up, row i starts 100 * i
        // below the top. Rows 0 to 2 fill the 300 high view; row 3 begins exactly at its lower
        // edge and is culled.
        row.Transform().SetAnchors({0, 1}, {0, 1});
        row.Transform().SetPivot({0, 1});
        row.Transform().SetAnchoredPosition({0, -100.0f * i});
    }
    DrawList list;
    tree.BuildDrawList(list);
    EXPECT_EQ(Describe(list), "clip( row0 row1 row2 ) ");
    // The view is centred on (540, 960), so its corner is at 540 - 300 = 240 and 960 - 150 = 810.
    EXPECT_EQ(list.Commands()[0].rect, (Rect{240, 810, 600, 300}));
}

TEST(DrawListTest, TextSpritesByIndexResolveToNames) {
    UITree tree;
    tree.SetSpriteIndexNames({"Hard", "Soft"});
    UIElement& label = AddBox(tree.Root(), "Label", {0, 0, 300, 100}, false);
    // Makes three runs: the plain text and two sprites. Index 1 finds "Soft", while 7 lies past
    // the two names and stays in its run as a number.
    label.Add<Text>().SetText("5 <sprite=1><sprite=7>");
    DrawList list;
    tree.BuildDrawList(list);
    ASSERT_EQ(list.Size(), 1u);
    auto runs = list.Runs(list.Commands()[0]);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "Soft");
    EXPECT_EQ(runs[2].text, "");  // unknown index: left to the renderer
    EXPECT_EQ(runs[2].spriteIndex, 7);
}

TEST(DrawListTest, FocusedFieldDrawsACaret) {
    UITree tree;
    UIFactory::InputField(tree.Root(), "Name", "hint", {0.0f, 0.0f}, {540, 960}, {800, 120});
    DrawList list;
    tree.BuildDrawList(list);
    std::size_t unfocused = list.Size();
    // The tap gives the field the focus, so that the typed text goes to it.
    tree.Tap("Name");
    tree.TextInput("abc");
    tree.BuildDrawList(list);
    // The placeholder is gone, the text and the caret are there.
    EXPECT_EQ(list.Size(), unfocused + 1);
    EXPECT_EQ(list.Commands().back().type, DrawCommandType::RoundedRect);
}

// A steady screen is drawn once; a changed text, window or 3D layer, or an expose, draws again.
TEST(RedrawTrackerTest, DrawsOnlyWhatDiffersFromTheScreen) {
    UITree tree;
    Sprite(tree.Root(), "icon", {0, 0, 100, 100});
    Text& label = AddBox(tree.Root(), "Label", {0, 200, 300, 100}, false).Add<Text>();
    label.SetText("1.25k");
    DrawList list;
    RedrawTracker tracker;
    // Plays one turn of a render loop and tells whether it drew. Drawn is called only after a real
    // draw, so the tracker compares with what is on the screen and not with the last list it was
    // asked about.
    auto frame = [&](int width, std::uint64_t layer) {
        tree.BuildDrawList(list);
        bool draw = tracker.NeedsDraw(list, width, 960, layer);
        if (draw) {
            tracker.Drawn(list, width, 960, layer);
        }
        return draw;
    };
    EXPECT_TRUE(frame(540, 0));
    EXPECT_FALSE(frame(540, 0));
    label.SetText("1.26k");
    EXPECT_TRUE(frame(540, 0));
    EXPECT_FALSE(frame(540, 0));
    EXPECT_TRUE(frame(600, 0));
    EXPECT_TRUE(frame(600, 7));
    EXPECT_FALSE(frame(600, 7));
    // Nothing differs from the previous frame here, so the draw that follows can come only from
    // this call.
    tracker.Invalidate();
    EXPECT_TRUE(frame(600, 7));
}

TEST(ReferenceViewportTest, LetterboxesTheCanvas) {
    struct Case {
        int w, h;
        float scale;
        Rect pixels;
    };
    // In the second case the height limits the scale to 1, and the spare 1080 pixels of width
    // split into bars of 540. In the third the width limits it to 0.5, so the canvas is 960 high
    // with bars of 480.
    const Case cases[] = {
        {1080, 1920, 1.0f, {0, 0, 1080, 1920}},
        {2160, 1920, 1.0f, {540, 0, 1080, 1920}},  // bars left and right
        {540, 1920, 0.5f, {0, 480, 540, 960}},     // bars above and below
    };
    for (const Case& c : cases) {
        ReferenceViewport viewport(c.w, c.h);
        EXPECT_FLOAT_EQ(viewport.Scale(), c.scale);
        EXPECT_EQ(viewport.PixelRect(), c.pixels);
        // Window y grows downwards and reference y upwards, so the top left pixel maps to the full
        // reference height.
        Vector2 topLeft = viewport.WindowToReference({c.pixels.x, c.pixels.y});
        EXPECT_EQ(topLeft, (Vector2{0, kReferenceHeight}));
        Vector2 back = viewport.ReferenceToWindow({270, 480});
        Vector2 again = viewport.WindowToReference(back);
        EXPECT_NEAR(again.x, 270.0f, 1e-3f);
        EXPECT_NEAR(again.y, 480.0f, 1e-3f);
    }
    // x = 100 falls into the left bar, which is 540 pixels wide.
    EXPECT_FALSE(ReferenceViewport(2160, 1920).ContainsPixel({100, 100}));
}

}  // namespace
}  // namespace vc::engine
