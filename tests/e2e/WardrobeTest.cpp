/*
 * Taps through the wardrobe and compares three records of the outfit: the dressed item in the
 * saved data, the mesh address held by the manager and the mesh on the character's slot. Tests
 * start with a set-up account and a loaded character, change the look through shop and owned
 * cells, a direct grant, an edited save or the tutorial calls, then advance time before checking
 * the slot. A preview changes the manager and the slot only; a purchase also changes ownership,
 * balance and the saved outfit.
 */
#include <gtest/gtest.h>

#include "e2e/DriverFixture.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "engine/ui/UITree.h"
#include "game/Controllers/CameraController.h"
#include "game/Controllers/CharactersController.h"
#include "game/Enums/EnumInfo.h"
#include "game/Managers/DataManager.h"
#include "game/UI/UIController.h"
#include "game/Wardrobe/WardrobeManager.h"
#include "game/Wardrobe/WardrobePanel.h"
#include "game/Wardrobe/WardrobeShopUIController.h"
#include "game/Wardrobe/WardrobeUIController.h"

using namespace vc;

namespace {

using C = WardrobeCatergoryEnum;

struct Wardrobe : ::testing::Test {
    test::DriverFixture game;

    // The animator is the sign that the body is ready; the further second lets the default clothes
    // reach the slots before a test looks at them.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
        ASSERT_TRUE(game.AdvanceUntil([&] { return Looks().GetAnimator() != nullptr; }, 10));
        game.Run("advance 1");
    }
    CharactersController& Looks() { return game.Get<CharactersController>(); }
    WardrobeManager& Manager() { return game.Get<WardrobeManager>(); }
    DataManager& Data() { return game.Get<DataManager>(); }
    static std::string Page(bool shop) {
        return std::string("Wardrobe/Sheet/") + (shop ? "ShopPage" : "WardrobePage");
    }
    // Starts from the bottom menu, so the wardrobe must be closed. The shop is expected to open on
    // Top, which is why Top needs no selector tap. A failed ASSERT leaves only this helper, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void OpenShopCategory(C category) {
        ASSERT_NO_FATAL_FAILURE(game.Tap("BottomMenu/Bar/Wardrobe"));
        ASSERT_NO_FATAL_FAILURE(game.Tap("Wardrobe/Sheet/ShopTab"));
        if (category != C::Top) {
            ASSERT_NO_FATAL_FAILURE(game.Tap(Page(true) + "/Selector/" + EnumName(category)));
        }
        game.Run("advance 0.5");
    }
    // Cell(true, C::Top, 3) gives Wardrobe/Sheet/ShopPage/Lists/Top/Content/Item_3; with false,
    // only the page changes to WardrobePage.
    std::string Cell(bool shop, C category, std::uint32_t index) {
        return Page(shop) + "/Lists/" + EnumName(category) + "/Content/Item_" +
               std::to_string(index);
    }
    // The slot shows exactly what the wardrobe holds for the category.
    bool Shows(C category, std::uint32_t index) {
        // Both the address and the mesh must match, as the address alone would not prove that the
        // character wears it. The last null check stops a missing mesh on both sides from passing
        // as a match.
        const WardrobeItemDataSO* item = Manager().FindItem(category, index);
        auto* slot = Looks().Slot(category);
        return item != nullptr && slot != nullptr &&
               Manager().HeldAddress(category) ==
                   item->MeshAssetReference(Looks().SelectedCharacter()) &&
               slot->GetMesh() == Manager().Dressed(category).Mesh && slot->GetMesh() != nullptr;
    }
};

TEST_F(Wardrobe, ANewPlayerOwnsTheDefaultsAndWearsThem) {
    for (C c : {C::Top, C::Bottom, C::Shoes, C::Glasses}) {
        EXPECT_TRUE(Manager().IsOwned(c, 0)) << EnumName(c);
    }
    // Hair stays out of the loop because its defaults are 8 and 51 rather than 0.
    EXPECT_TRUE(Manager().IsOwned(C::Hair, 8));
    EXPECT_TRUE(Manager().IsOwned(C::Hair, 51));
    EXPECT_TRUE(Manager().IsForSale(C::Glasses, 1));
    EXPECT_TRUE(Shows(C::Top, 0));
    // The female body chose its own default hair; no glasses and the no-glasses cell is lit.
    EXPECT_EQ(Data().DressedItemsData().at(C::Hair), 51u);
    EXPECT_TRUE(Shows(C::Hair, 51));
    EXPECT_EQ(Looks().Slot(C::Glasses)->GetMesh(), nullptr);
    EXPECT_EQ(game.Get<WardrobeUIController>().GetDressedItem(C::Glasses), 0u);
}

