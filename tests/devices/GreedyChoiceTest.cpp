#include <gtest/gtest.h>

#include "app/SimulatedPlayer.h"

namespace vc::test {

// The greedy player reads what to buy from the driver's state, wherever the state lists it.
TEST(GreedyChoice, TheCheapestAffordableSoftPriceWins) {
    struct Case {
        const char* name;
        const char* state;
        double soft;
        const char* expected;
        bool listed;
    };
    const Case cases[] = {
        {"nothing listed", R"({"SoftCurrency": 90, "Buttons": ["A"]})", 90, "", false},
        {"cheapest of several",
         R"({"Purchases": [{"path": "Eq/A", "price": 80}, {"path": "Eq/B", "price": 30},
                           {"path": "Eq/C", "price": 50}]})",
         100, "Eq/B", true},
        {"too dear", R"({"Purchases": [{"path": "Eq/A", "price": 80}]})", 79, "", true},
        {"hard currency ignored",
         R"({"Items": [{"path": "Eq/Gem", "price": 1, "currency": "Hard"},
                       {"path": "Eq/Coin", "price": 10, "currency": "Soft"}]})",
         50, "Eq/Coin", true},
        {"nested lists",
         R"({"Rooms": [{"room": "LivingRoom", "items": [{"path": "R/1", "price": 5}]}]})", 5, "R/1",
         true},
        {"malformed entries skipped",
         R"({"Purchases": [{"path": 3, "price": 1}, {"path": "Eq/A", "price": "cheap"},
                           {"path": "Eq/B", "price": 2}]})",
         9, "Eq/B", true},
        {"not json", "garbage", 100, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool listed = !c.listed;
        EXPECT_EQ(app::SimulatedPlayer::CheapestAffordable(c.state, c.soft, listed), c.expected);
        EXPECT_EQ(listed, c.listed);
    }
}

}  // namespace vc::test
