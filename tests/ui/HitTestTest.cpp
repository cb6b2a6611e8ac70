/*
 * Checks from two tables which element is found under a point and what a simulated tap on a path
 * reports. Each case carries a function that builds its elements under the root of a fresh tree,
 * so cases share no state. The hit tests compare the path of the element found; the tap tests
 * compare the result, part of its detail text and the number of clicks that arrived.
 */
#include <functional>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace vc::engine {
namespace {

using testing::AddBox;
using testing::PathOf;

struct HitCase {
    const char* name;
    std::function<void(UIElement& root)> build;
    Vector2 point;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

// Two overlapping panels A (below) and B (above), both covering (100..300, 100..300).
void TwoPanels(UIElement& root) {
    // Both rects are equal, so only the order of creation puts B on top. The cases built on this
    // pair change one thing at a time and look at which panel wins.
    AddBox(root, "A", {100, 100, 200, 200});
    AddBox(root, "B", {100, 100, 200, 200});
}

const HitCase kHitCases[] = {
    {"later sibling is on top", TwoPanels, {150, 150}, "B"},
    {"outside everything", TwoPanels, {50, 50}, "<none>"},
    {"child is above its parent",
     [](UIElement& root) {
         AddBox(AddBox(root, "P", {0, 0, 400, 400}), "C", {10, 10, 50, 50});
     },
     {20, 20},
     "P/C"},
    {"inactive element is skipped",
     [](UIElement& root) {
         TwoPanels(root);
         root.FindChild("B")->SetActive(false);
     },
     {150, 150},
     "A"},
    {"child of inactive parent is skipped",
     [](UIElement& root) {
         AddBox(root, "A", {0, 0, 400, 400});
         UIElement& hidden = AddBox(root, "H", {0, 0, 400, 400}, false);
         // C is active itself and comes after A, so it would be hit if its parent's state were
         // ignored.
         AddBox(hidden, "C", {0, 0, 400, 400});
         hidden.SetActive(false);
     },
     {150, 150},
     "A"},
    {"image that is not a raycast target lets touches through",
     [](UIElement& root) {
         TwoPanels(root);
         root.FindChild("B")->Get<Image>()->SetRaycastTarget(false);
     },
     {150, 150},
     "A"},
    {"higher canvas sort order wins over sibling order",
     [](UIElement& root) {
         TwoPanels(root);
         // Order 5 beats order 1 even though B is the later sibling.
         root.FindChild("A")->Add<Canvas>().SetSortOrder(5);
         root.FindChild("B")->Add<Canvas>().SetSortOrder(1);
     },
     {150, 150},
     "A"},
    {"disabled canvas hides its subtree",
     [](UIElement& root) {
         TwoPanels(root);
         root.FindChild("B")->Add<Canvas>().SetEnabled(false);
     },
     {150, 150},
     "A"},
    {"nested canvas with override sorting rises above a higher layer",
     [](UIElement& root) {
         UIElement& low = AddBox(root, "Low", {0, 0, 400, 400});
         low.Add<Canvas>().SetSortOrder(0);
         UIElement& high = AddBox(root, "High", {0, 0, 400, 400});
         high.Add<Canvas>().SetSortOrder(10);
         Canvas& nested = AddBox(low, "Popup", {100, 100, 100, 100}).Add<Canvas>();
         // With the override, Popup is sorted on its own: 20 beats High's 10, although its parent
         // Low is at 0.
         nested.SetOverrideSorting(true);
         nested.SetSortOrder(20);
     },
     {150, 150},
     "Low/Popup"},
    {"nested canvas without override stays in its parent's layer",
     [](UIElement& root) {
         UIElement& low = AddBox(root, "Low", {0, 0, 400, 400});
         low.Add<Canvas>().SetSortOrder(0);
         AddBox(root, "High", {0, 0, 400, 400}).Add<Canvas>().SetSortOrder(10);
         // Without the override the 20 has no effect. Inner counts as part of Low's layer 0, so
         // High wins with 10.
         AddBox(low, "Inner", {100, 100, 100, 100}).Add<Canvas>().SetSortOrder(20);
     },
     {150, 150},
     "High"},
    {"group that does not block raycasts lets touches through",
     [](UIElement& root) {
         TwoPanels(root);
         root.FindChild("B")->Add<CanvasGroup>().SetBlocksRaycasts(false);
     },
     {150, 150},
     "A"},
    {"non-interactable group still blocks",
     [](UIElement& root) {
         TwoPanels(root);
         // The flag decides whether B reacts, not whether it is found, so the touch doesn't fall
         // through to A.
         root.FindChild("B")->Add<CanvasGroup>().SetInteractable(false);
     },
     {150, 150},
     "B"},
    {"mask clips its children",
     [](UIElement& root) {
         AddBox(root, "Back", {0, 0, 1000, 1000});
         UIElement& mask = AddBox(root, "Mask", {100, 100, 100, 100}, false);
         mask.Add<RectMask>();
         // A child's rect is relative to its parent, so Row spans x from 100 to 600 while the mask
         // ends at 200. At x = 400 Row is cut off and Back is hit.
         AddBox(mask, "Row", {0, 0, 500, 50});
     },
     {400, 120},
     "Back"},
    {"inside the mask the child is hit",
     [](UIElement& root) {
         UIElement& mask = AddBox(root, "Mask", {100, 100, 100, 100}, false);
         mask.Add<RectMask>();
         AddBox(mask, "Row", {0, 0, 500, 50});
     },
     {150, 120},
     "Mask/Row"},
    {"rotated element is hit in its own frame",
     [](UIElement& root) {
         UIElement& bar = root.CreateChild("Bar");
         bar.Transform().Place({0.0f, 0.0f}, {500, 500}, {400, 40});
         // Turned by 90 degrees, the 400 by 40 bar stands 400 high, so it reaches a point 180
         // above its position. Unrotated it is only 40 high and would miss.
         bar.Transform().SetRotation(90.0f);
         bar.Add<Image>();
     },
     {500, 680},
     "Bar"},
};

class HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTest, FindsTheTopElement) {
    UITree tree;
    GetParam().build(tree.Root());
    EXPECT_EQ(PathOf(tree.HitTest(GetParam().point)), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, HitTest, ::testing::ValuesIn(kHitCases));

// The detail is text that the outcome must contain; an empty one means that it isn't checked.
struct TapCase {
    const char* name;
    std::function<void(UIElement& root)> build;
    InputResult expected;
    const char* detail;
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

UIElement& MakeButton(UIElement& root) {
    UIElement& b = AddBox(root, "Button", {100, 100, 200, 100});
    b.Add<Button>();
    return b;
}

const TapCase kTapCases[] = {
    {"plain button", [](UIElement& root) { MakeButton(root); }, InputResult::Ok, ""},
    {"covered by a later sibling",
     [](UIElement& root) {
         MakeButton(root);
         // Covers the whole 1080 by 1920 canvas as a later sibling, so it takes the tap and is
         // named in the detail.
         AddBox(root, "Overlay", {0, 0, 1080, 1920});
     },
     InputResult::Covered, "Overlay"},
    {"not interactable",
     [](UIElement& root) { MakeButton(root).Get<Button>()->SetInteractable(false); },
     InputResult::NotInteractable, "Button"},
    {"group above is not interactable",
     [](UIElement& root) { MakeButton(root).Add<CanvasGroup>().SetInteractable(false); },
     InputResult::NotInteractable, "Button"},
    {"inactive", [](UIElement& root) { MakeButton(root).SetActive(false); }, InputResult::Inactive,
     "Button"},
    {"under a disabled canvas",
     [](UIElement& root) { MakeButton(root).Add<Canvas>().SetEnabled(false); }, InputResult::Hidden,
     ""},
    {"zero size",
     [](UIElement& root) {
         // Without an area there is no point at which the button could be hit, and the tap counts
         // as missed.
         MakeButton(root).Transform().SetSizeDelta({0, 0});
     },
     InputResult::Missed, ""},
    {"nothing reacts",
     [](UIElement& root) {
         // Has the name that the tap looks for but no Button component, so the element is found
         // and nothing responds.
         AddBox(root, "Button", {0, 0, 50, 50});
     },
     InputResult::NoReceiver, ""},
};

class Tap : public ::testing::TestWithParam<TapCase> {};

TEST_P(Tap, ReportsWhyATapDidNotHappen) {
    UITree tree;
    GetParam().build(tree.Root());
    int clicks = 0;
    // The case "nothing reacts" has no Button component to subscribe to, so its counter stays at
    // 0.
    if (UIElement* b = tree.Find("Button"); b != nullptr && b->Get<Button>() != nullptr) {
        b->Get<Button>()->onClick.Subscribe([&] { ++clicks; });
    }
    InputOutcome outcome = tree.Tap("Button");
    EXPECT_EQ(outcome.result, GetParam().expected) << GetParam().name << ": " << outcome.detail;
    if (*GetParam().detail != '\0') {
        EXPECT_NE(outcome.detail.find(GetParam().detail), std::string::npos) << outcome.detail;
    }
    // The result and the callbacks must agree: one click for Ok, none for any other result.
    EXPECT_EQ(clicks, outcome.Ok() ? 1 : 0) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Tap, ::testing::ValuesIn(kTapCases));

TEST(TapPath, UnknownPathIsNotFound) {
    UITree tree;
    EXPECT_EQ(tree.Tap("Main/Nope").result, InputResult::NotFound);
}

TEST(TapPath, TappingALabelInsideAButtonClicksTheButton) {
    UITree tree;
    UIElement& b = MakeButton(tree.Root());
    // The label has no Button of its own, so the click has to reach the one on its parent.
    AddBox(b, "Label", {0, 0, 200, 100}, false);
    int clicks = 0;
    b.Get<Button>()->onClick.Subscribe([&] { ++clicks; });
    EXPECT_TRUE(tree.Tap("Button/Label").Ok());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace vc::engine