// One pass covers the whole cycle for a category and ends with the wardrobe closed, which the next
// OpenShopCategory relies on.
TEST_F(Wardrobe, PreviewsBuysAndWearsAnItemOfEachCategory) {
    Data().AddCurrecy(1e6, CurrencyEnum::Soft);
    for (const auto& member : EnumInfo<C>::kMembers) {
        SCOPED_TRACE(member.name);
        C c = member.value;
        ASSERT_NO_FATAL_FAILURE(OpenShopCategory(c));
        EXPECT_EQ(game.Get<CameraController>().CurrentFraming(),
                  c == C::Glasses || c == C::Hair ? "WardrobeZoomIn" : "WardrobeZoomOut");
        ASSERT_NO_FATAL_FAILURE(game.Tap(Cell(true, c, 1)));
        ASSERT_TRUE(game.AdvanceUntil([&] { return Shows(c, 1); }, 2));
        EXPECT_FALSE(Manager().IsOwned(c, 1));  // a preview is not a purchase

        // No video was finished on this account, so no passive income comes in between and the
        // difference is exactly the price.
        double before = Data().SoftCurrency();
        auto cost = double(Manager().FindItem(c, 1)->ItemCost());
        ASSERT_NO_FATAL_FAILURE(game.TapNow("Wardrobe/Sheet/ShopPage/Buy"));
        EXPECT_FALSE(game.Get<WardrobeShopUIController>().IsBuyButtonShown());
        // A second press of the same purchase pays nothing more.
        game.Get<WardrobeShopUIController>().BuyShopItemAction.Invoke(c, 1);
        EXPECT_DOUBLE_EQ(Data().SoftCurrency(), before - cost);
        EXPECT_TRUE(Manager().IsOwned(c, 1));
        EXPECT_EQ(Data().DressedItemsData().at(c), 1u);
        game.Run("advance 1");
        EXPECT_TRUE(Shows(c, 1));
        // The purchase moves the cell: it now exists under the owned page and is gone from the
        // shop page.
        EXPECT_TRUE(game.Driver().Services().Context().ui->Find(Cell(false, c, 1)) != nullptr);
        EXPECT_TRUE(game.Driver().Services().Context().ui->Find(Cell(true, c, 1)) == nullptr);

        // Back in the owned list, the old item is worn again and saved.
        std::uint32_t old = c == C::Hair ? 51 : 0;
        ASSERT_NO_FATAL_FAILURE(game.Tap("Wardrobe/Sheet/WardrobeTab"));
        if (c != C::Top) {
            ASSERT_NO_FATAL_FAILURE(game.Tap(Page(false) + "/Selector/" + EnumName(c)));
        }
        ASSERT_NO_FATAL_FAILURE(game.Tap(Cell(false, c, old)));
        game.Run("advance 1");
        EXPECT_EQ(Data().DressedItemsData().at(c), old);
        // Glasses 0 means no glasses, so the right result is an empty slot; Shows would return
        // false for it.
        if (c == C::Glasses) {
            EXPECT_EQ(Looks().Slot(c)->GetMesh(), nullptr);
        } else {
            EXPECT_TRUE(Shows(c, old));
        }
        ASSERT_NO_FATAL_FAILURE(game.Tap("Wardrobe/Close"));
        game.Run("advance 0.5");
    }
}

