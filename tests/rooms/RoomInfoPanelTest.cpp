/*
 * Builds a badge from two bare UI objects, an image and a text, and checks how UpdatePanel splits
 * a level between them.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "game/UI/Models/RoomInfoPanel.h"

using namespace vc;

TEST(RoomInfoPanel, TheBadgeShowsTheWholeLevelAndFillsWithTheFraction) {
    engine::UITree ui;
    auto& fill = ui.Root().CreateChild("Progress");
    fill.Add<engine::Image>();
    auto& label = ui.Root().CreateChild("Level");
    label.Add<engine::Text>();
    RoomInfoPanel badge(&fill, &label);
    struct Case {
        float level;
        const char* text;
        float fill;
    };
    // The whole part is cut off, not rounded: 12.999 shows 12 with the ring at 0.999, and 1.0
    // shows 1 with nothing filled.
    for (const Case& c : {Case{1.0f, "1", 0.0f}, Case{2.456f, "2", 0.456f},
                          Case{1.6857f, "1", 0.6857f}, Case{12.999f, "12", 0.999f}}) {
        badge.UpdatePanel(c.level);
        EXPECT_EQ(label.Get<engine::Text>()->GetText(), c.text) << c.level;
        EXPECT_NEAR(fill.Get<engine::Image>()->FillAmount(), c.fill, 1e-4f) << c.level;
    }
}
