/*
 * Builds small UI trees, changes them through transforms, parents, sibling order or layout groups,
 * and compares the resulting rectangles with numbers worked out by hand. The transform tests read
 * world rectangles straight after a setter, without a layout pass. Tests with layout groups must
 * call RunLayout between a change and the read, because that pass places and sizes the children.
 * Rectangles have their origin at the bottom left with y upwards, so the top of a box is its YMax.
 */
#include <functional>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace vc::engine {
namespace {

using testing::AddBox;

// The tolerance absorbs float rounding from scaling and rotation. EXPECT lets the remaining checks
// run after a failure, and `what` then tells which case each message belongs to.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// The boxes pile up under one panel, which is harmless: the panel has no layout group, so a
// sibling can't move another box.
TEST(RectTransformTest, AnchorsPivotScaleAndRotation) {
    UITree tree;
    UIElement& panel = AddBox(tree.Root(), "Panel", {100, 200, 800, 600}, false);

    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        float scale, rotation;
        Rect expected;
    };
    // The size is the anchor span plus sizeDelta, and the pivot is the point of the box that lands
    // on the anchor plus position. For the top-right case the anchor is (900, 800), the offset
    // makes it (890, 790), and taking off the full size gives (790, 740). For the margins case the
    // span 800 x 600 shrinks to 760 x 580 around the centre (500, 500), so the corner is (120,
    // 210).
    const Case cases[] = {
        {"centred box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         1,
         0,
         {450, 475, 100, 50}},
        {"top-right corner, pivot top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 50},
         1,
         0,
         {790, 740, 100, 50}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -20},
         1,
         0,
         {120, 210, 760, 580}},
        {"stretched across the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 100},
         1,
         0,
         {100, 700, 800, 100}},
        {"scaled about the pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 100},
         2,
         0,
         {100, 200, 200, 200}},
        {"turned a quarter about the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 20},
         1,
         90,
         {490, 400, 20, 200}},
    };
    for (const Case& c : cases) {
        UIElement& e = panel.CreateChild(c.name);
        RectTransform& t = e.Transform();
        t.SetAnchors(c.anchorMin, c.anchorMax);
        t.SetPivot(c.pivot);
        t.SetAnchoredPosition(c.position);
        t.SetSizeDelta(c.sizeDelta);
        t.SetLocalScale(c.scale);
        t.SetRotation(c.rotation);
        // A turned element reports its upright bounding box: 200 x 20 turned by 90 degrees about
        // (500, 500) covers 20 x 200 from (490, 400).
        ExpectRect(t.WorldRect(), c.expected, c.name);
    }
}

TEST(RectTransformTest, ParentChangesReachCachedChildren) {
    UITree tree;
    UIElement& panel = AddBox(tree.Root(), "Panel", {0, 0, 400, 400}, false);
    UIElement& child = panel.CreateChild("Child");
    child.Transform().Stretch(10, 10, 10, 10);
    // This first read matters: a child that kept its rectangle from here without noticing the
    // parent's change would fail the second check. There the expected corner is 100 + 10 and 50 +
    // 10, and each side is 200 less two margins of 10.
    ExpectRect(child.Transform().WorldRect(), {10, 10, 380, 380}, "before");
    panel.Transform().SetAnchoredPosition({100, 50});
    panel.Transform().SetSizeDelta({200, 200});
    ExpectRect(child.Transform().WorldRect(), {110, 60, 180, 180}, "after");
}

