#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Simulation.h"

namespace vc::test {

// A quarter of an hour of the greedy scripted player: it gets through the first-run tutorial,
// buys through the equipment sheet's buttons, collects the goal strip and opens the gym.
TEST(GreedySimulation, AQuarterHourBuysCollectsGoalsAndOpensTheGym) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("viewcount-greedy-sim-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    app::SimulationOptions options;
    options.strategy = app::SimulationStrategy::Greedy;
    options.hours = 0.25;
    options.dataDir = dir.string();
    std::string opened;
    const app::SimulationResult result = app::RunSimulation(
        options, {}, [&](const std::string& room, double) { opened += room + " "; });
    std::filesystem::remove_all(dir);

    ASSERT_EQ(result.problem, "");
    EXPECT_GE(result.tutorialDoneAt, 0.0);
    ASSERT_GE(result.purchases.size(), 10u);
    EXPECT_EQ(result.purchases.front().room, "LivingRoom");
    // The first-run hints may have had the player unlock the first item already.
    int unlocks = 0;
    for (const app::SimulatedPurchase& purchase : result.purchases) {
        EXPECT_GT(purchase.price, 0.0);
        unlocks += purchase.kind == "unlock" ? 1 : 0;
    }
    EXPECT_GT(unlocks, 0);
    EXPECT_GT(result.goalsCollected, 0);
    ASSERT_TRUE(result.roomOpenedAt.contains("SportRoom")) << opened;
    EXPECT_GT(result.roomOpenedAt.at("SportRoom"), 0.0);
    EXPECT_EQ(opened, "SportRoom ");
    // Soft currency went down by what was paid: the timeline counts the same purchases.
    EXPECT_EQ(result.samples.back().purchases, static_cast<int>(result.purchases.size()));
}

}  // namespace vc::test
