// The first-run tutorial: from the first recording through the first room item and the first
// piece of clothing to the first collected achievement, restarts in the middle, steps whose
// feature is not there skipped, never shown again.
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "engine/storage/PreferenceStore.h"
#include "game/Controllers/EquipmentController.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/RoomAchievementsManager.h"
#include "game/Managers/TutorialManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/UI/Achievments/AchievementsPanel.h"
#include "game/UI/Headers/CompositeRoomTaskHeader.h"
#include "game/Wardrobe/WardrobeManager.h"
#include "game/Wardrobe/WardrobePanel.h"

namespace vc::test {
namespace {

constexpr std::string_view kAchievementsButton = "MainScreen/LeftButtons/Achievements";
constexpr std::string_view kCollectVideos =
    "Achievements/Sheet/Scroll/Content/RecordRoomTopicTotal/ReadyState/Collect";
constexpr std::string_view kCollectItems =
    "Achievements/Sheet/Scroll/Content/UnlockRoomItemsTotal/ReadyState/Collect";
constexpr std::string_view kUnlockSoft = "EquipmentInfo/Card/Closed/UnlockSoft";
constexpr std::string_view kUnlockHard = "EquipmentInfo/Card/Closed/UnlockHard";
constexpr std::string_view kDeclinePopUp = "PopUps/NoCurrency/Card/Buttons/Decline";
constexpr std::string_view kCloseCard = "EquipmentInfo/Close";
constexpr std::string_view kWardrobeButton = "BottomMenu/Bar/Wardrobe";
constexpr std::string_view kWardrobeBuy = "Wardrobe/Sheet/ShopPage/Buy";

TutorialManager& Tutorial(DriverFixture& game) {
    return game.Get<TutorialManager>();
}

// The step on screen, or "none".
std::string Step(DriverFixture& game) {
    const TutorialPanelInfo* step = Tutorial(game).CurrentStep();
    return step != nullptr ? EnumName(step->EventType) : "none";
}

int StoredKey(DriverFixture& game) {
    return game.Driver().Scene().Engine().prefs->GetInt(TutorialManager::_tutorialCompleteKey, -1);
}

const EquipmentItemData& FirstItem(DriverFixture& game) {
    const EquipmentItemData* item = game.Get<EquipmentController>().FindEquipmentItemData(
        RoomEnum::LivingRoom, EquipmentEnum::Room_1_Item_1);
    if (item == nullptr) {
        throw std::logic_error("the living room has no first item");
    }
    return *item;
}

bool OwnsTheGlasses(DriverFixture& game) {
    return game.Get<WardrobeManager>().IsOwned(WardrobePanel::kTutorialCategory,
                                               WardrobePanel::kTutorialIndex);
}

// The clothing steps as a player follows them: the wardrobe, its buy button, the wait.
void BuyTheFirstClothes(DriverFixture& game) {
    ASSERT_EQ(Step(game), "Tutorial_Wardrobe_Open");
    ASSERT_NO_FATAL_FAILURE(game.Tap(kWardrobeButton));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kWardrobeBuy));
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 2.5"));
}

// How many items of the living room the save holds as unlocked.
std::size_t SavedItems(DriverFixture& game) {
    const RoomData* room = game.Get<DataManager>().GetRoomDataByType(RoomEnum::LivingRoom);
    return room != nullptr ? room->EquipmentDatas.size() : 0;
}

