// The channel awards: subscriber thresholds from content/awards.json (100, 500, 2500, 10000, …).
#include <gtest/gtest.h>

#include <vector>

#include "DriverFixture.h"
#include "engine/localization/Localization.h"
#include "engine/scene/EngineContext.h"
#include "game/Enums/EnumInfo.h"
#include "game/Managers/DataManager.h"
#include "game/UI/Panels/ProfileController.h"

namespace vc::test {
namespace {

constexpr std::string_view kAward = "YouTubeButton";
constexpr std::string_view kClaim = "PopUps/YouTubeButton/Card/Buttons/Accept";

// One addition of subscribers and what it should cause. The steps build on each other, as the
// balance is not reset in between.
struct AwardStep {
    double subscribersAdded;
    std::vector<int> awards;  // numbers of the awards reached, in the order they show
    int storedProgress;       // ButtonProgressEnum after the step
};

// Crossing several thresholds in one go must queue the awards: each pop-up appears alone, in
// ascending order, and the next one comes only after the claim.
TEST(AwardLadder, EachThresholdCrossedShowsItsOwnAwardOneAtATime) {
    const std::vector<AwardStep> steps = {
        {50, {}, 0},
        {100, {1}, 1},          // 150: past 100
        {20000, {2, 3, 4}, 4},  // 20150: past 500, 2500 and 10000 at once
        {10000, {}, 4},         // 30150: the next is 50000
    };
    // Indexed by award number. Awards count from 1, so the blank first entry only fills the place
    // of 0.
    const std::vector<std::string> thresholds = {"", "100", "500", "2.5k", "10k"};
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    int unlocked = 0;
    // Counts unlock events across the steps, to be compared with the claims made.
    game.Get<ProfileController>().ButtonUnlockAction.Subscribe([&unlocked] { ++unlocked; });
    const engine::Localization& localization = *game.Driver().Services().Context().localization;

    int claimed = 0;
    for (const AwardStep& step : steps) {
        SCOPED_TRACE(step.subscribersAdded);
        game.Get<DataManager>().AddCurrecy(step.subscribersAdded, CurrencyEnum::Subcrisbers);
        for (int award : step.awards) {
            SCOPED_TRACE(award);
            // The pop-up is looked for after a short advance of game time, not directly after the
            // currency change.
            ASSERT_NO_FATAL_FAILURE(game.Do("advance 0.1"));
            EXPECT_EQ(game.OpenPopUpCount(), 1u);
            nlohmann::json popUp = game.PopUp(kAward);
            ASSERT_FALSE(popUp.is_null());
            EXPECT_TRUE(Lists(popUp["texts"], "<sprite=3> " + thresholds.at(award)))
                << popUp["texts"];
            EXPECT_TRUE(Lists(popUp["texts"], localization.Localize("Profile.ProgressButton_" +
                                                                    std::to_string(award))))
                << popUp["texts"];
            ASSERT_NO_FATAL_FAILURE(game.Tap(kClaim));
            ++claimed;
        }
        // Gives a surplus pop-up the chance to appear before its absence is checked. Steps without
        // awards come straight here.
        ASSERT_NO_FATAL_FAILURE(game.Do("advance 0.1"));
        EXPECT_TRUE(game.PopUp(kAward).is_null());
        // The progress saved by the data manager and the index held by the profile must agree
        // after each step.
        EXPECT_EQ(EnumToInt(game.Get<DataManager>().ButtonProgressEnum()), step.storedProgress);
        EXPECT_EQ(game.Get<ProfileController>().ProgressButtonIndex(), step.storedProgress);
    }
    EXPECT_EQ(unlocked, claimed);

    // An award is granted once: a new start rebuilds the ladder without showing any again.
    ASSERT_NO_FATAL_FAILURE(game.Do("restart"));
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 0.1"));
    EXPECT_TRUE(game.PopUp(kAward).is_null());
    // The index 4 comes from the saved progress. The balance of 30150 still lies above four
    // thresholds, so a ladder rebuilt from the balance alone would offer those awards again.
    EXPECT_EQ(game.Get<ProfileController>().ProgressButtonIndex(), 4);
    EXPECT_EQ(EnumToInt(game.Get<DataManager>().ButtonProgressEnum()), 4);
}

}  // namespace
}  // namespace vc::test
