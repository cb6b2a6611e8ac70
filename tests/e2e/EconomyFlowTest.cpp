/*
 * Plays through the game's economy end to end: equipment, boosters, adverts, the store and the
 * analytics log. The EconomyFlow fixture starts from a player with an account and a finished
 * tutorial and swaps in an analytics service that records event names. Tests grant currency, act
 * through controllers or by tapping controls, and then compare balances, saved data and event
 * counts. Several restart the game to check what was saved, after which components must be fetched
 * again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "DriverFixture.h"
#include "engine/scene/EngineContext.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/NullAdsService.h"
#include "engine/ui/UITree.h"
#include "game/Controllers/Boosters/BoostersController.h"
#include "game/Controllers/EquipmentController.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Managers/RoomsManager.h"
#include "game/Managers/StoreManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Models/Boosters/TimerBoosterModel.h"
#include "game/Tasks/Managers/RoomTaskManager.h"
#include "game/UI/Panels/BoostersPanel.h"
#include "game/UI/Panels/MainUIController.h"
#include "game/UI/Panels/ProfileController.h"
#include "game/UI/Panels/StorePanel.h"
#include "game/UI/Panels/TopicInfoPanel.h"
#include "game/Utils/RewardCalculator.h"

namespace vc::test {
namespace {

using E = EquipmentEnum;
using C = CurrencyEnum;

// Records every event the analytics hooks send.
class RecordingAnalytics final : public engine::AnalyticsService {
public:
    // Keeps the name and drops the parameters, so tests can count events but not look into them.
    void LogEvent(std::string_view name, const Parameters&) override { events.emplace_back(name); }
    int Count(std::string_view name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    std::vector<std::string> events;
};

class EconomyFlow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
        // Attached after the account set-up, so the events of the set-up itself are not in the
        // counts.
        game.Driver().Services().Context().analytics = &analytics;
        game.Do("advance 1");
    }
    // Members are destroyed in reverse order, so analytics goes before game. Detaching it here
    // keeps the game from calling a dead object while it shuts down.
    void TearDown() override { game.Driver().Services().Context().analytics = nullptr; }

    DataManager& Data() { return game.Get<DataManager>(); }
    EquipmentController& Equipment() { return game.Get<EquipmentController>(); }
    // Adds to the balances rather than setting them. The exact amounts expected in the tests rely
    // on both starting at zero.
    void Give(double soft, double hard) {
        Data().AddCurrecy(soft, C::Soft);
        Data().AddCurrecy(hard, C::Hard);
    }

    DriverFixture game{DriverFixture::TutorialDone()};
    RecordingAnalytics analytics;
};

TEST_F(EconomyFlow, AnUnlockIsPaidOnceSavedAndRaisesTheIncomeAtOnce) {
    Give(1000, 0);
    const double before = game.Get<IdleManager>().TotalAccural();
    ASSERT_TRUE(Equipment().OnEquipmentUnlock(E::Room_1_Item_3, C::Soft));
    // A second tap on the same unlock takes nothing.
    EXPECT_FALSE(Equipment().OnEquipmentUnlock(E::Room_1_Item_3, C::Soft));
    // The unlock costs 328 * 1.11 = 364.08, and it is taken once although it was asked for twice.
    EXPECT_NEAR(Data().SoftCurrency(), 1000 - 364.08, 1e-9);
    const RoomData& room = Data().RoomDatas().at(RoomEnum::LivingRoom);
    ASSERT_EQ(room.EquipmentDatas.size(), 1u);
    EXPECT_EQ(room.EquipmentDatas[0], (EquipmentData{E::Room_1_Item_3, 1, 2}));
    EXPECT_FLOAT_EQ(room.RoomLevel, 1.4f);
    EXPECT_GT(game.Get<IdleManager>().TotalAccural(), before);
    const EquipmentItemData* item =
        Equipment().FindEquipmentItemData(RoomEnum::LivingRoom, E::Room_1_Item_3);
    // The next step costs one more factor of 1.11: 364.08 * 1.11 = 404.1288.
    EXPECT_NEAR(item->UpgradeSoftCost(), 328 * 1.11 * 1.11, 1e-9);
    // An unlock does not count as an upgrade event; the next test sees one event for one real
    // upgrade.
    EXPECT_EQ(analytics.Count("Equipment_Up"), 0);

    // The restart builds a new scene, so room and item from above must not be used past this
    // point.
    game.Do("restart");
    EXPECT_EQ(game.Get<DataManager>().RoomDatas().at(RoomEnum::LivingRoom).EquipmentDatas.size(),
              1u);
    EXPECT_NEAR(game.Get<DataManager>().SoftCurrency(), 1000 - 364.08, 1e-6);
}

TEST_F(EconomyFlow, HardCurrencyPaysFiveAndFourIsNotEnough) {
    Give(0, 4);
    EXPECT_FALSE(Equipment().OnEquipmentUnlock(E::Room_1_Item_1, C::Hard));
    EXPECT_TRUE(Data().RoomDatas().at(RoomEnum::LivingRoom).EquipmentDatas.empty());
    EXPECT_TRUE(game.PopUp("NoCurrency") != nullptr);
    // The refused try took nothing, so 4 + 6 = 10 pays for exactly one unlock and one upgrade at 5
    // each.
    Give(0, 6);
    EXPECT_TRUE(Equipment().OnEquipmentUnlock(E::Room_1_Item_1, C::Hard));
    EXPECT_TRUE(Equipment().OnEquipmentUpgrade(E::Room_1_Item_1, C::Hard));
    EXPECT_DOUBLE_EQ(Data().HardCurrency(), 0.0);
    EXPECT_EQ(Data().RoomDatas().at(RoomEnum::LivingRoom).EquipmentDatas[0].Level, 2);
    EXPECT_EQ(analytics.Count("Equipment_Up"), 1);
}

TEST_F(EconomyFlow, NoUpgradePastTheLastLevel) {
    // Large enough to pay for the rising prices all the way to the last level.
    Give(1e30, 0);
    ASSERT_TRUE(Equipment().OnEquipmentUnlock(E::Room_1_Item_1, C::Soft));
    // The unlock already gives level 1, so reaching the last level takes one upgrade fewer than
    // its number.
    for (int level = 1; level < Equipment()._maxItemLevel; ++level) {
        ASSERT_TRUE(Equipment().OnEquipmentUpgrade(E::Room_1_Item_1, C::Soft));
    }
    const double soft = Data().SoftCurrency();
    EXPECT_FALSE(Equipment().OnEquipmentUpgrade(E::Room_1_Item_1, C::Soft));
    EXPECT_DOUBLE_EQ(Data().SoftCurrency(), soft);
    EXPECT_EQ(Data().RoomDatas().at(RoomEnum::LivingRoom).EquipmentDatas[0].Level,
              Equipment()._maxItemLevel);
}

TEST_F(EconomyFlow, TheEquipmentPanelBuysThroughItsCards) {
    Give(500, 0);
    game.Tap("MainScreen/RightButtons/Equipment");
    EXPECT_TRUE(game.HasPanel("Equipment"));
    EXPECT_FALSE(game.HasPanel("MainScreen"));
    game.Tap("Equipment/Sheet/Scroll/Content/Room_1_Item_1/Closed/UnlockSoft");
    // Once unlocked, the card offers its Open part, so this path can be pressed only after the tap
    // above.
    game.Tap("Equipment/Sheet/Scroll/Content/Room_1_Item_1/Open/UpgradeSoft");
    EXPECT_EQ(Data().RoomDatas().at(RoomEnum::LivingRoom).EquipmentDatas[0].Level, 2);
    game.Tap("Equipment/Sheet/Close");
    EXPECT_TRUE(game.HasPanel("MainScreen"));
}

TEST_F(EconomyFlow, ATappedRoomItemOpensItsCard) {
    Give(100, 0);
    // Raises the room's select action directly, standing in for a press on the item in the room
    // itself.
    game.Get<RoomsManager>().RoomItemSelectAction.Invoke(RoomEnum::LivingRoom, E::Room_1_Item_1);
    game.Do("advance 0.2");
    ASSERT_TRUE(game.HasPanel("EquipmentInfo"));
    game.Tap("EquipmentInfo/Card/Closed/UnlockSoft");
    EXPECT_EQ(Data().RoomDatas().at(RoomEnum::LivingRoom).EquipmentDatas.size(), 1u);
    // The room shows it after its opening moment: out of its box, at its first stage.
    game.Do("advance 3");
    const nlohmann::json state = game.State();
    for (const auto& item : state["RoomItems"]) {
        if (item["item"] == "Room_1_Item_1") {
            EXPECT_EQ(item["stage"], 0);
            EXPECT_EQ(item["box"], false);
        }
    }
    EXPECT_TRUE(Lists(game.State()["Buttons"], "EquipmentInfo/Card/Open/UpgradeHard"));
    game.Tap("EquipmentInfo/Close");
    EXPECT_FALSE(game.HasPanel("EquipmentInfo"));
}

TEST_F(EconomyFlow, ALockedTopicListsWhatItNeeds) {
    game.Tap(kRecordButton);
    game.Tap("Topics/Sheet/Scroll/Content/LivingRoom/Cells/Dance/Back");
    ASSERT_TRUE(game.HasPanel("TopicInfo"));
    // A topic of a closed room lists what the room needs.
    game.Get<RoomTaskManager>().CheckTopicTask(RoomEnum::SportRoom, TopicEnum::Sport_Force, true);
    // Asks for the room's own unmet tasks, which come back as finished lines of text ready to
    // show.
    const std::vector<std::string> lines =
        game.Get<RoomTaskManager>().UnmetTaskLines(RoomEnum::SportRoom);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Living room: reach level 3");
}

TEST_F(EconomyFlow, BoostersRunOutAndSurviveARestart) {
    auto& boosters = game.Get<BoostersController>();
    // The permanent boosters run from the start, without being bought.
    for (BoostersEnum permanent : BoostersController::kPermanentBoosters) {
        EXPECT_TRUE(boosters.IsRunning(permanent));
    }
    Give(0, 100);
    const BaseStoreUIDataSO* offer = game.Get<StorePanel>().FindOffer("DoubleViews");
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(game.Get<StoreManager>().TryToPurchaseBundle(*offer));
    // The offer costs 20: 100 - 20 = 80.
    EXPECT_DOUBLE_EQ(Data().HardCurrency(), 80.0);
    EXPECT_EQ(game.Get<RewardCalculator>().ViewCountMultiplier(), 2);
    // Bought again while it runs: nothing is taken.
    EXPECT_FALSE(game.Get<StoreManager>().TryToPurchaseBundle(*offer));
    EXPECT_DOUBLE_EQ(Data().HardCurrency(), 80.0);
    // The cast gives null if there is no icon or if it is not a timer, and the assertion below
    // catches both.
    auto* icon = dynamic_cast<TimerBoosterModel*>(
        game.Get<BoostersPanel>().IconOf(BoostersEnum::DoubleViews_Main));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->ShownTime(), "00:05:00");

    game.Do("advance 100");
    game.Do("restart");
    // The reference taken before the restart belongs to the old scene, so the controller is
    // fetched again.
    auto& again = game.Get<BoostersController>();
    ASSERT_TRUE(again.IsRunning(BoostersEnum::DoubleViews_Main));
    // Of the 300 seconds, 100 were used before the restart. The margin of 3 allows for the time
    // around it.
    EXPECT_NEAR(again.Running(BoostersEnum::DoubleViews_Main)->TimeLeft(), 200, 3);
    EXPECT_EQ(game.Get<RewardCalculator>().ViewCountMultiplier(), 2);
    game.Do("advance 201");
    EXPECT_FALSE(again.IsRunning(BoostersEnum::DoubleViews_Main));
    EXPECT_EQ(game.Get<RewardCalculator>().ViewCountMultiplier(), 1);
    // The expired booster must leave the saved data as well, or a later start could find it there.
    EXPECT_FALSE(game.Get<DataManager>().BoostersData().contains(BoostersEnum::DoubleViews_Main));
    EXPECT_EQ(game.Get<BoostersPanel>().IconOf(BoostersEnum::DoubleViews_Main), nullptr);
}

TEST_F(EconomyFlow, AnOfferTakenThroughAnAdvertOrDeclined) {
    auto& boosters = game.Get<BoostersController>();
    auto& panel = game.Get<BoostersPanel>();
    // Offers come on a timer of their own, so the test waits up to five minutes of game time for
    // one.
    ASSERT_TRUE(game.AdvanceUntil([&] { return boosters.IsOfferShown(); }, 300.0));
    const BoostersEnum offered = boosters.OfferedType();
    // No video is being recorded yet, so a recording booster would be out of place.
    EXPECT_NE(boosters.Config(offered)->BoosterClassType(), BoosterClassEnum::VideoBooster);
    ASSERT_TRUE(panel.IsOffered(offered));
    // Set before the icon is tapped, so that the advert started from the pop-up ends as skipped.
    game.Ads().SetOutcome(engine::NullAdsOutcome::Skip);
    game.Do("advance 0.1");
    // Pressed without running a frame, so the check below sees the pop-up that the press itself
    // opened.
    game.TapNow("Boosters/Show/" + panel.IconOf(offered)->Rect()->Name());
    ASSERT_TRUE(game.PopUp("Booster") != nullptr);
    game.Tap("PopUps/Booster/Card/Buttons/AcceptWithAdWatch");
    // A skipped advert: nothing runs, the icon goes, the pop-up stays to be closed.
    EXPECT_FALSE(boosters.IsRunning(offered));
    EXPECT_EQ(panel.IconOf(offered), nullptr);
    game.Tap("PopUps/Booster/Card/Buttons/Decline");
    EXPECT_FALSE(boosters.IsRunning(offered));
    // After a tapped offer the next one waits for a recording; a recording offers recording
    // and moment boosters, and never the one set up before.
    EXPECT_FALSE(game.AdvanceUntil([&] { return boosters.IsOfferShown(); }, 300.0));
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    ASSERT_TRUE(game.Get<VideoProgressManager>().IsVideoRecording());
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(game.AdvanceUntil([&] { return boosters.IsOfferShown(); }, 10.0));
        const BoostersEnum next = boosters.OfferedType();
        // Compared with the first offer in both rounds, as offered is not updated by the loop.
        EXPECT_NE(next, offered);
        EXPECT_NE(boosters.Config(next)->BoosterClassType(), BoosterClassEnum::MainBooster);
        game.Do("advance 6");
    }
}

TEST_F(EconomyFlow, TheTrendsButtonStartsItsBoosterForAnAdvert) {
    game.Tap("MainScreen/IdleSpeedHeader/Fire");
    game.Tap("PopUps/GetInTrends/Card/Buttons/Accept");
    EXPECT_EQ(analytics.Count("Booster_Use"), 1);
    // Start and end are both logged by the time the tap returns, so this booster does its work at
    // once and is not left running.
    EXPECT_EQ(analytics.Count("Booster_End"), 1);
    EXPECT_EQ(analytics.Count("Ads_Shown"), 1);
    EXPECT_FALSE(game.Get<BoostersController>().IsRunning(BoostersEnum::GetInTrends_Moment));
}

TEST_F(EconomyFlow, StoreConversionAndAdvertOffers) {
    Give(0, 10);
    auto& store = game.Get<StoreManager>();
    auto& panel = game.Get<StorePanel>();
    // The rate is read before the purchase; one hour of it, 3600 seconds, is what the offer must
    // pay out.
    const double income = game.Get<IdleManager>().CalculateTotalAccrual();
    const double soft = Data().SoftCurrency();
    ASSERT_TRUE(store.TryToPurchaseBundle(*panel.FindOffer("Income1h")));
    EXPECT_DOUBLE_EQ(Data().HardCurrency(), 0.0);
    EXPECT_NEAR(Data().SoftCurrency() - soft, income * 3600.0, 1e-6);
    // The first purchase used up all 10 gems, so the same offer is now refused.
    EXPECT_FALSE(store.TryToPurchaseBundle(*panel.FindOffer("Income1h")));
    EXPECT_EQ(analytics.Count("Store_Conversion_Completed"), 1);

    game.Ads().SetOutcome(engine::NullAdsOutcome::FailToShow);
    // The balance, not the return value, tells whether the advert paid: nothing after a failed
    // one, 5 gems after a completed one.
    store.TryToPurchaseBundle(*panel.FindOffer("FreeGems"));
    EXPECT_DOUBLE_EQ(Data().HardCurrency(), 0.0);
    game.Ads().SetOutcome(engine::NullAdsOutcome::Complete);
    store.TryToPurchaseBundle(*panel.FindOffer("FreeGems"));
    EXPECT_DOUBLE_EQ(Data().HardCurrency(), 5.0);
}

TEST_F(EconomyFlow, StoreAndProfileCloseEachOther) {
    game.Tap("BottomMenu/Bar/Store");
    EXPECT_TRUE(game.HasPanel("Store"));
    game.Tap("Store/Sheet/Close");
    // The hard currency display in the top bar is a second way into the store.
    game.Tap("CurrencyPanel/TopBar/Hard");
    EXPECT_TRUE(game.HasPanel("Store"));
    // Opened through the components, in both orders, to show that whichever panel opens last
    // closes the other.
    game.Get<ProfileController>().OpenPanel();
    EXPECT_FALSE(game.Get<StorePanel>().IsCanvasEnable());
    game.Get<StorePanel>().OpenPanel();
    EXPECT_FALSE(game.Get<ProfileController>().IsCanvasEnable());
    EXPECT_TRUE(game.Get<StorePanel>().IsCanvasEnable());
}

TEST(EconomyLog, AnalyticsLinesGoToTheDataFolderWhenAsked) {
    // A default game must not write the log; it has to be asked for through the options.
    DriverFixture plain;
    ASSERT_NO_FATAL_FAILURE(plain.SetUpAccount());
    EXPECT_FALSE(std::filesystem::exists(plain.DataDir() / "analytics.jsonl"));

    const auto dir = std::filesystem::temp_directory_path() /
                     ("viewcount-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        // The driver is built by hand because the fixture's options have no switch for the log.
        // The enclosing block destroys it before the file is read, so that what it wrote is
        // complete.
        app::ServicesOptions options;
        options.dataDir = dir.string();
        options.analyticsLog = true;
        app::HeadlessDriver driver(options);
        driver.Boot();
        bool quit = false;
        for (const std::string& line : DriverFixture::SetUpAccountScript("Log")) {
            driver.Execute(line, quit);
        }
        driver.Execute("advance 1", quit);
    }
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        // Each line must be a JSON document by itself; parse throws on a broken one, which fails
        // the test.
        lines.push_back(nlohmann::json::parse(line));
    }
    // Removed before the assertions, so a failing one does not leave the folder behind.
    std::filesystem::remove_all(dir);
    ASSERT_GE(lines.size(), 2u);
    // The set-up raises the first location to level 1 before it reports the account, so the order
    // of these two lines matters.
    EXPECT_EQ(lines[0]["event"], "Location_Level_Up");
    EXPECT_EQ(lines[0]["params"]["Location"], 1);
    EXPECT_EQ(lines[1]["event"], "Account_Set_Up");
    EXPECT_TRUE(lines[1]["time"].is_string());
}

}  // namespace
}  // namespace vc::test
