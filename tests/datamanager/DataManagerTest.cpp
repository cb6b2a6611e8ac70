/*
 * Tests DataManager from first start to restart: its defaults, what survives in storage, the
 * guards on spending, and how old, damaged or unreadable data is read. Balances and single values
 * go to the preferences under string keys, while rooms, items, tasks and videos go into one
 * versioned player document. A typical test plants data or runs operations, calls Boot or Restart,
 * and reads the state back from the running manager. Restart destroys the manager and makes a new
 * one, so references taken before it must not be used afterwards.
 */
#include "game/Managers/DataManager.h"

#include <gtest/gtest.h>

#include "datamanager/DataManagerFixture.h"
#include "engine/log/Log.h"
#include "game/GameScene.h"
#include "game/RemoteConfig/RemoteConfigManager.h"
#include "game/Utils/RewardCalculator.h"

namespace vc {
namespace {

using engine::LogCapture;
using engine::WallTime;
using test::EventLog;

class DataManagerTest : public ::testing::Test, protected test::DataManagerFixture {};

TEST_F(DataManagerTest, FirstRunDefaultsAndDocument) {
    EventLog log;
    // Attached before Awake so that the load event cannot be missed. Awake alone does not finish
    // loading; Start does, and raises DataLoad once.
    log.Attach(Dm());
    Dm().Awake();
    EXPECT_FALSE(Dm().IsDataLoaded());
    Dm().Start();
    const DataManager& dm = Dm();

    EXPECT_EQ(log.events, (std::vector<std::string>{"DataLoad"}));
    EXPECT_TRUE(dm.IsDataLoaded());
    EXPECT_EQ(dm.SoftCurrency(), 0.0);
    EXPECT_EQ(dm.HardCurrency(), 0.0);
    EXPECT_EQ(dm.SubscribersCurrency(), 0.0);
    EXPECT_EQ(dm.TotalViews(), 0.0);
    // The counter starts at 1, not 0, so later tests expect one more than the number of videos
    // they complete.
    EXPECT_EQ(dm.TotalRecordedVideos(), 1);
    EXPECT_EQ(dm.CalendarDay(), -1);
    EXPECT_EQ(dm.CalendarWeek(), 0);
    EXPECT_EQ(dm.CalendarTime(), 0);
    EXPECT_EQ(dm.ChannelName(), "Your new Channel");
    EXPECT_EQ(dm.CurrentRoom(), RoomEnum::LivingRoom);
    EXPECT_EQ(dm.PreviousRoom(), RoomEnum::LivingRoom);
    EXPECT_EQ(dm.LastOpenedRoom(), RoomEnum::LivingRoom);
    EXPECT_EQ(dm.VideoTopic(), TopicEnum::None);
    EXPECT_EQ(dm.LastExit(), "");
    EXPECT_FALSE(dm.LastExitTime().has_value());
    EXPECT_FALSE(dm.IsCollaboration());

    ASSERT_EQ(dm.RoomDatas().size(), 2u);
    for (RoomEnum room : {RoomEnum::LivingRoom, RoomEnum::FootballRoom}) {
        EXPECT_EQ(dm.RoomDatas().at(room), (RoomData{1.0f, room, {}}));
    }
    using W = WardrobeCatergoryEnum;
    // Item 0 is owned in each category but Hair, which starts with 51 and 8. The lists are
    // compared in order, and 8 is the one worn at first.
    EXPECT_EQ(dm.WardrobeDatas(), (std::map<W, std::vector<std::uint32_t>>{{W::Top, {0}},
                                                                           {W::Bottom, {0}},
                                                                           {W::Shoes, {0}},
                                                                           {W::Glasses, {0}},
                                                                           {W::Hair, {51, 8}}}));
    EXPECT_EQ(dm.DressedItemsData(),
              (std::map<W, std::uint32_t>{
                  {W::Top, 0}, {W::Bottom, 0}, {W::Shoes, 0}, {W::Glasses, 0}, {W::Hair, 8}}));
    std::vector<RoomEnum> taskRooms;
    for (const auto& [room, tasks] : dm.RoomAchievementData()) {
        taskRooms.push_back(room);
        EXPECT_TRUE(tasks.empty());
    }
    // The rooms with task maps are not the two that are open at the start. This is why tasks can
    // be counted for a locked SportRoom but not for LivingRoom.
    EXPECT_EQ(taskRooms, (std::vector<RoomEnum>{RoomEnum::SportRoom, RoomEnum::DanceRoom,
                                                RoomEnum::MusicRoom, RoomEnum::Kitchen}));
    using Z = ZooShopCategoryEnum;
    EXPECT_EQ(dm.ZooShopDatas(),
              (std::map<Z, std::vector<std::uint32_t>>{{Z::Pets, {0}}, {Z::Hats, {0}}}));
    EXPECT_EQ(dm.ZooDressedItemsData(), (std::map<Z, std::uint32_t>{{Z::Pets, 0}, {Z::Hats, 0}}));
    EXPECT_TRUE(dm.RelevantVideos().empty());
    EXPECT_TRUE(dm.ImageDatas().empty());

    // Stored only by the first saving operation.
    Dm().AddCurrecy(5, CurrencyEnum::Soft);
    // Changing a balance writes the preferences only, so there is still no document until the
    // wardrobe item is unlocked.
    EXPECT_FALSE(t.Saves().Exists(DataManager::kPlayerDataId));
    Dm().UnlockWardrobeItem(W::Top, 1);
    EXPECT_TRUE(t.Saves().Exists(DataManager::kPlayerDataId));
}

TEST_F(DataManagerTest, BalancesAndScalarsSurviveARestartInInvariantText) {
    Boot();
    DataManager& dm = Dm();
    dm.AddCurrecy(500, CurrencyEnum::Soft);
    // Spending lowers the balance but not the total views: 500 - 500 + 1234.5 leaves 1234.5 soft,
    // while the views add up to 500 + 1234.5 = 1734.5.
    dm.SubstractCurrency(500, CurrencyEnum::Soft);
    dm.AddCurrecy(1234.5, CurrencyEnum::Soft);
    dm.AddCurrecy(0.1, CurrencyEnum::Hard);
    // 0.1 + 0.2 is 0.30000000000000004 as a double. The stored text must keep all these digits, or
    // the balance would change a little with a restart.
    dm.AddCurrecy(0.2, CurrencyEnum::Hard);
    dm.AddCurrecy(7, CurrencyEnum::Subcrisbers);
    // Takes 7 down to -3, which is accepted while the game runs and stored as it is.
    dm.SubstractCurrency(10, CurrencyEnum::Subcrisbers);  // no lower bound
    dm.SetRoom(RoomEnum::DanceRoom);
    dm.SetPreviousRoom(RoomEnum::SportRoom);
    dm.SaveLastOpenedRoom(RoomEnum::MusicRoom);
    // The index counts from zero, so 3 comes back as ProgressButton_4.
    dm.SaveButtonProgress(3);
    dm.SaveVideoTopic(TopicEnum::Dance);
    dm.SaveVideoProgress(12.5f);
    dm.CollectNextCalendarWeek();
    dm.SetCalendarDayReward(4);
    dm.SetCalendarCollectedTime(30);
    dm.SetMostViewedTopic(TopicEnum::Music);
    dm.SetChannelName("Мой канал");
    dm.SaveCollabBlogger(BloggersEnum::Pendrel);
    dm.SetCollaborationState(true);
    dm.CompleteRecordVideo(24);

    // The keys are spelled out instead of taken from the constants, so renaming one fails here. A
    // renamed key would leave existing players without their stored value.
    EXPECT_EQ(t.Prefs().GetString("softCurrencyKey"), "1234.5");
    EXPECT_EQ(t.Prefs().GetString("totalViewsCountKey"), "1734.5");
    EXPECT_EQ(t.Prefs().GetString("hardCurrencyKey"), "0.30000000000000004");
    Restart();
    // The reference above points at the manager that Restart has destroyed, so a new one is taken.
    const DataManager& r = Dm();
    EXPECT_EQ(r.SoftCurrency(), 1234.5);
    EXPECT_EQ(r.TotalViews(), 1734.5);
    EXPECT_EQ(r.HardCurrency(), 0.1 + 0.2);
    // A negative balance reads as damage: the value before the last write comes back.
    EXPECT_EQ(r.SubscribersCurrency(), 7.0);
    EXPECT_EQ(r.CurrentRoom(), RoomEnum::DanceRoom);
    EXPECT_EQ(r.PreviousRoom(), RoomEnum::SportRoom);
    EXPECT_EQ(r.LastOpenedRoom(), RoomEnum::MusicRoom);
    EXPECT_EQ(r.ButtonProgressEnum(), ButtonProgressEnum::ProgressButton_4);
    EXPECT_EQ(r.VideoTopic(), TopicEnum::Dance);
    EXPECT_EQ(r.VideoProgress(), 12.5f);
    EXPECT_EQ(r.CalendarWeek(), 1);
    EXPECT_EQ(r.CalendarDay(), 4);
    EXPECT_EQ(r.CalendarTime(), 30);
    EXPECT_EQ(r.MostViewedTopic(), TopicEnum::Music);
    EXPECT_EQ(r.ChannelName(), "Мой канал");
    EXPECT_EQ(r.CollabBlogger(), BloggersEnum::Pendrel);
    EXPECT_TRUE(r.IsCollaboration());
    EXPECT_EQ(r.TotalRecordedVideos(), 2);
}

TEST_F(DataManagerTest, DocumentSurvivesARestart) {
    Boot();
    DataManager& dm = Dm();
    dm.AddCurrecy(10000, CurrencyEnum::Soft);
    dm.UnlockRoom(RoomEnum::SportRoom);
    dm.UnlockEquipmentItem(84, RoomEnum::LivingRoom, CurrencyEnum::Soft,
                           EquipmentEnum::Room_1_Item_1, 0);
    // One unlock and one upgrade give the item level 2, which is what the restarted game must
    // show.
    dm.UpgradeEquipmentItem(93, RoomEnum::LivingRoom, CurrencyEnum::Soft,
                            EquipmentEnum::Room_1_Item_1);
    dm.SetRoomLevel(*dm.GetRoomDataByType(RoomEnum::SportRoom), 1.25f);
    dm.UnlockImageItem(100, CurrencyEnum::Soft, ImageEnum::Hair);
    dm.UpgradeImageItem(201, CurrencyEnum::Soft, ImageEnum::Hair);
    dm.UnlockZooShopItem(ZooShopCategoryEnum::Pets, 3);
    dm.SetPetDressedItem(ZooShopCategoryEnum::Pets, 3);
    dm.SetCharacterDressedItem(WardrobeCatergoryEnum::Hair, 51);
    dm.SetAchievementData(AchievementEventEnum::SpendSoft);
    dm.SetAchievementData(AchievementEventEnum::SpendSoft);
    // The extra argument makes this a collection, not a count: the two calls before it leave a
    // count of 2, and the record ends as {2, 0}.
    dm.SetAchievementData(AchievementEventEnum::SpendSoft, 0);
    dm.SetRoomAchievementData(RoomEnum::SportRoom, AchievementEventEnum::RecordForce);
    dm.SetRoomAchievementData(RoomEnum::SportRoom, AchievementEventEnum::RecordForce);
    dm.SetRoomAchievementIsCollected(RoomEnum::SportRoom, AchievementEventEnum::RecordForce);
    dm.UpdateTopicUsability(TopicEnum::Sport_Force, 2);
    dm.AddBoosterData(BoostersEnum::DoubleViews_Main, 90);
    // A second value for the same booster replaces the first, so 45 is expected, not 135.
    dm.AddBoosterData(BoostersEnum::DoubleViews_Main, 45);
    t.Clock().AdvanceWall(3600);
    // Completing a video saves the whole document, so changes that do not save by themselves, such
    // as the topic count, are stored by now.
    dm.CompleteRecordVideo(12);
    // Equals the time stored with the video because the test moves the wall clock by hand and does
    // not do so between the two lines.
    const WallTime recordedAt = t.Clock().Now();

    Restart();
    const DataManager& r = Dm();
    EXPECT_EQ(r.RoomDatas().at(RoomEnum::LivingRoom).EquipmentDatas,
              (std::vector<EquipmentData>{{EquipmentEnum::Room_1_Item_1, 2, 0}}));
    EXPECT_EQ(r.RoomDatas().at(RoomEnum::SportRoom).RoomLevel, 1.25f);
    EXPECT_EQ(r.ImageDatas(), (std::vector<ImageData>{{ImageEnum::Hair, 2}}));
    EXPECT_EQ(r.ZooShopDatas().at(ZooShopCategoryEnum::Pets), (std::vector<std::uint32_t>{0, 3}));
    EXPECT_EQ(r.ZooDressedItemsData().at(ZooShopCategoryEnum::Pets), 3u);
    EXPECT_EQ(r.DressedItemsData().at(WardrobeCatergoryEnum::Hair), 51u);
    EXPECT_EQ(r.AchievementData().at(AchievementEventEnum::SpendSoft), (AchievementData{2, 0}));
    EXPECT_EQ(r.RoomAchievementData().at(RoomEnum::SportRoom).at(AchievementEventEnum::RecordForce),
              (RoomAchievementData{true, 2}));
    EXPECT_EQ(r.TopicUsabilityData().at(TopicEnum::Sport_Force), 2);
    EXPECT_EQ(r.BoostersData().at(BoostersEnum::DoubleViews_Main), 45);
    ASSERT_EQ(r.RelevantVideos().size(), 1u);
    EXPECT_EQ(r.RelevantVideos()[0], (RelevantVideoData{recordedAt, 12.0}));
    EXPECT_EQ(r.SoftCurrency(), 10000 - 84 - 93 - 100 - 201);
}

TEST_F(DataManagerTest, RecentVideosStopAtTenWhileTheCounterGoesOn) {
    Boot();
    std::vector<bool> savedBeforeEvent;
    // Notes at each event whether a document exists yet. Only the first answer is telling, since
    // later rounds find the document saved by the round before.
    Dm().RecordedVideosUpdateAction.Subscribe(
        [&] { savedBeforeEvent.push_back(t.Saves().Exists(DataManager::kPlayerDataId)); });
    for (int i = 0; i < 12; ++i) {
        t.Clock().AdvanceWall(60);
        Dm().CompleteRecordVideo(24);
    }
    EXPECT_EQ(Dm().RelevantVideos().size(), 10u);
    EXPECT_EQ(Dm().TotalRecordedVideos(), 13);
    // Once ten videos are kept, further ones are left out and no old one is dropped. The tenth was
    // recorded at minute 10 and the clock now stands at minute 12, so the last entry is two
    // minutes old. Had the oldest been dropped instead, the last entry would carry the current
    // time.
    EXPECT_EQ(Dm().RelevantVideos().back().RecordVideoTime, t.Clock().Now().AddSeconds(-2 * 60.0));
    EXPECT_FALSE(savedBeforeEvent.front());  // raised before the document is saved
    EXPECT_EQ(t.Prefs().GetInt("totalRecordedVideosKey"), 13);
}

TEST_F(DataManagerTest, AvailabilityCheck) {
    Boot();
    DataManager& dm = Dm();
    dm.AddCurrecy(3, CurrencyEnum::Hard);
    int notEnough = 0;
    dm.CurrencyNotEnoughAction.Subscribe([&] { ++notEnough; });

    EXPECT_FALSE(dm.CheckCurrencyAvailability(10, CurrencyEnum::Hard));
    EXPECT_EQ(dm.CurrencyDifference(), 5.0);
    EXPECT_EQ(dm.CurrencyDifferenceEnum(), CurrencyEnum::Hard);
    EXPECT_EQ(notEnough, 1);
    dm.AddCurrecy(7, CurrencyEnum::Hard);
    // 3 + 7 is exactly the 10 asked for: a balance equal to the price is enough.
    EXPECT_TRUE(dm.CheckCurrencyAvailability(10, CurrencyEnum::Hard));

    // The difference is set on success too, the currency only on failure.
    dm.AddCurrecy(40, CurrencyEnum::Subcrisbers);
    EXPECT_TRUE(dm.CheckCurrencyAvailability(25, CurrencyEnum::Subcrisbers));
    // The difference is price minus balance, so 25 - 40 gives -15 and a negative value means money
    // to spare. The currency still says Hard, left from the failed check above.
    EXPECT_EQ(dm.CurrencyDifference(), -15.0);
    EXPECT_EQ(dm.CurrencyDifferenceEnum(), CurrencyEnum::Hard);
    EXPECT_FALSE(dm.CheckCurrencyAvailability(50, CurrencyEnum::Subcrisbers));
    EXPECT_EQ(dm.CurrencyDifference(), 10.0);
    EXPECT_EQ(dm.CurrencyDifferenceEnum(), CurrencyEnum::Subcrisbers);

    // Other currencies always fail and leave the difference alone.
    EXPECT_FALSE(dm.CheckCurrencyAvailability(0, CurrencyEnum::Dollars));
    EXPECT_EQ(dm.CurrencyDifference(), 10.0);
    EXPECT_EQ(dm.CurrencyDifferenceEnum(), CurrencyEnum::Dollars);
    // Three checks failed: Hard, Subcrisbers and Dollars. The last fails even at a price of 0,
    // because that currency cannot be checked.
    EXPECT_EQ(notEnough, 3);
    // A check never spends: the 3 and the 7 added above are still there.
    EXPECT_EQ(dm.HardCurrency(), 10.0);
}

TEST_F(DataManagerTest, SoftShortfallIsTheRewardOfOneVideo) {
    // This is class-wide state that would otherwise carry over from tests run earlier in the same
    // process, so it is reset before the scene is built.
    RemoteConfigManager::ResetClassState();
    GameScene scene(t.Engine());  // its calculator prices the video
    Boot();
    RewardCalculator* instance = RewardCalculator::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_FALSE(Dm().CheckCurrencyAvailability(1, CurrencyEnum::Soft));
    // The price is 1 and the balance 0, yet the difference is not 1: for soft currency it is what
    // the calculator gives for a video.
    EXPECT_EQ(Dm().CurrencyDifference(), instance->CalculateViews());
    EXPECT_EQ(Dm().CurrencyDifferenceEnum(), CurrencyEnum::Soft);
}

TEST_F(DataManagerTest, GuardsAgainstChargesForNothing) {
    Boot();
    DataManager& dm = Dm();
    dm.AddCurrecy(1000, CurrencyEnum::Soft);
    LogCapture log;
    // This call and those after it must each be refused without touching a balance. SportRoom is
    // locked, so neither buying nor upgrading there may charge the 100.
    dm.UnlockEquipmentItem(100, RoomEnum::SportRoom, CurrencyEnum::Soft,
                           EquipmentEnum::Room_2_Item_1, 0);
    dm.UpgradeEquipmentItem(100, RoomEnum::SportRoom, CurrencyEnum::Soft,
                            EquipmentEnum::Room_2_Item_1);
    // Here the room is open but the item is not owned. The refusal is logged with the item's name.
    dm.UpgradeEquipmentItem(100, RoomEnum::LivingRoom, CurrencyEnum::Soft,
                            EquipmentEnum::Room_1_Item_1);
    dm.UpgradeImageItem(100, CurrencyEnum::Soft, ImageEnum::Top);
    // LivingRoom has no task map, and counting a task must not create one.
    dm.SetRoomAchievementData(RoomEnum::LivingRoom, AchievementEventEnum::RecordForce);
    // Adding NaN would turn the balance into NaN for good, and subtracting infinity would leave
    // minus infinity. Such amounts are dropped before the sum.
    dm.AddCurrecy(std::numeric_limits<double>::quiet_NaN(), CurrencyEnum::Soft);
    dm.SubstractCurrency(std::numeric_limits<double>::infinity(), CurrencyEnum::Hard);
    dm.UnlockRoom(RoomEnum::LivingRoom);

    EXPECT_EQ(dm.SoftCurrency(), 1000.0);
    EXPECT_EQ(dm.HardCurrency(), 0.0);
    EXPECT_FALSE(dm.RoomAchievementData().contains(RoomEnum::LivingRoom));
    EXPECT_TRUE(dm.RoomDatas().at(RoomEnum::LivingRoom).EquipmentDatas.empty());
    EXPECT_TRUE(log.Contains("UnlockRoom EXISTS"));
    EXPECT_TRUE(log.Contains("Room_1_Item_1"));
    // The stored text is checked as well as the memory, since a bad amount written to storage
    // would come back as damage at the next start.
    EXPECT_EQ(t.Prefs().GetString("softCurrencyKey"), "1000");
}

TEST_F(DataManagerTest, StoredCollaborationStateReadsTrueOnlyForOne) {
    // Only the exact value 1 means true; 2 and -1 do not, although both would be true if converted
    // to bool.
    for (auto [stored, expected] : {std::pair{1, true}, {2, false}, {0, false}, {-1, false}}) {
        t.Prefs().SetInt("collaborationStateKey", stored);
        Restart();
        EXPECT_EQ(Dm().IsCollaboration(), expected) << stored;
    }
}

TEST_F(DataManagerTest, PauseAndResumeWriteTheLastExitInstant) {
    t.Clock().SetUtcOffsetMinutes(120);
    Boot();
    Dm().OnApplicationPause(true);
    t.Clock().AdvanceWall(5 * 3600);
    // Resuming writes the time too, so the pause written five hours earlier is replaced and the
    // later instant is the one expected after the restart.
    Dm().OnApplicationPause(false);
    const WallTime resumedAt = t.Clock().Now();
    EXPECT_EQ(Dm().LastExit(), "");  // the value read at start

    // The stored text has to name an instant, not a local clock reading. If it were read in the
    // new zone, the result would be off by the 420 minutes between the two offsets.
    t.Clock().SetUtcOffsetMinutes(-300);  // travelled before the next start
    Restart();
    EXPECT_EQ(Dm().LastExit(), resumedAt.ToIso8601());
    ASSERT_TRUE(Dm().LastExitTime().has_value());
    EXPECT_EQ(Dm().LastExitTime()->unixMs, resumedAt.unixMs);
    // The restart does not move the wall clock, so no time has passed since the stored instant.
    EXPECT_EQ(t.Clock().Now().SecondsSince(*Dm().LastExitTime()), 0.0);
}

TEST_F(DataManagerTest, ReadsValuesALegacyBuildWroteInTheDeviceLocale) {
    // These three texts use different separators: a decimal comma, spaces between thousands with a
    // decimal comma, and commas between thousands with a decimal point. In each of them the last
    // separator is the decimal one.
    t.Prefs().SetString("softCurrencyKey", "1234,5");
    t.Prefs().SetString("hardCurrencyKey", "1 234,75");
    t.Prefs().SetString("subscribersCurrencyKey", "1,234.5");
    t.Prefs().SetString("lastExitKey", "05.01.2026 08:30:00");
    t.Clock().SetUtcOffsetMinutes(60);
    Boot();
    EXPECT_EQ(Dm().SoftCurrency(), 1234.5);
    EXPECT_EQ(Dm().HardCurrency(), 1234.75);
    EXPECT_EQ(Dm().SubscribersCurrency(), 1234.5);
    EXPECT_EQ(Dm().LastExit(), "05.01.2026 08:30:00");
    ASSERT_TRUE(Dm().LastExitTime().has_value());
    // The old format carries no offset, so the device's current one is applied: 08:30 at +60
    // minutes is 07:30 UTC. The text itself is kept as it was read.
    EXPECT_EQ(*Dm().LastExitTime(), WallTime::FromLocal({2026, 1, 5, 8, 30, 0, 0}, 60));

    // Written back invariantly on the next change.
    Dm().AddCurrecy(0.5, CurrencyEnum::Soft);
    // 1234.5 + 0.5 is whole, so it is written without a decimal part or separators.
    EXPECT_EQ(t.Prefs().GetString("softCurrencyKey"), "1235");
}

TEST_F(DataManagerTest, UnreadableLastExitMeansNeverLeft) {
    t.Prefs().SetString("lastExitKey", "sometime");
    LogCapture log;
    Boot();
    EXPECT_EQ(Dm().LastExit(), "sometime");
    // The text stays available but there is no time to go with it, so callers must test for a
    // value before using it.
    EXPECT_FALSE(Dm().LastExitTime().has_value());
    EXPECT_TRUE(log.Contains("sometime"));
}

// Damaged or forged stored times count as no time away, so they pay no offline earnings.
TEST_F(DataManagerTest, MalformedLastExitIsNoTimeAway) {
    // Each text looks nearly right but breaks one rule: an offset out of range, a minus sign
    // inside the offset or the date, 31 February in both formats, and the year 0. A reader that
    // rolled 31 February over into March would fail here.
    for (const char* text : {"2026-01-05T08:00:00.000+99:99", "2026-01-05T08:00:00.000-01:-5",
                             "2026-0-1-05T08:00:00.000+00:00", "2026-02-31T08:00:00.000+00:00",
                             "31.02.2026 08:00:00", "05.01.0000 08:00:00"}) {
        t.Prefs().SetString("lastExitKey", text);
        // Created anew for each text, so a message logged for the previous one cannot satisfy the
        // check.
        LogCapture log;
        Restart();
        EXPECT_FALSE(Dm().LastExitTime().has_value()) << text;
        EXPECT_TRUE(log.Contains("unreadable last exit time")) << text;
    }
}

TEST_F(DataManagerTest, ChannelNamesAreAlwaysText) {
    // Neither escaped byte forms valid UTF-8 here. Each is replaced by U+FFFD, whose three bytes
    // appear in the expected text, both when a stored name is loaded and when a new one is set.
    t.Prefs().SetString("channelNameKey", "Caf\xe9 \xff");
    LogCapture log;
    Boot();
    EXPECT_EQ(Dm().ChannelName(), "Caf\xEF\xBF\xBD \xEF\xBF\xBD");
    EXPECT_TRUE(log.Contains("repaired"));
    Dm().SetChannelName("New\x80");
    EXPECT_EQ(Dm().ChannelName(), "New\xEF\xBF\xBD");
    // The repaired name is what gets stored, so the next start has nothing left to repair.
    EXPECT_EQ(t.Prefs().GetString("channelNameKey"), "New\xEF\xBF\xBD");
}

TEST_F(DataManagerTest, UnreadableDocumentIsKeptAsideAndTheEarlierVersionLoads) {
    Boot();
    Dm().UnlockRoom(RoomEnum::SportRoom);
    Dm().UnlockRoom(RoomEnum::DanceRoom);
    // Cut off in the middle, as a broken write might leave it. The two unlocks above saved one
    // revision each, so this third one is the newest and is tried first.
    t.Saves().Save(DataManager::kPlayerDataId, "{\"RoomDatas\": {\"LivingRoom\": ", 1);
    LogCapture log;
    Restart();

    // DanceRoom was added by the second save, so its presence shows that the load went back one
    // revision and not two.
    EXPECT_TRUE(Dm().RoomDatas().contains(RoomEnum::DanceRoom));
    EXPECT_TRUE(log.Contains("not valid JSON"));
    auto versions = t.Saves().Versions(DataManager::kPlayerDataId);
    ASSERT_EQ(versions.size(), 3u);
    // Versions lists the newest first. The broken revision is marked with the reason and kept, not
    // deleted.
    EXPECT_EQ(versions.front().unreadableReason, "not valid JSON");

    // A document from a newer build is not read as an old one either.
    t.Saves().Save(DataManager::kPlayerDataId, "{}", 99);
    Restart();
    EXPECT_TRUE(Dm().RoomDatas().contains(RoomEnum::DanceRoom));
}

TEST_F(DataManagerTest, NoReadableDocumentStartsAFirstRunButKeepsTheStoredOnes) {
    // Both texts are valid JSON of the wrong shape: an array instead of an object, and a number
    // where the rooms should be.
    t.Saves().Save(DataManager::kPlayerDataId, "[1, 2]", 1);
    t.Saves().Save(DataManager::kPlayerDataId, "{\"RoomDatas\": 5}", 1);
    LogCapture log;
    Boot();
    EXPECT_EQ(Dm().RoomDatas().size(), 2u);
    EXPECT_TRUE(log.Contains("no readable player document"));
    Dm().SaveData();
    for (int i = 0; i < 6; ++i) {
        Dm().SaveData();
    }
    auto versions = t.Saves().Versions(DataManager::kPlayerDataId);
    // Seven saves were made on top of the two unreadable documents, which would be nine revisions.
    // Seven are left and the oldest is still the first unreadable one, so the limit on old
    // revisions removed readable saves and passed over it.
    EXPECT_EQ(versions.size(), 7u);
    EXPECT_EQ(versions.back().text, "[1, 2]");
}

TEST_F(DataManagerTest, DocumentWithoutSomeMembersLoadsThemEmpty) {
    t.Saves().Save(DataManager::kPlayerDataId,
                   R"({"RoomDatas": {"LivingRoom": {"RoomLevel": 2, "RoomEnum": "LivingRoom"}}})",
                   1);
    Boot();
    // The level is stored as the whole number 2 and must still read as a float.
    EXPECT_EQ(Dm().RoomDatas().at(RoomEnum::LivingRoom).RoomLevel, 2.0f);
    EXPECT_TRUE(Dm().RoomDatas().at(RoomEnum::LivingRoom).EquipmentDatas.empty());
    // The defaults of a first run apply only when there is no document. Members missing from an
    // existing one stay empty, with no starting items filled in.
    EXPECT_TRUE(Dm().ZooShopDatas().empty());
    EXPECT_TRUE(Dm().WardrobeDatas().empty());
    EXPECT_TRUE(Dm().RoomAchievementData().empty());
    EXPECT_TRUE(Dm().ImageDatas().empty());
    Dm().UnlockZooShopItem(ZooShopCategoryEnum::Pets, 1);
    // The category did not exist and is created by the unlock. It holds just item 1, without the
    // item 0 that a first run would have put there.
    EXPECT_EQ(Dm().ZooShopDatas().at(ZooShopCategoryEnum::Pets), (std::vector<std::uint32_t>{1}));
}

}  // namespace
}  // namespace vc
