/*
 * Raises the parts of the player's image through the panel's buttons and checks what each purchase
 * costs and when it leads to the wheel. The first test takes Hair to level 5, spins, collects the
 * item and restarts to see that the level was saved. The second shows that an upgrade the player
 * cannot afford changes neither the level nor the balance.
 */
#include <gtest/gtest.h>

#include "e2e/DriverFixture.h"
#include "game/Controllers/ImageController.h"
#include "game/Managers/DataManager.h"
#include "game/UI/Spin/SpinController.h"
#include "game/Wardrobe/WardrobeManager.h"

using namespace vc;

namespace {

constexpr const char* kHair = "ImagePanel/Card/Cards/Hair";

TEST(ImageSpin, EveryFifthLevelSpinsTheWheelForAnItemOfThatPart) {
    test::DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    game.Run("advance 1");
    auto& data = game.Get<DataManager>();
    // Enough for the unlock and the four upgrades that follow, so no tap is refused for lack of
    // money.
    data.AddCurrecy(1e7, CurrencyEnum::Soft);
    ASSERT_NO_FATAL_FAILURE(game.Tap("MainScreen/LeftButtons/Image"));
    ASSERT_TRUE(game.HasPanel("Image"));

    ASSERT_NO_FATAL_FAILURE(game.Tap(std::string(kHair) + "/Soft"));  // unlock, level 1
    auto& image = game.Get<ImageController>();
    ASSERT_TRUE(image.Find(ImageEnum::Hair)->IsOpen());
    // Balance and price are both read before the tap, because the upgrade changes them.
    double before = data.SoftCurrency();
    double price = image.Find(ImageEnum::Hair)->UpgradeSoftCost();
    ASSERT_NO_FATAL_FAILURE(game.Tap(std::string(kHair) + "/Soft"));  // level 2
    EXPECT_DOUBLE_EQ(data.SoftCurrency(), before - price);
    for (int level = 3; level <= 4; ++level) {
        ASSERT_NO_FATAL_FAILURE(game.Tap(std::string(kHair) + "/Soft"));
    }
    // Levels 2 to 4 must pass without the wheel, so its appearance below belongs to level 5.
    EXPECT_FALSE(game.HasPanel("Spin"));
    ASSERT_NO_FATAL_FAILURE(game.Tap(std::string(kHair) + "/Soft"));  // level 5
    EXPECT_EQ(image.Find(ImageEnum::Hair)->Level(), 5);
    ASSERT_TRUE(game.HasPanel("Spin"));

    auto& spin = game.Get<SpinController>();
    for (const auto& cell : spin.Items()) {
        EXPECT_EQ(cell->WardrobeCatergoryEnum(), WardrobeCatergoryEnum::Hair);
    }
    ASSERT_NO_FATAL_FAILURE(game.Tap("Spin/Card/StartSpin"));
    // Both conditions are needed: before the wheel starts it is not rolling either, and a rolled
    // item alone does not show that it has stopped.
    ASSERT_TRUE(
        game.AdvanceUntil([&] { return spin.RolledItem() != nullptr && !spin.IsRolling(); }, 10));
    // Read while the wheel is still open, as Collect closes it. Ownership is noted now too, since
    // afterwards the item is owned either way.
    auto won = spin.RolledItem()->WardrobeItemIndex();
    bool wasOwned = game.Get<WardrobeManager>().IsOwned(WardrobeCatergoryEnum::Hair, won);
    ASSERT_NO_FATAL_FAILURE(game.Tap("Spin/Card/Collect"));
    EXPECT_FALSE(game.HasPanel("Spin"));
    EXPECT_TRUE(game.Get<WardrobeManager>().IsOwned(WardrobeCatergoryEnum::Hair, won));
    // The wheel may land on an item the player already had, and the test claims nothing about the
    // sale of those.
    if (!wasOwned) {
        EXPECT_FALSE(game.Get<WardrobeManager>().IsForSale(WardrobeCatergoryEnum::Hair, won));
    }
    // The levels are kept.
    game.Driver().Restart();
    // The controller is fetched again after the restart, and its data prepared before Find reads
    // the level.
    game.Get<ImageController>().PrepareImageData();
    EXPECT_EQ(game.Get<ImageController>().Find(ImageEnum::Hair)->Level(), 5);
}

TEST(ImageSpin, TooFewGemsLeaveTheLevel) {
    test::DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    game.Run("advance 1");
    game.Get<DataManager>().AddCurrecy(5, CurrencyEnum::Hard);
    ASSERT_NO_FATAL_FAILURE(game.Tap("MainScreen/LeftButtons/Image"));
    ASSERT_NO_FATAL_FAILURE(game.Tap("ImagePanel/Card/Cards/Top/Hard"));  // unlock for 3
    auto& image = game.Get<ImageController>();
    ASSERT_TRUE(image.Find(ImageEnum::Top)->IsOpen());
    ASSERT_NO_FATAL_FAILURE(game.Tap("ImagePanel/Card/Cards/Top/Hard"));  // 5 needed, 2 left
    EXPECT_EQ(image.Find(ImageEnum::Top)->Level(), 1);
    // The unlock took 3 of the 5 gems, and the refused upgrade must take none of the remaining 2.
    EXPECT_DOUBLE_EQ(game.Get<DataManager>().HardCurrency(), 2.0);
}

}  // namespace
