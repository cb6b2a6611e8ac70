/*
 * Follows the pets through a running game: the one present from the start, and one that is bought,
 * given a hat, sent to its recording spot and restored after a restart. The fixture sets up an
 * account before each test; the tests then tap interface elements by path and read the result from
 * the controllers, the saved data and the pet's position in the room.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "e2e/DriverFixture.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Controllers/PetAnimationController.h"
#include "game/Controllers/PetsController.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/RoomsManager.h"
#include "game/ZooShop/ZooShopManager.h"
#include "game/ZooShop/ZooShopPanel.h"

using namespace vc;

namespace {

using Z = ZooShopCategoryEnum;

struct Pets : ::testing::Test {
    test::DriverFixture game;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
        game.Run("advance 1");
    }
    PetsController& Controller() { return game.Get<PetsController>(); }
    ZooShopManager& Shop() { return game.Get<ZooShopManager>(); }
    DataManager& Data() { return game.Get<DataManager>(); }
    // Builds the path of one list entry; Cell(true, c, 3) lies under ShopPage and ends in
    // /Content/Item_3.
    std::string Cell(bool shop, Z c, int i) {
        return std::string("ZooShop/Sheet/") + (shop ? "ShopPage" : "WardrobePage") + "/Lists/" +
               EnumName(c) + "/Content/Item_" + std::to_string(i);
    }
    // The shop is reached through the wardrobe, and the tab is tapped because the sheet also has a
    // wardrobe page. A failed step only leaves this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void OpenShop() {
        ASSERT_NO_FATAL_FAILURE(game.Tap("BottomMenu/Bar/Wardrobe"));
        ASSERT_NO_FATAL_FAILURE(game.Tap("Wardrobe/PetShop"));
        ASSERT_NO_FATAL_FAILURE(game.Tap("ZooShop/Sheet/ShopTab"));
    }
    // A missing room or spot yields a point a million units away, so distance checks fail instead
    // of following a null pointer.
    glm::vec3 Spot(const std::string& name) {
        auto* room = game.Get<RoomsManager>().CurrentRoomModel();
        auto* spot = room != nullptr ? room->RoomParent().FindDeep(name) : nullptr;
        return spot != nullptr ? spot->WorldPosition() : glm::vec3(1e6f);
    }
    // Distance on the floor plane: height is ignored, so a pet may stand above or below its spot.
    static float Flat(glm::vec3 a, glm::vec3 b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }
};

TEST_F(Pets, TheFirstPetKeepsTheHostCompanyInItsOwnPlace) {
    PetAnimationController* pet = Controller().CurrentPet();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->PetIndex(), 0u);
    EXPECT_TRUE(pet->IsPetActive());
    EXPECT_TRUE(game.AdvanceUntil(
        [&] { return Flat(pet->PetObject()->WorldPosition(), Spot("PetSpot_Idle")) < 0.06f; }, 10));
}

TEST_F(Pets, ABoughtPetShowsAtOnceWearsTheHatAndFollowsTheRecording) {
    Data().AddCurrecy(1e6, CurrencyEnum::Soft);
    Data().AddCurrecy(100, CurrencyEnum::Hard);
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    ASSERT_NO_FATAL_FAILURE(game.Tap(Cell(true, Z::Pets, 3)));
    EXPECT_EQ(Controller().CurrentPetIndex(), 3u);  // the preview already shows it
    EXPECT_FALSE(Shop().IsOwned(Z::Pets, 3));
    double before = Data().SoftCurrency();
    ASSERT_NO_FATAL_FAILURE(game.TapNow("ZooShop/Sheet/ShopPage/Buy"));
    game.Get<ZooShopPanel>().BuyShopItemAction.Invoke(Z::Pets, 3);  // a second press pays nothing
    // Exactly one price is gone after two purchase requests.
    EXPECT_DOUBLE_EQ(Data().SoftCurrency(),
                     before - double(Shop().FindItem(Z::Pets, 3)->ItemCost()));
    EXPECT_TRUE(Shop().IsOwned(Z::Pets, 3));
    // Buying also puts the pet on, with no separate step in the wardrobe.
    EXPECT_EQ(Data().ZooDressedItemsData().at(Z::Pets), 3u);

    // A hat on the new pet.
    ASSERT_NO_FATAL_FAILURE(game.Tap("ZooShop/Sheet/ShopPage/Selector/Hats"));
    ASSERT_NO_FATAL_FAILURE(game.Tap(Cell(true, Z::Hats, 2)));
    game.Run("advance 1");
    // Kept to the end of this session; after the restart the pet is looked up afresh.
    PetAnimationController* fox = Controller().CurrentPet();
    ASSERT_NE(fox->Hat(), nullptr);
    // The hat is not bought yet, so this mesh comes from the preview.
    EXPECT_NE(fox->Hat()->GetMesh(), nullptr);
    ASSERT_NO_FATAL_FAILURE(game.Tap("ZooShop/Sheet/ShopPage/Buy"));
    EXPECT_EQ(Data().ZooDressedItemsData().at(Z::Hats), 2u);
    ASSERT_NO_FATAL_FAILURE(game.Tap("ZooShop/Close"));
    game.Run("advance 1");
    // The hat has been bought by now, so closing the shop must not take it off.
    EXPECT_NE(fox->Hat()->GetMesh(), nullptr);
    for (const auto& other : Controller().Pets()) {
        // Holds for the whole list: the bought pet is active and the others are not.
        EXPECT_EQ(other->IsPetActive(), other.get() == fox);
    }

    // The pet must come to rest first, or the movement awaited below could be left over from
    // before the recording.
    ASSERT_TRUE(game.AdvanceUntil([&] { return !fox->IsMoving(); }, 10));
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    // Start and stop are awaited in turn; waiting for the stop alone would succeed before the pet
    // had set off.
    ASSERT_TRUE(game.AdvanceUntil([&] { return fox->IsMoving(); }, 2));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !fox->IsMoving(); }, 10));
    EXPECT_LT(Flat(fox->PetObject()->WorldPosition(), Spot("PetSpot_Music")), 0.06f);

    // After a restart the same pet and hat are back.
    game.Driver().Restart();
    game.Run("advance 1");
    EXPECT_EQ(game.Get<PetsController>().CurrentPetIndex(), 3u);
    EXPECT_NE(game.Get<PetsController>().CurrentPet()->Hat()->GetMesh(), nullptr);
}

}  // namespace