TEST(Tutorial, FromTheFirstRecordingToTheFirstAchievementAcrossRestarts) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    EXPECT_EQ(StoredKey(game), 0);
    EXPECT_EQ(Step(game), "Tutorial_Rec_Button_Clicked");
    EXPECT_EQ(Tutorial(game).BannerText(), "Let's record your first video! Tap Record.");
    EXPECT_TRUE(Tutorial(game).IsHintVisible());
    // A panel over the pointed control hides the hint until it closes.
    ASSERT_NO_FATAL_FAILURE(game.Tap("MainScreen/LeftButtons/Calendar"));
    EXPECT_FALSE(Tutorial(game).IsHintVisible());
    ASSERT_NO_FATAL_FAILURE(game.Tap("Calendar/Card/Close"));
    EXPECT_TRUE(Tutorial(game).IsHintVisible());

    ASSERT_NO_FATAL_FAILURE(game.Tap(kRecordButton));
    EXPECT_EQ(Step(game), "Tutorial_Topic_Selected");
    ASSERT_NO_FATAL_FAILURE(game.Tap(kFirstTopic));
    ASSERT_TRUE(game.Get<VideoProgressManager>().IsVideoRecording());
    EXPECT_EQ(Step(game), "Tutorial_First_Rec_Finished");
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 5"));

    // Closed while recording: the recording and the tutorial go on together.
    ASSERT_NO_FATAL_FAILURE(game.Do("restart 2"));
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    EXPECT_TRUE(game.Get<VideoProgressManager>().IsVideoRecording());
    EXPECT_EQ(Step(game), "Tutorial_First_Rec_Finished");

    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }, 120));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollectButton));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.VideoEndOpen(); }));
    // The first item's card opens as a tap on the item would open it.
    EXPECT_EQ(Step(game), "Tutoria_First_Upgrade_Purchased");
    EXPECT_TRUE(game.HasPanel("EquipmentInfo"));
    EXPECT_EQ(game.State()["RoomItems"][0]["selected"], true);
    EXPECT_EQ(Tutorial(game).BannerText(),
              "Unlock your first room item: it earns money even while you rest.");

    // Closed with the card open: the card comes back, nothing is bought meanwhile.
    ASSERT_NO_FATAL_FAILURE(game.Do("restart"));
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    EXPECT_EQ(Step(game), "Tutoria_First_Upgrade_Purchased");
    EXPECT_TRUE(game.HasPanel("EquipmentInfo"));
    EXPECT_FALSE(FirstItem(game).IsOpen());
    EXPECT_EQ(SavedItems(game), 0u);
    const double soft = game.Get<DataManager>().SoftCurrency();
    const double price = FirstItem(game).GetUnlockCost(CurrencyEnum::Soft);
    // The first video pays for the first item.
    ASSERT_GE(game.Get<DataManager>().SoftCurrency(), price);

    ASSERT_NO_FATAL_FAILURE(game.Tap(kUnlockSoft));
    EXPECT_TRUE(FirstItem(game).IsOpen());
    EXPECT_DOUBLE_EQ(game.Get<DataManager>().SoftCurrency(), soft - price);
    EXPECT_FALSE(game.HasPanel("EquipmentInfo"));

    EXPECT_EQ(Step(game), "Tutorial_Wardrobe_Open");
    ASSERT_NO_FATAL_FAILURE(game.Tap(kWardrobeButton));
    EXPECT_EQ(Step(game), "Tutorial_Wardrobe_Item_Claimed");
    EXPECT_TRUE(game.HasPanel("Wardrobe"));
    EXPECT_TRUE(Tutorial(game).IsHintVisible());
    // Closed in the wardrobe: the hint starts again from the wardrobe button.
    ASSERT_NO_FATAL_FAILURE(game.Do("restart"));
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    EXPECT_EQ(Step(game), "Tutorial_Wardrobe_Open");
    EXPECT_FALSE(game.HasPanel("Wardrobe"));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kWardrobeButton));
    ASSERT_EQ(Step(game), "Tutorial_Wardrobe_Item_Claimed");
    EXPECT_EQ(Tutorial(game).BannerText(),
              "These glasses are a gift from your viewers! Tap Buy to put them on.");
    // Just after the first item, the glasses must not need coins the player no longer has.
    const double coins = game.Get<DataManager>().SoftCurrency();
    ASSERT_NO_FATAL_FAILURE(game.Tap(kWardrobeBuy));
    EXPECT_TRUE(OwnsTheGlasses(game));
    EXPECT_EQ(game.OpenPopUpCount(), 0u);
    EXPECT_GE(game.Get<DataManager>().SoftCurrency(), coins);
    EXPECT_EQ(game.Get<DataManager>().DressedItemsData().at(WardrobePanel::kTutorialCategory),
              WardrobePanel::kTutorialIndex);
    EXPECT_TRUE(game.HasPanel("Wardrobe"));
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 2.5"));
    EXPECT_FALSE(game.HasPanel("Wardrobe"));

    EXPECT_EQ(Step(game), "Tutorial_Achievements_Open");
    int completed = 0;
    Tutorial(game).TutorialCompletedAction.Subscribe([&] { ++completed; });
    ASSERT_NO_FATAL_FAILURE(game.Tap(kAchievementsButton));
    EXPECT_EQ(Step(game), "Tutorial_Achievements_Claimed");
    const double hard = game.Get<DataManager>().HardCurrency();
    // The first item's achievement is the one pointed at.
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollectItems));
    EXPECT_EQ(game.Get<DataManager>().HardCurrency(), hard + 3);
    EXPECT_EQ(completed, 0);
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 2"));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Step(game), "none");
    EXPECT_FALSE(game.HasPanel("Achievements"));
    EXPECT_EQ(StoredKey(game), 1);

    ASSERT_NO_FATAL_FAILURE(game.Do("restart"));
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    EXPECT_EQ(Step(game), "none");
    EXPECT_FALSE(Tutorial(game).IsRunning());
}