TEST(RectTransformTest, WorldPositionRoundTripsAndReparentingCanKeepIt) {
    UITree tree;
    UIElement& a = AddBox(tree.Root(), "A", {100, 100, 400, 400}, false);
    UIElement& b = AddBox(tree.Root(), "B", {600, 900, 300, 300}, false);
    // The turn makes the new parent's space differ from the old one by more than an offset, so
    // keeping the world position needs a full conversion into the parent's axes.
    b.Transform().SetRotation(30.0f);
    UIElement& icon = AddBox(a, "Icon", {0, 0, 50, 50}, false);
    icon.Transform().SetWorldPosition({333, 444});
    EXPECT_NEAR(icon.Transform().WorldPosition().x, 333.0f, 1e-3f);
    EXPECT_NEAR(icon.Transform().WorldPosition().y, 444.0f, 1e-3f);
    // An ASSERT, because the last check dereferences b's first child, which exists only if this
    // move succeeded.
    ASSERT_TRUE(icon.SetParent(b, true));
    EXPECT_NEAR(icon.Transform().WorldPosition().x, 333.0f, 1e-3f);
    EXPECT_NEAR(icon.Transform().WorldPosition().y, 444.0f, 1e-3f);
    // An element can't become its own parent, nor a child of its own descendant: the icon now sits
    // under b, so the second call would close a loop.
    EXPECT_FALSE(a.SetParent(a));
    EXPECT_FALSE(b.SetParent(*b.Child(0)));
}

TEST(PathTest, FindAndPathAgree) {
    UITree tree;
    UIElement& main = tree.Root().CreateChild("Main");
    UIElement& panel = main.CreateChild("CurrencyPanel");
    UIElement& soft = panel.CreateChild("SoftButton");
    panel.CreateChild("SoftButton");  // a duplicate name: the first one wins
    // The root contributes nothing to a path, so paths start at its children. The root's own path
    // is empty, yet looking up an empty path finds nothing.
    EXPECT_EQ(soft.Path(), "Main/CurrencyPanel/SoftButton");
    EXPECT_EQ(tree.Find("Main/CurrencyPanel/SoftButton"), &soft);
    EXPECT_EQ(tree.Find("Main/CurrencyPanel"), &panel);
    EXPECT_EQ(tree.Find("Main/Nope/SoftButton"), nullptr);
    EXPECT_EQ(tree.Find(""), nullptr);
    // Find on an element resolves the path from that element, not from the root.
    EXPECT_EQ(main.Find("CurrencyPanel/SoftButton"), &soft);
    EXPECT_EQ(tree.Root().Path(), "");
}

TEST(PathTest, SiblingOrderMoves) {
    UITree tree;
    for (const char* n : {"A", "B", "C", "D"}) {
        tree.Root().CreateChild(n);
    }
    auto order = [&] {
        std::string s;
        for (const auto& c : tree.Root().Children()) {
            s += c->Name();
        }
        return s;
    };
    tree.Find("D")->SetAsFirstSibling();
    EXPECT_EQ(order(), "DABC");
    tree.Find("D")->SetAsLastSibling();
    EXPECT_EQ(order(), "ABCD");
    // The index is the final position, counted with the moved element taken out: removing A leaves
    // BCD, and inserting at 2 gives BCAD. Inserting before the old index 2 would give BACD
    // instead.
    tree.Find("A")->SetSiblingIndex(2);
    EXPECT_EQ(order(), "BCAD");
    EXPECT_EQ(tree.Find("A")->SiblingIndex(), 2u);
}

TEST(PathTest, DestroyedElementsLeaveNoDanglingReferences) {
    UITree tree;
    UIElement& a = tree.Root().CreateChild("A");
    // The reference watches a child while its parent is destroyed, so the check covers the whole
    // subtree. It must turn false at once, with no Update in between.
    ElementRef ref(&a.CreateChild("Child"));
    EXPECT_TRUE(ref);
    a.Destroy();
    EXPECT_FALSE(ref);
    EXPECT_EQ(tree.Find("A"), nullptr);
}

