/*
 * Checks how JSON layouts become UI elements: plain elements, templates, localised labels, and
 * what is reported when the input is wrong. Load builds a string beneath the tree's root, and the
 * tests then look at the returned result and find the new elements by path. A small theme set up
 * in the constructor supplies the values written with "@". The tests for broken input also capture
 * the log, since the result only counts errors and the wording goes there.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Theme.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "engine/ui/layout/UILayoutLoader.h"

namespace vc::engine {
namespace {

class UILayoutLoaderTest : public ::testing::Test {
protected:
    UILayoutLoaderTest() {
        // One entry per section, and the field decides which section is searched: "@title" as a
        // font size gives 60, "@pill" as a corner radius 999 and "@m" as a spacing 24.
        theme.LoadFromString(R"({ "palette": { "accent": "#FF0000" }, "typeScale": { "title": 60 },
                                  "radii": { "pill": 999 }, "spacing": { "m": 24 } })");
        loader.SetTheme(&theme);
    }
    UILayoutResult Load(const std::string& json) {
        // The name stands in for a file path and opens the messages about this layout.
        return loader.LoadString(json, tree.Root(), "test.json");
    }

    UITree tree;
    Theme theme;
    // Holds a pointer to the theme, so it is declared after it and destroyed first.
    UILayoutLoader loader;
};

TEST_F(UILayoutLoaderTest, BuildsElementsWithTransformsComponentsAndChildren) {
    UILayoutResult r = Load(R"({ "root": {
      "name": "Panel", "active": false,
      "rect": { "anchor": [0.5, 0], "pivot": [0.5, 0.5], "position": [10, 95], "size": [400, 200],
                "scale": 0.5, "rotation": 90 },
      "components": {
        "Canvas": { "sortOrder": 7, "enabled": false },
        "Image": { "color": "@accent", "cornerRadius": "@pill", "sprite": "card" },
        "HorizontalLayoutGroup": { "spacing": "@m", "padding": [1, 2, 3, 4] } },
      "children": [
        { "name": "Track", "components": { "Slider": { "maxValue": 10, "value": 4, "fill": "Fill" } },
          "children": [ { "name": "Fill", "components": { "Image": {} } } ] },
        { "name": "Title", "components": { "Text": { "text": "Hi", "fontSize": "@title" } } } ] } })");
    EXPECT_TRUE(r.Ok());
    UIElement* panel = tree.Find("Panel");
    ASSERT_EQ(r.Root(), panel);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(panel->Transform().AnchoredPosition(), (Vector2{10, 95}));
    EXPECT_EQ(panel->Transform().SizeDelta(), (Vector2{400, 200}));
    EXPECT_FLOAT_EQ(panel->Transform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(panel->Transform().Rotation(), 90.0f);
    EXPECT_EQ(panel->Get<Canvas>()->SortOrder(), 7);
    EXPECT_FALSE(panel->Get<Canvas>()->Enabled());
    EXPECT_EQ(panel->Get<Image>()->Color(), Color::Red());
    EXPECT_FLOAT_EQ(panel->Get<Image>()->CornerRadius(), 999.0f);
    EXPECT_FLOAT_EQ(panel->Get<HorizontalLayoutGroup>()->Spacing(), 24.0f);
    // Padding is given as four numbers with the bottom last, hence 4 from [1, 2, 3, 4].
    EXPECT_FLOAT_EQ(panel->Get<HorizontalLayoutGroup>()->Padding().bottom, 4.0f);
    Slider* slider = tree.Find("Panel/Track")->Get<Slider>();
    EXPECT_FLOAT_EQ(slider->Value(), 4.0f);
    // The slider names its fill by a path below itself. That child is only listed after the
    // components, so the link can be made only once the children exist.
    EXPECT_EQ(slider->FillRect(), tree.Find("Panel/Track/Fill"));
    EXPECT_FLOAT_EQ(tree.Find("Panel/Title")->Get<Text>()->FontSize(), 60.0f);
}

TEST_F(UILayoutLoaderTest, TemplatesTakeParametersOverridesAndNestedTemplates) {
    // Pill's params are defaults that a user of the template may replace. "$x" alone yields the
    // number itself, while "$label" inside a longer string is filled in, so "Go" becomes "[Go]".
    UILayoutResult r = Load(R"({
      "templates": {
        "Pill": { "params": { "x": 0, "label": "?" },
                  "rect": { "position": ["$x", 0] },
                  "components": { "Image": { "color": "@accent" }, "Button": {} },
                  "children": [ { "name": "Label", "components": { "Text": { "text": "[$label]" } } } ] },
        "AdPill": { "template": "Pill", "params": { "label": "ad" },
                    "children": [ { "name": "Icon", "components": { "Image": {} } } ] } },
      "elements": [
        { "name": "A", "template": "Pill", "params": { "x": 30, "label": "Go" } },
        { "name": "B", "template": "AdPill", "params": { "x": -30 },
          "override": { "Label": { "components": { "Text": { "bold": true } } } },
          "components": { "Image": { "color": "#00FF00" } } } ] })");
    EXPECT_TRUE(r.Ok()) << r.errors;
    // "elements" gives one root per entry, unlike the single "root" form.
    ASSERT_EQ(r.roots.size(), 2u);
    EXPECT_FLOAT_EQ(tree.Find("A")->Transform().AnchoredPosition().x, 30.0f);
    EXPECT_EQ(tree.Find("A/Label")->Get<Text>()->GetText(), "[Go]");
    // AdPill sets only the label, so B's x of -30 has to pass through it to reach Pill.
    EXPECT_FLOAT_EQ(tree.Find("B")->Transform().AnchoredPosition().x, -30.0f);
    EXPECT_EQ(tree.Find("B/Label")->Get<Text>()->GetText(), "[ad]");
    // An override adds to the named child and does not replace it: the label turns bold and still
    // reads "[ad]".
    EXPECT_TRUE(tree.Find("B/Label")->Get<Text>()->Bold());
    // Icon comes from AdPill, next to the Label inherited from Pill.
    EXPECT_NE(tree.Find("B/Icon"), nullptr);
    // B's own component entry changes the colour it names, and the Button from Pill remains.
    EXPECT_EQ(tree.Find("B")->Get<Image>()->Color(), (Color{0, 1, 0, 1}));
    EXPECT_NE(tree.Find("B")->Get<Button>(), nullptr);
}

TEST_F(UILayoutLoaderTest, LabelsAreLocalisedAndFollowTheLanguage) {
    Localization localization;
    ASSERT_TRUE(localization.Load(Localization::DefaultDirectory()));
    localization.SetLanguage("en");
    loader.SetLocalization(&localization);
    UILayoutResult r =
        Load(R"({ "root": { "name": "L", "components": { "Text": { "key": "Common.Ok" } } } })");
    // A text given by "key" is remembered in the result, which is how Relocalize finds it later.
    ASSERT_EQ(r.labels.size(), 1u);
    EXPECT_EQ(tree.Find("L")->Get<Text>()->GetText(), localization.Localize("Common.Ok"));
    localization.SetLanguage("ru");
    // The result does the updating here, so it has to be kept for as long as the labels should
    // follow the language.
    r.Relocalize(localization);
    EXPECT_EQ(tree.Find("L")->Get<Text>()->GetText(), localization.Localize("Common.Ok"));
}

// Each broken layout logs one message naming the file, the element and the field, and the rest
// of the layout is still built.
TEST_F(UILayoutLoaderTest, ErrorsNameFileElementAndFieldAndLoadingGoesOn) {
    struct Row {
        const char* element;
        const char* message;
    };
    // Each element has exactly one fault. Messages are matched as parts of the logged text, so a
    // row may leave out the file name or the end of a long list. The element without a name is
    // reported by its position, as Element0.
    const Row rows[] = {
        {R"({ "name": "E", "rect": { "size": [1] } })",
         "test.json: Root/E: rect.size: expected [x, y]"},
        {R"({ "name": "E", "rect": { "sise": [1, 2] } })", "Root/E: rect.sise: unknown field"},
        {R"({ "name": "E", "components": { "Image": { "color": "@nope" } } })",
         "Root/E: components.Image.color: the theme has no colour \"nope\""},
        {R"({ "name": "E", "components": { "Image": { "color": "red" } } })",
         "Root/E: components.Image.color: expected \"#RRGGBB\""},
        {R"({ "name": "E", "components": { "Text": { "alignment": "Middle" } } })",
         "Root/E: components.Text.alignment: expected one of UpperLeft"},
        {R"({ "name": "E", "components": { "Blink": {} } })",
         "Root/E: components.Blink: unknown component"},
        {R"({ "name": "E", "components": { "Slider": { "fill": "Nowhere" } } })",
         "Root/E: components.Slider.fill: no element \"Nowhere\" below it"},
        {R"({ "name": "E", "template": "Nope" })", "Root/E: template: no template \"Nope\""},
        {R"({ "rect": {} })", "Root/Element0: name: missing or not a string"},
        {R"({ "name": "E", "colour": 1 })", "Root/E: colour: unknown field"},
        {R"({ "name": "E", "active": "yes" })", "Root/E: active: expected true or false"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.element);
        LogCapture log;
        // The broken element comes first and a sound sibling second, so finding After proves that
        // loading went on past the error.
        UILayoutResult r = Load(std::string(R"({ "root": { "name": "Root", "children": [ )") +
                                row.element + R"(, { "name": "After" } ] } })");
        // One error exactly: a fault must be neither missed nor counted twice.
        EXPECT_EQ(r.errors, 1) << ::testing::PrintToString(log.Messages());
        EXPECT_TRUE(log.Contains(row.message)) << ::testing::PrintToString(log.Messages());
        EXPECT_NE(tree.Find("Root/After"), nullptr);
        // Empties the tree, or the next row could find the After of this one.
        tree.Root().DestroyChildren();
    }
}

TEST_F(UILayoutLoaderTest, AShadowWithABadFieldIsRefused) {
    // The first shadow has a value of the wrong type, the second a field that does not exist.
    for (const char* shadow : {R"({ "blur": "soft" })", R"({ "colour": "#000000" })"}) {
        SCOPED_TRACE(shadow);
        LogCapture log;
        UILayoutResult r = Load(std::string(R"({ "root": { "name": "Card", "components": {
            "Image": { "shadow": )") +
                                shadow + " } } } }");
        EXPECT_EQ(r.errors, 1) << ::testing::PrintToString(log.Messages());
        ASSERT_NE(tree.Find("Card"), nullptr);
        // A single bad field switches off the whole shadow, while the card and its image are still
        // built.
        EXPECT_FALSE(tree.Find("Card")->Get<Image>()->Shadow().enabled);
        tree.Root().DestroyChildren();
    }
}

TEST_F(UILayoutLoaderTest, UnreadableInputBuildsNothingAndSaysWhy) {
    struct Row {
        const char* json;
        const char* message;
    };
    // "[1, 2]" is valid JSON but not an object, so it gets the same message as broken text. The
    // last two rows are objects that hold no usable element.
    const Row rows[] = {
        {"{ not json", "test.json: not a valid JSON object"},
        {"[1, 2]", "test.json: not a valid JSON object"},
        {R"({ "elements": 3 })", "expected \"root\" (an element) or \"elements\" (a list)"},
        {R"({ "root": 3 })", "an element must be an object"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        LogCapture log;
        UILayoutResult r = Load(row.json);
        EXPECT_EQ(r.Root(), nullptr);
        EXPECT_FALSE(r.Ok());
        EXPECT_TRUE(log.Contains(row.message)) << ::testing::PrintToString(log.Messages());
    }
    // Declared after the loop, when the captures made inside it are gone.
    LogCapture log;
    // A missing file gives an empty result like bad JSON does, and the message names the path that
    // was asked for.
    EXPECT_EQ(loader.LoadFile("/nonexistent/layout.json", tree.Root()).Root(), nullptr);
    EXPECT_TRUE(log.Contains("/nonexistent/layout.json: cannot read the file"));
}

TEST_F(UILayoutLoaderTest, SelfReferringTemplatesStop) {
    LogCapture log;
    // Loop is built from itself, so expanding it would never end without a depth limit. The loader
    // gives up with a message and X still exists.
    UILayoutResult r = Load(R"({ "templates": { "Loop": { "template": "Loop" } },
                                 "root": { "name": "X", "template": "Loop" } })");
    EXPECT_NE(tree.Find("X"), nullptr);
    EXPECT_TRUE(log.Contains("templates nest too deeply"));
}

}  // namespace
}  // namespace vc::engine