struct FirstItemCase {
    const char* name;
    std::vector<std::string_view> presses;  // what the player does with the card
};

class TutorialFirstItem : public ::testing::TestWithParam<FirstItemCase> {};

// Unlocked by the player's press or, when the player closes the card, by the tutorial: either
// way it is paid for once.
TEST_P(TutorialFirstItem, IsUnlockedAndPaidForExactlyOnce) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    ASSERT_EQ(Step(game), "Tutoria_First_Upgrade_Purchased");
    const double soft = game.Get<DataManager>().SoftCurrency();
    const double price = FirstItem(game).GetUnlockCost(CurrencyEnum::Soft);
    for (std::string_view press : GetParam().presses) {
        ASSERT_NO_FATAL_FAILURE(game.Tap(press));
    }
    EXPECT_TRUE(FirstItem(game).IsOpen());
    EXPECT_EQ(SavedItems(game), 1u);
    EXPECT_DOUBLE_EQ(game.Get<DataManager>().SoftCurrency(), soft - price);
    EXPECT_FALSE(game.HasPanel("EquipmentInfo"));
    EXPECT_EQ(Step(game), "Tutorial_Wardrobe_Open");
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 2"));
    EXPECT_EQ(game.State()["RoomItems"][0]["box"], false);
}

INSTANTIATE_TEST_SUITE_P(
    Tutorial, TutorialFirstItem,
    ::testing::Values(FirstItemCase{"ByThePlayer", {kUnlockSoft}},
                      FirstItemCase{"CardClosed", {kCloseCard}},
                      // Refused for want of gems: the card waits for coins.
                      FirstItemCase{"AfterARefusal", {kUnlockHard, kDeclinePopUp, kUnlockSoft}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Tutorial, AFirstItemUnlockedBeforeItsStepIsNotOfferedAgain) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    // Bought during the first video, with coins from elsewhere.
    game.Get<DataManager>().AddCurrecy(500, CurrencyEnum::Soft);
    ASSERT_TRUE(game.Get<EquipmentController>().OnEquipmentUnlock(EquipmentEnum::Room_1_Item_1,
                                                                  CurrencyEnum::Soft));
    const double soft = game.Get<DataManager>().SoftCurrency();
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollectButton));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.VideoEndOpen(); }));
    EXPECT_EQ(Step(game), "Tutorial_Wardrobe_Open");
    EXPECT_FALSE(game.HasPanel("EquipmentInfo"));
    EXPECT_GT(game.Get<DataManager>().SoftCurrency(), soft);  // the video paid, nothing was taken
    EXPECT_EQ(SavedItems(game), 1u);
}