TEST_F(Wardrobe, WithoutMoneyNothingIsBoughtAndThePreviewStaysUntilTheOwnedPage) {
    ASSERT_NO_FATAL_FAILURE(OpenShopCategory(C::Top));
    // The new account has no coins, so the preview works but the purchase cannot.
    ASSERT_NO_FATAL_FAILURE(game.Tap(Cell(true, C::Top, 3)));
    game.Run("advance 0.5");
    ASSERT_TRUE(Shows(C::Top, 3));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Wardrobe/Sheet/ShopPage/Buy"));
    EXPECT_FALSE(Manager().IsOwned(C::Top, 3));
    EXPECT_EQ(Data().DressedItemsData().at(C::Top), 0u);
    EXPECT_TRUE(Shows(C::Top, 3));
    // The shop offers a way to get coins instead.
    ASSERT_FALSE(game.PopUp("NoCurrency").is_null());
    ASSERT_TRUE(game.Get<UIController>().CloseTopmostPanel());
    game.Run("advance 0.5");

    // A glasses preview first puts the worn top back.
    ASSERT_NO_FATAL_FAILURE(game.Tap(Page(true) + "/Selector/Glasses"));
    ASSERT_NO_FATAL_FAILURE(game.Tap(Cell(true, C::Glasses, 2)));
    game.Run("advance 0.5");
    EXPECT_TRUE(Shows(C::Top, 0));
    EXPECT_TRUE(Shows(C::Glasses, 2));
    // Closing takes the glasses preview off.
    ASSERT_NO_FATAL_FAILURE(game.Tap("Wardrobe/Close"));
    game.Run("advance 0.5");
    EXPECT_EQ(Looks().Slot(C::Glasses)->GetMesh(), nullptr);
    EXPECT_EQ(Manager().HeldAddress(C::Glasses), "");
}

TEST_F(Wardrobe, AGrantedItemJoinsTheOwnedListOnceWithoutBeingWorn) {
    Manager().OpenNewWardrobeItem(C::Shoes, 3);
    EXPECT_TRUE(Manager().IsOwned(C::Shoes, 3));
    EXPECT_FALSE(Manager().IsForSale(C::Shoes, 3));
    EXPECT_EQ(Data().DressedItemsData().at(C::Shoes), 0u);
    // A copy, not a reference, so the second grant is compared with the list as it was after the
    // first.
    auto owned = Data().WardrobeDatas().at(C::Shoes);
    Manager().OpenNewWardrobeItem(C::Shoes, 3);  // "Duplicate Item": nothing changes
    EXPECT_EQ(Data().WardrobeDatas().at(C::Shoes), owned);
}

TEST_F(Wardrobe, AStoredItemWithoutAnAssetKeepsThePreviousLook) {
    // Written straight into the data, past the manager, so that the next start finds an item there
    // that it cannot dress.
    Data().UnlockWardrobeItem(C::Top, 999);
    Data().SetCharacterDressedItem(C::Top, 999);
    game.Driver().Restart();
    ASSERT_TRUE(game.AdvanceUntil([&] { return Looks().GetAnimator() != nullptr; }, 10));
    game.Run("advance 1");
    // The slot keeps the body's own top rather than going bare, and the rest is dressed.
    EXPECT_NE(Looks().Slot(C::Top)->GetMesh(), nullptr);
    EXPECT_EQ(Manager().HeldAddress(C::Top), "");
    EXPECT_TRUE(Shows(C::Hair, 51));
    EXPECT_FALSE(Manager().IsOwned(C::Top, 999));
}

TEST_F(Wardrobe, TheTutorialOpensTheShopOnTheFirstGlassesAndBuysThem) {
    Data().AddCurrecy(1000, CurrencyEnum::Soft);
    auto& panel = game.Get<WardrobePanel>();
    panel.OpenPanelForTutorial();
    game.Run("advance 0.5");
    EXPECT_EQ(panel.CurrentPage(), WardrobePageEnum::Shop);
    EXPECT_EQ(game.Get<WardrobeShopUIController>().SelectedCategory(), C::Glasses);
    // No cell was tapped: opening for the tutorial has already put the first glasses on as a
    // preview.
    EXPECT_TRUE(Shows(C::Glasses, 1));
    EXPECT_TRUE(game.Get<WardrobeShopUIController>().IsBuyButtonShown());
    // The claim charges the normal price instead of granting the item: the balance below must drop
    // from 1000 by exactly ItemCost.
    panel.ClaimItemForTutorial();
    EXPECT_TRUE(Manager().IsOwned(C::Glasses, 1));
    EXPECT_EQ(Data().DressedItemsData().at(C::Glasses), 1u);
    EXPECT_DOUBLE_EQ(Data().SoftCurrency(),
                     1000 - double(Manager().FindItem(C::Glasses, 1)->ItemCost()));
}

}  // namespace