// Rows of a horizontal strip inside a 600 x 200 box at the origin.
class RowLayout : public ::testing::Test {
protected:
    void SetUp() override {
        strip = &AddBox(tree.Root(), "Strip", {0, 0, 600, 200}, false);
        group = &strip->Add<HorizontalLayoutGroup>();
        // The first two values pad the width and the last two the height.
        group->SetPadding({20, 20, 10, 10});
        group->SetSpacing(10);
        for (int i = 0; i < 3; ++i) {
            cells.push_back(&AddBox(*strip, "C" + std::to_string(i), {0, 0, 100, 50}));
        }
    }
    // Runs the layout before reading, so a test can change the group and call this directly. Later
    // reads of other coordinates in the same test rely on this pass too.
    std::vector<float> Xs() {
        tree.RunLayout();
        std::vector<float> xs;
        for (UIElement* c : cells) {
            xs.push_back(c->Transform().WorldRect().x);
        }
        return xs;
    }
    // Owns what the pointers below refer to. Each test gets a fresh fixture, so group settings
    // don't carry over.
    UITree tree;
    UIElement* strip = nullptr;
    HorizontalLayoutGroup* group = nullptr;
    std::vector<UIElement*> cells;
};

TEST_F(RowLayout, PlacesChildrenWithPaddingSpacingAndAlignment) {
    // Each cell starts 100 of width plus 10 of spacing after the previous one, from the left
    // padding of 20.
    EXPECT_EQ(Xs(), (std::vector<float>{20, 130, 240}));
    EXPECT_FLOAT_EQ(cells[0]->Transform().WorldRect().YMax(), 190.0f);  // top padding
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    // Content 320 wide in 560 of room: 120 spare on each side.
    EXPECT_EQ(Xs(), (std::vector<float>{140, 250, 360}));
    // Height left after padding is 180, so a cell of 50 has 65 spare below it, on top of the
    // bottom padding of 10.
    EXPECT_FLOAT_EQ(cells[0]->Transform().WorldRect().y, 75.0f);
    group->SetReverseArrangement(true);
    // Reversal swaps which cell takes which slot; the slots stay where they were.
    EXPECT_EQ(Xs(), (std::vector<float>{360, 250, 140}));
}

TEST_F(RowLayout, InactiveChildrenTakeNoRoom) {
    cells[1]->SetActive(false);
    std::vector<float> xs = Xs();
    // The result still has three entries, as hidden cells are read too. The last cell moves into
    // the slot at 130 that the hidden one held.
    EXPECT_FLOAT_EQ(xs[2], 130.0f);
}

TEST_F(RowLayout, ControlledAndExpandedChildrenShareTheWidth) {
    group->SetChildControlSize(true, true);
    group->SetChildForceExpand(true, true);
    // Padding and two gaps leave 600 - 40 - 20 = 540, or 180 a cell, so the starts are 190 apart.
    // The height is 200 less 20 of padding, also 180.
    EXPECT_EQ(Xs(), (std::vector<float>{20, 210, 400}));
    for (UIElement* c : cells) {
        EXPECT_FLOAT_EQ(c->Transform().Size().x, 180.0f);
        EXPECT_FLOAT_EQ(c->Transform().Size().y, 180.0f);
    }
}

TEST_F(RowLayout, ControlledWidthUsesTheTextsPreferredWidth) {
    cells[0]->Add<Text>().SetText("abcd");  // 4 x 0.55 x 36 = 79.2
    group->SetChildControlSize(true, false);
    tree.RunLayout();
    EXPECT_NEAR(cells[0]->Transform().Size().x, 79.2f, 1e-3f);
    // The neighbour must use the new width within the same pass: 20 + 79.2 + 10 = 109.2.
    EXPECT_NEAR(cells[1]->Transform().WorldRect().x, 20 + 79.2f + 10, 1e-3f);
}