struct WardrobeCase {
    const char* name;
    bool ownedBefore;                      // the glasses were taken before their step
    std::vector<std::string> afterUnlock;  // driver lines once the first item is unlocked
};

class TutorialWardrobe : public ::testing::TestWithParam<WardrobeCase> {};

// However the clothing steps go, the player ends with the glasses, pays nothing for them, is
// back in the room and is pointed at the achievements.
TEST_P(TutorialWardrobe, EndsWithTheGlassesAndTheAchievementsHint) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    if (GetParam().ownedBefore) {
        game.Get<WardrobeManager>().OpenNewWardrobeItem(WardrobePanel::kTutorialCategory,
                                                        WardrobePanel::kTutorialIndex);
    }
    ASSERT_NO_FATAL_FAILURE(game.Tap(kUnlockSoft));
    const double coins = game.Get<DataManager>().SoftCurrency();
    for (const std::string& line : GetParam().afterUnlock) {
        ASSERT_NO_FATAL_FAILURE(game.Do(line));
    }
    EXPECT_TRUE(OwnsTheGlasses(game));
    EXPECT_GE(game.Get<DataManager>().SoftCurrency(), coins);
    EXPECT_FALSE(game.HasPanel("Wardrobe"));
    EXPECT_TRUE(game.HasPanel("BottomMenu"));
    EXPECT_EQ(Step(game), "Tutorial_Achievements_Open");
}

INSTANTIATE_TEST_SUITE_P(
    Tutorial, TutorialWardrobe,
    ::testing::Values(
        WardrobeCase{
            "Followed",
            false,
            {"tap BottomMenu/Bar/Wardrobe", "tap Wardrobe/Sheet/ShopPage/Buy", "advance 2.5"}},
        // Left without buying: a gift all the same, and nothing waits for ever.
        WardrobeCase{"LeftWithoutBuying",
                     false,
                     {"tap BottomMenu/Bar/Wardrobe", "tap Wardrobe/Close", "advance 2.5"}},
        // Closed during the wait before the wardrobe closes: the wait is not started again.
        WardrobeCase{"RestartedWhileClosing",
                     false,
                     {"tap BottomMenu/Bar/Wardrobe", "tap Wardrobe/Sheet/ShopPage/Buy", "restart",
                      "advance 1"}},
        // Nothing left to teach: the clothing steps are passed over.
        WardrobeCase{"AlreadyOwned", true, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Tutorial, AStepWithNothingToPointAtIsSkippedAndTheTutorialStillEnds) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    ASSERT_NO_FATAL_FAILURE(game.Tap(kUnlockSoft));
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstClothes(game));
    ASSERT_EQ(Step(game), "Tutorial_Achievements_Open");
    // The player collects the ready achievements another way first.
    ASSERT_NO_FATAL_FAILURE(game.Tap("BottomMenu/Bar/Achievements"));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollectItems));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollectVideos));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Achievements/Sheet/Close"));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kAchievementsButton));
    // No ready achievement is left to point at: the last steps are passed over.
    EXPECT_EQ(Step(game), "none");
    EXPECT_EQ(StoredKey(game), 1);
    EXPECT_TRUE(game.HasPanel("Achievements"));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Achievements/Sheet/Close"));
}

// Room tasks count and their strip shows from the start for a player who finished the
// tutorial in an earlier session.
TEST(Tutorial, AReturningPlayerHasRoomTasksFromTheStart) {
    DriverFixture game(DriverFixture::TutorialDone());
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    ASSERT_NO_FATAL_FAILURE(game.Do("restart"));
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    EXPECT_EQ(Step(game), "none");
    EXPECT_FALSE(Tutorial(game).IsRunning());
    EXPECT_TRUE(game.Get<RoomAchievementsManager>().IsListeningEnabled());
    EXPECT_TRUE(game.Get<CompositeRoomTaskHeader>().IsOpen());
}

}  // namespace
}  // namespace vc::test
