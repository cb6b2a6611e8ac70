/*
 * Runs the choice of a purchase over a table of offers and soft balances. The result is a pointer
 * to the chosen offer, or null when none is both useful and affordable.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/PurchaseChoice.h"

namespace vc::test {

using app::PurchaseChoice;
using app::PurchaseOffer;

// The greedy player buys the cheapest item that helps and that it can pay for.
TEST(GreedyChoice, TheCheapestUsefulAffordableItemWins) {
    // The last two values are the price and whether the item helps.
    const PurchaseOffer shelf{RoomEnum::LivingRoom, EquipmentEnum::Room_1_Item_2, true, 30, true};
    const PurchaseOffer tv{RoomEnum::LivingRoom, EquipmentEnum::Room_1_Item_3, false, 50, true};
    const PurchaseOffer oldVase{RoomEnum::LivingRoom, EquipmentEnum::Room_1_Item_4, true, 5, false};
    const PurchaseOffer bench{RoomEnum::SportRoom, EquipmentEnum::Room_2_Item_1, false, 80, true};
    struct Case {
        const char* name;
        std::vector<PurchaseOffer> offers;
        double soft;
        EquipmentEnum expected;
    };
    // Several offers are listed dearest first, so taking the first affordable one would fail.
    // Balances of 79 and 80 against the bench's price of 80 pin the limit as inclusive.
    const Case cases[] = {
        {"nothing offered", {}, 100, EquipmentEnum::None},
        {"cheapest of several", {bench, tv, shelf}, 100, EquipmentEnum::Room_1_Item_2},
        {"too dear", {bench}, 79, EquipmentEnum::None},
        {"exactly affordable", {bench}, 80, EquipmentEnum::Room_2_Item_1},
        {"a cheaper item that does not help is passed over",
         {oldVase, tv},
         100,
         EquipmentEnum::Room_1_Item_3},
        {"only unhelpful items", {oldVase}, 100, EquipmentEnum::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PurchaseOffer* best = PurchaseChoice::CheapestUseful(c.offers, c.soft);
        // Null is mapped to None so one column covers both outcomes.
        EXPECT_EQ(best != nullptr ? best->item : EquipmentEnum::None, c.expected);
    }
}

}  // namespace vc::test
