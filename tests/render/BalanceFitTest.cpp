/*
 * Loads the real fonts, translations and two screen layouts, then measures long amounts against
 * the width of the labels that show them. SetUp puts both layouts under one tree root, so labels
 * are found by paths that start with either screen's name. The test goes through each language,
 * label and suffix, and compares the text width at the label's minimum font size with the
 * element's width. Without the fonts it is skipped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/UI/Headers/CurrencyHeader.h"
#include "game/Utils/ShortScale.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/FontLocator.h"

namespace {

using namespace vc;

// The widest short-scale amounts in both languages, measured with the fonts the game draws
// with, fit the main screen's balance chips and income pill at their smallest size.
class BalanceFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::FontPaths paths = platform::FontLocator::Locate();
        if (paths.regular.empty() || paths.bold.empty()) {
            GTEST_SKIP() << "Noto fonts are not installed";
        }
        ASSERT_TRUE(fonts.Load(paths));
        tree.SetTextMeasurer(&fonts);
        ASSERT_TRUE(localization.Load(engine::Localization::DefaultDirectory()));
        for (const char* file : {"currency_panel.json", "main_screen.json"}) {
            ASSERT_TRUE(loader.LoadFile(file, tree.Root()).Ok()) << file;
        }
    }

    // Every amount from 100 000 up to the last suffix, with the widest digits.
    static std::vector<std::string> WidestAmounts(const std::string& point) {
        std::vector<std::string> amounts;
        for (const std::string& suffix : ShortScale::ShortScaleReference()) {
            // One string per suffix, always five digits: 999.99 with a point, or 999,99 with a
            // comma, followed by the suffix.
            amounts.push_back("999" + point + "99" + suffix);
        }
        return amounts;
    }

    // Declared before the tree, which is given a pointer to it, so the fonts outlive the tree at
    // teardown.
    platform::FontLibrary fonts;
    engine::UITree tree;
    engine::UILayoutLoader loader;
    engine::Localization localization;
};

TEST_F(BalanceFitTest, WidestAmountsFitTheirLabels) {
    struct Language {
        const char* code;
        const char* point;
    };
    for (const Language& language : {Language{"en", "."}, Language{"ru", ","}}) {
        localization.SetLanguage(language.code);
        // Looked up after SetLanguage, because the wording around the amount, and so its width,
        // depends on the language.
        std::string income = localization.Localize(CurrencyHeader::kIdleFormatKey);
        for (const char* path :
             {"CurrencyPanel/TopBar/Soft/Count", "CurrencyPanel/TopBar/Hard/Count",
              "CurrencyPanel/TopBar/Subscribers/Count", "MainScreen/IdleSpeedHeader/Idle/Text"}) {
            engine::UIElement* element = tree.Find(path);
            ASSERT_NE(element, nullptr) << path;
            const engine::Text* text = element->Get<engine::Text>();
            ASSERT_NE(text, nullptr) << path;
            // At size zero the text would have no width and the fit check below would pass without
            // proving anything.
            ASSERT_GT(text->MinFontSize(), 0.0f) << path;
            float width = element->Transform().Size().x;
            // True just for the last path, the income label, whose amount is wrapped in the
            // localised format before measuring; the three balances show the bare amount.
            bool perSecond = std::string(path).ends_with("Idle/Text");
            for (const std::string& amount : WidestAmounts(language.point)) {
                std::string shown = perSecond ? engine::Format::Composite(income, amount) : amount;
                EXPECT_LE(fonts.Measure(shown, text->MinFontSize(), text->Bold()), width)
                    << path << " " << language.code << ": " << shown;
            }
        }
    }
}

}  // namespace
