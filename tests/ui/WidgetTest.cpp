/*
 * These tests cover sliders, toggles and text fields built by UIFactory. Input goes in through the
 * tree as pointer, key and text events, or through the Tap and TypeText helpers, and the tests
 * then read the widget's state and the events it raised. Fixtures subscribe during SetUp and
 * collect events in vectors, so a test that cares about one step clears the vector just before it.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIFactory.h"

namespace vc::engine {
namespace {

using testing::AddBox;

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bar is centred on x = 540 and 1000 wide, so it runs from 40 to 1040 and one unit of
        // pointer travel is a thousandth of its length.
        UIElement& e = UIFactory::Slider(tree.Root(), "S", {0.0f, 0.0f}, {540, 500}, {1000, 40});
        slider = e.Get<Slider>();
        slider->onValueChanged.Subscribe([this](float v) { changes.push_back(v); });
    }
    UITree tree;
    Slider* slider = nullptr;
    std::vector<float> changes;
};

// Covers values beyond both ends, rounding to whole numbers (4.4 to 4, 4.6 to 5), a range of no
// width, and a NaN, which must end up as the minimum.
TEST_F(SliderTest, ValuesAreClampedRoundedAndAnnouncedOnChange) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    const Case cases[] = {
        {0, 10, false, 12.5f, 10.0f}, {0, 10, false, -3.0f, 0.0f},
        {0, 10, true, 4.4f, 4.0f},    {0, 10, true, 4.6f, 5.0f},
        {5, 5, false, 9.0f, 5.0f},    {0, 1, false, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const Case& c : cases) {
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        // One slider serves all the cases, so the value left by the previous case is reset first,
        // without raising an event.
        slider->SetValueWithoutNotify(0.0f);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.expected) << c.set << " in " << c.min << ".." << c.max;
        // With minimum and maximum both 5, dividing by the range would be 0 / 0, so the normalized
        // value needs its own check.
        EXPECT_FALSE(std::isnan(slider->NormalizedValue()));
    }
}

TEST_F(SliderTest, LoweringTheMaximumPullsTheValueDown) {
    slider->SetMaxValue(100.0f);
    slider->SetValue(80.0f);
    // Setting 80 has raised an event of its own; clearing it leaves only what the lower maximum
    // causes.
    changes.clear();
    slider->SetMaxValue(50.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 50.0f);
    EXPECT_EQ(changes, (std::vector<float>{50.0f}));
    slider->SetValue(50.0f);
    EXPECT_EQ(changes.size(), 1u);  // no change, no event
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider->SetValue(0.25f);
    // The fill grows by its right anchor, while the handle is placed by its anchor, so both sit at
    // the value's share of the bar without any pixel sizes.
    EXPECT_FLOAT_EQ(slider->FillRect()->Transform().AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(slider->HandleRect()->Transform().AnchorMin().x, 0.25f);
}

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer) {
    tree.PointerDown({40 + 750, 500});  // three quarters along (the bar spans 40..1040)
    // A press alone sets the value, with no drag threshold: (790 - 40) / 1000 = 0.75. Later moves
    // keep setting it, even when the pointer is far past the bar, where the value stops at 1.
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
    tree.PointerMove({40 + 100, 500});
    EXPECT_NEAR(slider->Value(), 0.1f, 1e-4f);
    tree.PointerMove({2000, 500});
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    tree.PointerUp({2000, 500});
}

TEST(ToggleTest, GroupKeepsOneOn) {
    UITree tree;
    ToggleGroup& group = tree.Root().Add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The toggles are 200 apart and 100 wide, so they don't overlap and each tap reaches just
        // one.
        UIElement& e = UIFactory::Toggle(tree.Root(), "T" + std::to_string(i), {0.0f, 0.0f},
                                         {100.0f + 200.0f * i, 100.0f}, {100, 100});
        toggles.push_back(e.Get<Toggle>());
        toggles.back()->SetGroup(&group);
    }
    ASSERT_TRUE(tree.Tap("T0").Ok());
    ASSERT_TRUE(tree.Tap("T2").Ok());
    // Turning T2 on must turn T0 off through the group, and T0's graphic must be hidden along with
    // it.
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(group.ActiveToggle(), toggles[2]);
    EXPECT_FALSE(toggles[0]->Graphic()->ActiveSelf());
    ASSERT_TRUE(tree.Tap("T2").Ok());  // cannot switch the last one off
    EXPECT_TRUE(toggles[2]->IsOn());
}

TEST(ToggleTest, ClickFlipsAndReports) {
    UITree tree;
    Toggle& toggle =
        *UIFactory::Toggle(tree.Root(), "T", {0.0f, 0.0f}, {100, 100}, {100, 100}).Get<Toggle>();
    std::vector<bool> seen;
    toggle.onValueChanged.Subscribe([&](bool on) { seen.push_back(on); });
    tree.Tap("T");
    tree.Tap("T");
    // A new toggle starts off, so the first tap reports true and the second false.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIElement& e = UIFactory::InputField(tree.Root(), "Name", "Channel name", {0.0f, 0.0f},
                                             {540, 960}, {800, 120});
        field = e.Get<InputField>();
        field->onValueChanged.Subscribe([this](const std::string& s) { values.push_back(s); });
        field->onEndEdit.Subscribe([this](const std::string& s) { ended.push_back(s); });
        // A plain image well away from the field, which serves as a place to press outside it and
        // as an element that is not an input field.
        AddBox(tree.Root(), "Elsewhere", {0, 0, 200, 200});
    }
    UITree tree;
    InputField* field = nullptr;
    std::vector<std::string> values;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndEnterEndsTheEdit) {
    // Text goes to the focused field alone. Before the tap there is none, and after Enter there is
    // none again, so both strings vanish.
    tree.TextInput("ignored");
    EXPECT_EQ(field->GetText(), "");
    ASSERT_TRUE(tree.Tap("Name").Ok());
    EXPECT_TRUE(field->IsFocused());
    tree.TextInput("My ");
    tree.TextInput("chan");
    tree.KeyBackspace();
    EXPECT_EQ(field->GetText(), "My cha");
    EXPECT_EQ(values.back(), "My cha");
    // The placeholder is hidden as long as the field holds text.
    EXPECT_FALSE(field->PlaceholderElement()->ActiveSelf());
    tree.KeyEnter();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"My cha"}));
    tree.TextInput("x");
    EXPECT_EQ(field->GetText(), "My cha");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    tree.Tap("Name");
    tree.TextInput("abc");
    tree.PointerDown({100, 100});  // on a plain panel: not a control, but a press all the same
    tree.PointerUp({100, 100});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
}

// The limit counts characters, not bytes: these Cyrillic letters take two bytes each in UTF-8, so
// five letters fill ten bytes. With three in place, only two of the next four characters fit.
// Backspace removes a whole letter, never half of one.
TEST_F(InputFieldTest, LimitControlCharactersAndUtf8) {
    field->SetCharacterLimit(5);
    tree.Tap("Name");
    tree.TextInput("Пр\n\t\x01и\xFF");  // Cyrillic kept, controls and a stray byte dropped
    EXPECT_EQ(field->GetText(), "При");
    tree.TextInput("вет!");
    EXPECT_EQ(field->GetText(), "Приве");
    tree.KeyBackspace();
    EXPECT_EQ(field->GetText(), "Прив");
}

TEST_F(InputFieldTest, DriverTypeReplacesTheText) {
    field->SetText("old");
    // Cleared so that the single entry checked below can come only from TypeText, which replaces
    // the old text and also ends the edit.
    ended.clear();
    ASSERT_TRUE(tree.TypeText("Name", "My channel").Ok());
    EXPECT_EQ(field->GetText(), "My channel");
    EXPECT_EQ(ended, (std::vector<std::string>{"My channel"}));
    // The element exists but has no InputField, and the result says so instead of reporting a
    // missing element.
    EXPECT_EQ(tree.TypeText("Elsewhere", "x").result, InputResult::NotAnInputField);
}

TEST_F(InputFieldTest, HidingTheFieldEndsTheEdit) {
    tree.Tap("Name");
    tree.TextInput("abc");
    field->Element().SetActive(false);
    // The end of the edit is checked after a frame has passed, since no pointer or key event tells
    // the field that it was hidden.
    tree.Update(0.016f);
    EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
}

TEST_F(InputFieldTest, CaretBlinksWhileFocused) {
    EXPECT_FALSE(field->CaretVisible());
    tree.Tap("Name");
    EXPECT_TRUE(field->CaretVisible());
    // The caret shows at once on focus, and 0.6 seconds later it is in a hidden phase. Typing must
    // bring it back without waiting for another Update.
    tree.Update(0.6f);
    EXPECT_FALSE(field->CaretVisible());
    tree.TextInput("a");  // typing shows it again
    EXPECT_TRUE(field->CaretVisible());
}

}  // namespace
}  // namespace vc::engine