TEST(ColumnLayout, FitsTheContentAndFollowsSiblingMoves) {
    UITree tree;
    UIElement& list = tree.Root().CreateChild("List");
    // Anchors and pivot sit on the top edge, so when fitting changes the height the list grows
    // downwards and its top stays at 1920.
    list.Transform().SetAnchors({0, 1}, {1, 1});
    list.Transform().SetPivot({0.5f, 1});
    list.Transform().SetSizeDelta({0, 0});
    auto& column = list.Add<VerticalLayoutGroup>();
    column.SetSpacing(20);
    column.SetPadding({0, 0, 30, 30});
    column.SetFitToContent(false, true);
    for (int i = 0; i < 4; ++i) {
        AddBox(list, "R" + std::to_string(i), {0, 0, 1080, 100});
    }
    tree.RunLayout();
    // The fitted height is 520: 60 of padding, 400 of rows and 60 of gaps.
    EXPECT_FLOAT_EQ(list.Transform().Size().y, 30 + 4 * 100 + 3 * 20 + 30);
    EXPECT_FLOAT_EQ(tree.Find("List/R0")->Transform().WorldRect().YMax(), 1920 - 30);
    tree.Find("List/R3")->SetAsFirstSibling();
    tree.RunLayout();
    EXPECT_FLOAT_EQ(tree.Find("List/R3")->Transform().WorldRect().YMax(), 1920 - 30);
    EXPECT_FALSE(tree.LayoutDirty());
}

// Layout work follows what changed: a lone element's move, a pulse or a spin arranges nothing; a
// row's change arranges that row and the column fitting it, not the unrelated column.
TEST(LayoutDirtiness, ArrangesOnlyTheGroupsAChangeAffects) {
    UITree tree;
    // The explicit return type is needed: plain deduction would drop the reference and try to
    // return the element by value. Each column holds four groups, one for itself and one for each
    // row.
    auto column = [&](const char* name, float x) -> UIElement& {
        UIElement& list = AddBox(tree.Root(), name, {x, 0, 500, 0}, false);
        list.Add<VerticalLayoutGroup>().SetFitToContent(false, true);
        for (int i = 0; i < 3; ++i) {
            UIElement& row = AddBox(list, "R" + std::to_string(i), {0, 0, 500, 100}, false);
            row.Add<HorizontalLayoutGroup>().SetFitToContent(true, true);
            AddBox(row, "Cell", {0, 0, 80, 100}, false);
        }
        return list;
    };
    UIElement& left = column("Left", 0);
    column("Right", 540);
    UIElement& marker = AddBox(tree.Root(), "Marker", {900, 900, 40, 40});
    // Settles the work caused by building the tree, so that each case below counts only its own
    // change.
    tree.RunLayout();
    // Kept to show later that changes in the left column didn't move the right one.
    float rightBottom = tree.Find("Right/R2")->Transform().WorldRect().y;

    struct Case {
        const char* name;
        std::function<void()> change;
        std::size_t arranged;
    };
    // The cases run in order and their effects add up: R1 is still 150 tall when R0 hides, and the
    // sums after the loop depend on that.
    const Case cases[] = {
        {"marker moves",
         [&] {
             marker.Transform().SetAnchoredPosition({910, 905});
         },
         0},
        {"marker pulses and spins",
         [&] {
             marker.Transform().SetLocalScale({1.2f, 1.2f, 1.0f});
             marker.Transform().SetRotation(15.0f);
         },
         0},
        {"a cell grows: its row, then the column",
         [&] {
             tree.Find("Left/R1/Cell")->Transform().SetSizeDelta({80, 150});
         },
         2},
        {"a row hides: its column", [&] { tree.Find("Left/R0")->SetActive(false); }, 1},
    };
    for (const Case& c : cases) {
        c.change();
        tree.RunLayout();
        EXPECT_EQ(tree.LastArrangeCount(), c.arranged) << c.name;
        EXPECT_FALSE(tree.LayoutDirty()) << c.name;
    }
    // The work saved changes no result.
    EXPECT_FLOAT_EQ(tree.Find("Left/R1")->Transform().Size().y, 150);
    // With R0 hidden only R1 and R2 count. Showing it again below adds its 100 back, giving 350.
    EXPECT_FLOAT_EQ(left.Transform().Size().y, 150 + 100);
    EXPECT_FLOAT_EQ(tree.Find("Right/R2")->Transform().WorldRect().y, rightBottom);
    tree.Find("Left/R0")->SetActive(true);
    tree.RunLayout();
    EXPECT_FLOAT_EQ(left.Transform().Size().y, 100 + 150 + 100);
}

}  // namespace
}  // namespace vc::engine
