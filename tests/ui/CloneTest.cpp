/*
 * Clones UI subtrees and checks what the copy owns, what it shares and what it leaves behind.
 * References to elements inside the cloned subtree must point at the matching elements of the
 * copy, while references to things outside it stay shared. Event subscribers are not carried over.
 * Cloning into the source's own subtree has to end, and cloning the root is refused with a null
 * result.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace vc::engine {
namespace {

// A row template: a button, a progress bar and a check box, placed under a list.
class CloneTest : public ::testing::Test {
protected:
    void SetUp() override {
        list = &tree.Root().CreateChild("List");
        list->Transform().Stretch();
        list->Add<VerticalLayoutGroup>().SetSpacing(10);
        row = &testing::AddBox(*list, "Row", {0, 0, 1000, 200});
        UIFactory::Button(*row, "Collect", "Take", {1, 0.5f}, {-100, 0}, {150, 100});
        UIFactory::Slider(*row, "Progress", {0, 0.5f}, {300, 0}, {400, 40})
            .Get<Slider>()
            ->SetValue(0.3f);
        UIFactory::Toggle(*row, "Done", {0, 0.5f}, {60, 0}, {80, 80});
        // Counts clicks on the template only, so a test can tell whether a click on a copy also
        // reaches this subscriber.
        row->FindChild("Collect")->Get<Button>()->onClick.Subscribe([this] { ++templateClicks; });
    }
    UITree tree;
    UIElement* list = nullptr;
    UIElement* row = nullptr;
    int templateClicks = 0;
};

TEST_F(CloneTest, CopiesStructureSettingsAndInnerReferences) {
    UIElement* copy = row->Clone(*list);
    ASSERT_NE(copy, nullptr);
    // The copy goes in after the template, as the second child of the list.
    EXPECT_EQ(copy->SiblingIndex(), 1u);
    // The new name gives the copy a path of its own for the tap further down.
    copy->SetName("Row2");
    UIElement* progress = copy->FindChild("Progress");
    ASSERT_NE(progress, nullptr);
    Slider* slider = progress->Get<Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
    // If the pointer were copied as it is, the new slider would resize the template's fill.
    EXPECT_EQ(slider->FillRect(), copy->Find("Progress/FillArea/Fill"));
    EXPECT_EQ(copy->Find("Collect/Label")->Get<Text>()->GetText(), "Take");
    Toggle* done = copy->FindChild("Done")->Get<Toggle>();
    EXPECT_EQ(done->Graphic(), copy->Find("Done/Checkmark"));

    tree.RunLayout();
    // The layout stacks from the top: one row of 200 plus the spacing of 10 lies above the copy.
    EXPECT_FLOAT_EQ(copy->Transform().WorldRect().YMax(), 1920.0f - 210.0f);

    // Subscribers stay with the template.
    int copyClicks = 0;
    copy->Find("Collect")->Get<Button>()->onClick.Subscribe([&] { ++copyClicks; });
    ASSERT_TRUE(tree.Tap("List/Row2/Collect").Ok());
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(templateClicks, 0);
}

TEST_F(CloneTest, OuterReferencesAreSharedAndSelfCloningEnds) {
    ToggleGroup& group = list->Add<ToggleGroup>();
    row->Find("Done")->Get<Toggle>()->SetGroup(&group);
    UIElement* copy = row->Clone(*row);  // into its own subtree
    ASSERT_NE(copy, nullptr);
    // The three original children plus the copy.
    EXPECT_EQ(row->ChildCount(), 4u);
    // The copy has only the three children that were there before, not a copy of itself.
    EXPECT_EQ(copy->ChildCount(), 3u);
    EXPECT_EQ(copy->Find("Done")->Get<Toggle>()->Group(), &group);
    // The copied toggle is also registered with the shared group, so the group knows both.
    EXPECT_EQ(group.Toggles().size(), 2u);
    EXPECT_EQ(tree.Root().Clone(*list), nullptr);
}

TEST(CloneScroll, ScrollViewKeepsItsContent) {
    UITree tree;
    UIElement& view = UIFactory::ScrollView(tree.Root(), "View", {0.5f, 0.5f}, {0, 0}, {600, 400});
    UIElement* copy = view.Clone(tree.Root());
    ASSERT_NE(copy, nullptr);
    // The scroll view must move its own content, not that of the source view.
    EXPECT_EQ(copy->Get<ScrollRect>()->Content(), copy->FindChild("Content"));
}

}  // namespace
}  // namespace vc::engine
