// A modal pop-up dims and blocks everything beneath it; only its own buttons can be pressed.
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"

namespace vc::test {
namespace {

constexpr std::string_view kOffer = "ReturnX2PopUp";
constexpr std::string_view kBackdrop = "PopUps/ReturnX2PopUp/Backdrop";

// The welcome-back offer arrives while the video recorded before leaving is waiting on its
// video-end card.
TEST(ModalPopUp, TheWelcomeBackOfferCoversTheVideoEndCard) {
    DriverFixture game(DriverFixture::TutorialDone());
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 10"));
    game.Driver().Restart(3600);
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }, 60));
    ASSERT_FALSE(game.PopUp(kOffer).is_null());

    const auto buttons = game.State()["Buttons"];
    ASSERT_FALSE(buttons.empty());
    for (const auto& button : buttons) {
        EXPECT_EQ(button.get<std::string>().rfind("PopUps/ReturnX2PopUp/", 0), 0u) << button;
    }
    EXPECT_NE(game.Run("tap " + std::string(kCollectButton)), "");  // refused: covered
    EXPECT_TRUE(game.VideoEndOpen());

    // A touch beside the card neither reaches the card beneath nor dismisses the offer.
    engine::UITree& ui = *game.Driver().Services().Context().ui;
    const engine::Vector2 beside{540.0f, 60.0f};  // below the card, over the bottom bar
    ui.PointerDown(beside);
    ui.PointerUp(beside);
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 0.5"));
    EXPECT_FALSE(game.PopUp(kOffer).is_null());
    EXPECT_EQ(game.State()["Panels"],
              nlohmann::json({"MainScreen", "BottomMenu", "VideoEnd", "CurrencyPanel",
                              "EquipmentPointers", "Boosters"}));
    const engine::UIElement* backdrop = ui.Find(kBackdrop);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_GE(backdrop->Get<engine::Image>()->Color().a, 0.8f);
}

}  // namespace
}  // namespace vc::test
