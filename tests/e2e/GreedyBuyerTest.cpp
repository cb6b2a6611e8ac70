/*
 * Plays the game from the end of the tutorial to its completion with a simple simulated player, to
 * show that it can be finished and that its rooms open in order. Each round records one video,
 * spends the soft currency on the cheapest useful items, then opens the rooms and topics that have
 * become ready and collects goals. The player taps some buttons by path and calls controllers
 * directly for the rest. Many of those calls act on the current room, so the code switches rooms
 * around them and afterwards returns to the newest one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <set>

#include "DriverFixture.h"
#include "engine/scene/EngineContext.h"
#include "engine/time/Clock.h"
#include "engine/ui/UITree.h"
#include "game/Controllers/EquipmentController.h"
#include "game/Controllers/TopicsController.h"
#include "game/Extensions/EnumExtention.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Tasks/Managers/RoomTaskManager.h"
#include "game/UI/Headers/CompositeRoomTaskHeader.h"
#include "game/UI/Panels/VideoEndPanel.h"

namespace vc::test {
namespace {

constexpr float kStep = 0.25f;  // coarse frames: hours of play in a test
// At 0.25 s a frame this gives 8 * 0.25 = 2 taps in each frame.
constexpr int kTapsPerSecond = 8;

// A player who always buys the cheapest item that still helps, records videos in between and
// collects every goal as soon as it is reached.
class GreedyBuyer {
public:
    // Keeps a reference, so the fixture must outlive the player.
    explicit GreedyBuyer(DriverFixture& game) : _game(game) {}

    double GameSeconds() const { return _seconds; }
    int Videos() const { return _videos; }

    // The player's game time passes through here, which keeps _seconds in line with the scene.
    // Advancing the driver elsewhere would not be counted.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _game.Driver().Scene().Step(kStep);
            _seconds += kStep;
        }
    }

    // A failed tap is an ordinary answer here, not a test failure. Callers use it to try buttons
    // that may not be on screen.
    bool TryTap(std::string_view path) {
        return _game.Driver().Services().Context().ui->Tap(path).Ok();
    }

    void CollectGoals() {
        auto& header = _game.Get<CompositeRoomTaskHeader>();
        // The size and the slot are read again on each turn, because collecting a goal can change
        // the strip.
        for (std::size_t i = 0; i < header.Slots().size(); ++i) {
            if (header.Slots()[i]->IsReadyToCollect() &&
                TryTap("MainScreen/RoomTasksHeader/Slots/Slot" + std::to_string(i) + "/Back")) {
                // Tried after the slot itself took the tap. The frame that follows lets the game
                // react before the next slot is looked at.
                TryTap("PopUps/RoomTaskPopUp/Card/Buttons/Accept");
                Step();
            }
        }
        // A collected goal or a check can have opened a room. Its pop-up is accepted here and
        // given three frames, 0.75 s.
        if (TryTap("PopUps/NewRoomPopUp/Card/Buttons/Accept")) {
            Step(3);
        }
    }

    void OpenWhatIsReady() {
        auto& data = _game.Get<DataManager>();
        auto& tasks = _game.Get<RoomTaskManager>();
        for (const RoomTaskBlock& block : tasks.Blocks()) {
            const RoomEnum room = block.RoomEnum();
            // A room without saved data is still closed, so its own task is checked and its topics
            // are left for a later call.
            if (!data.RoomDatas().contains(room)) {
                tasks.CheckRoomTask(room, nullptr, false);
                continue;
            }
            for (const TopicTaskBlock& topic : block.TopicTaskBlocks()) {
                tasks.CheckTopicTask(room, topic.TopicEnum(), false);
            }
        }
        CollectGoals();
    }

    // Whether buying in `room` helps: it is the newest room, or a goal shown counts upgrades of
    // that room or of one of its items.
    bool Useful(RoomEnum room, EquipmentEnum item, RoomEnum newest) {
        // In the newest room every item counts as useful, whether or not a goal asks for it.
        if (room == newest) {
            return true;
        }
        // None as the item means that any item of the room counts. UpgradeSportRoom thus accepts
        // everything in the sport room, while UpgradeItemBarbell accepts just Room_2_Item_4 there.
        // A goal missing from this table does not make an older room worth buying in.
        static const std::map<AchievementEventEnum, std::pair<RoomEnum, EquipmentEnum>> kGoals = {
            {AchievementEventEnum::UpgradeSportRoom, {RoomEnum::SportRoom, EquipmentEnum::None}},
            {AchievementEventEnum::UpgradeDanceRoom, {RoomEnum::DanceRoom, EquipmentEnum::None}},
            {AchievementEventEnum::UpgradeMusicRoom, {RoomEnum::MusicRoom, EquipmentEnum::None}},
            {AchievementEventEnum::UpgradeLivingRoom, {RoomEnum::LivingRoom, EquipmentEnum::None}},
            {AchievementEventEnum::UpgradeItemDumbbells,
             {RoomEnum::SportRoom, EquipmentEnum::Room_2_Item_1}},
            {AchievementEventEnum::UpgradeItemBarbell,
             {RoomEnum::SportRoom, EquipmentEnum::Room_2_Item_4}},
            {AchievementEventEnum::UpgradeItemTreadmill,
             {RoomEnum::SportRoom, EquipmentEnum::Room_2_Item_5}},
            {AchievementEventEnum::UpgradeItemDJPult,
             {RoomEnum::DanceRoom, EquipmentEnum::Room_3_Item_4}},
            {AchievementEventEnum::UpgradeItemMicro,
             {RoomEnum::MusicRoom, EquipmentEnum::Room_4_Item_5}},
        };
        const auto [goals, goalRoom] = _game.Get<CompositeRoomTaskHeader>().GetActiveTasks();
        for (AchievementEventEnum goal : goals) {
            auto it = kGoals.find(goal);
            if (it != kGoals.end() && it->second.first == room &&
                (it->second.second == EquipmentEnum::None || it->second.second == item)) {
                return true;
            }
        }
        return false;
    }

    // Takes the last block whose room has saved data, so the result depends on Blocks() listing
    // rooms in the order they open. With no match it falls back to the living room.
    RoomEnum NewestRoom() {
        auto& data = _game.Get<DataManager>();
        RoomEnum newest = RoomEnum::LivingRoom;
        for (const RoomTaskBlock& block : _game.Get<RoomTaskManager>().Blocks()) {
            if (data.RoomDatas().contains(block.RoomEnum())) {
                newest = block.RoomEnum();
            }
        }
        return newest;
    }

    // Buys while it pays: the cheapest useful item of any open room.
    void Buy() {
        auto& data = _game.Get<DataManager>();
        auto& equipment = _game.Get<EquipmentController>();
        // Each pass buys at most one item and then searches again, since a purchase changes prices
        // and levels and may open a room. With 30 to spend and useful items at 10 and 50, it buys
        // the first and stops at the second, because 20 is left. The bound of 300 ends the loop
        // even if money never runs short.
        for (int guard = 0; guard < 300; ++guard) {
            const RoomEnum newest = NewestRoom();
            RoomEnum bestRoom = RoomEnum::Default;
            EquipmentEnum best = EquipmentEnum::None;
            bool bestOpen = false;
            double bestPrice = std::numeric_limits<double>::max();
            for (const auto& [room, saved] : data.RoomDatas()) {
                if (room == RoomEnum::FootballRoom) {
                    continue;
                }
                // PrepareEquipmentData takes no room, so the room to look at has to be made
                // current first.
                data.SetRoom(room);
                for (const EquipmentItemData& item :
                     equipment.PrepareEquipmentData().EquipmentDatas()) {
                    // A closed item costs its unlock price, an open one its next upgrade.
                    const double price =
                        item.IsOpen() ? item.UpgradeSoftCost() : item.UnlockSoftCost();
                    // Items at the top level are passed over. The strict comparison keeps the
                    // first of several items at the same price.
                    if (item.Level() < equipment._maxItemLevel && price < bestPrice &&
                        Useful(room, item.UpgradeItemEnum(), newest)) {
                        bestPrice = price;
                        best = item.UpgradeItemEnum();
                        bestRoom = room;
                        bestOpen = item.IsOpen();
                    }
                }
            }
            // The scan leaves its last room current, so the newest is restored before either way
            // out.
            data.SetRoom(newest);
            // The cheapest useful item is the one compared, so if it is too dear, all other useful
            // ones are too. The list is prepared again to match the restored room.
            if (best == EquipmentEnum::None || bestPrice > data.SoftCurrency()) {
                equipment.PrepareEquipmentData();
                return;
            }
            // The purchase calls name an item but no room, so its room must be current and its
            // list prepared before them.
            data.SetRoom(bestRoom);
            equipment.PrepareEquipmentData();
            const bool done = bestOpen ? equipment.OnEquipmentUpgrade(best, CurrencyEnum::Soft)
                                       : equipment.OnEquipmentUnlock(best, CurrencyEnum::Soft);
            data.SetRoom(newest);
            equipment.PrepareEquipmentData();
            // A refused purchase would be picked again on the next pass, so the round of buying
            // ends here.
            if (!done) {
                return;
            }
            // A purchase can complete a task, so this runs before the next pass asks for the
            // newest room and the goals shown.
            OpenWhatIsReady();
        }
    }

    // A topic of the current room whose video counts for a goal shown, else its first one.
    TopicEnum ChooseTopic() {
        auto& data = _game.Get<DataManager>();
        auto& topics = _game.Get<TopicsController>();
        const auto [goals, goalRoom] = _game.Get<CompositeRoomTaskHeader>().GetActiveTasks();
        const std::set<AchievementEventEnum> wanted(goals.begin(), goals.end());
        // Stays None if the current room has no open topic and no goal matches, which RecordVideo
        // treats as a failure.
        TopicEnum first = TopicEnum::None;
        for (const auto& model : topics.TopicModels()) {
            const RoomEnum room = model->RoomEnum();
            for (const auto& cell : model->TopicUIModels()) {
                if (!cell->IsOpen()) {
                    continue;
                }
                if (first == TopicEnum::None && room == data.CurrentRoom()) {
                    first = cell->Key();
                }
                const auto own = EnumExtention::GetComparison<AchievementEventEnum>(
                    cell->Key(), AchievementEventEnum::Default);
                // A match ends the search at once, even in another room and even if a fallback was
                // already noted.
                if (wanted.contains(own)) {
                    // The topic's room is handed over through _room, as the return value carries
                    // the topic alone.
                    _room = room;
                    return cell->Key();
                }
            }
        }
        _room = data.CurrentRoom();
        return first;
    }

    // Records one video from choosing the topic to the closed end panel. An ASSERT here leaves
    // just this method, so the caller wraps the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void RecordVideo() {
        auto& recording = _game.Get<VideoProgressManager>();
        // Must come before _room is read below, because ChooseTopic sets it.
        const TopicEnum topic = ChooseTopic();
        ASSERT_NE(topic, TopicEnum::None);
        _game.Get<TopicsController>().SelectTopic(_room, topic);
        // The bound is 25,000 s of game time at 0.25 s a frame, so a video that does not finish
        // fails the check below instead of hanging the test.
        for (int i = 0; i < 100000 && !_game.VideoEndOpen(); ++i) {
            if (recording.IsVideoRecording()) {
                recording.TapDone(static_cast<int>(std::lround(kTapsPerSecond * kStep)));
            }
            Step();
        }
        ASSERT_TRUE(_game.VideoEndOpen());
        bool collected = false;
        // Up to 50 frames, or 12.5 s, for the collect button to take a tap. Other windows are
        // closed first in each frame, and whether those taps hit anything does not matter.
        for (int i = 0; i < 50 && !collected; ++i) {
            Step();
            TryTap("PopUps/YouTubeButton/Card/Buttons/Accept");  // a channel award on the way
            // Viewers' comments and the rating request are closed, as a hurried player would.
            TryTap("Comments/Card/Close");
            TryTap("RateUs/Card/Close");
            collected = TryTap(kCollectButton);
        }
        // On failure the message lists the buttons in the game's state, which shows what was on
        // screen instead.
        ASSERT_TRUE(collected) << _game.State()["Buttons"].dump();
        for (int i = 0; i < 100 && _game.VideoEndOpen(); ++i) {
            Step();
        }
        // These windows can also appear once the end panel has closed, so both are tried again.
        TryTap("Comments/Card/Close");
        TryTap("RateUs/Card/Close");
        ++_videos;
        // Back to the newest room: that is where the money is.
        auto& data = _game.Get<DataManager>();
        // ChooseTopic may have led to an older room. After the switch the equipment has to be
        // prepared again for the new current room.
        const RoomEnum newest = NewestRoom();
        if (newest != data.CurrentRoom()) {
            data.SetRoom(newest);
            _game.Get<EquipmentController>().PrepareEquipmentData();
        }
    }

private:
    DriverFixture& _game;
    double _seconds = 0.0;
    int _videos = 0;
    // Written by ChooseTopic and read by RecordVideo right after it.
    RoomEnum _room = RoomEnum::LivingRoom;
};

TEST(GreedyBuyer, ReachesTheEndOfTheKitchen) {
    DriverFixture game{DriverFixture::TutorialDone()};
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    GreedyBuyer player(game);
    player.Step(10);
    auto& tasks = game.Get<RoomTaskManager>();
    std::map<RoomEnum, double> openedAt;
    // The bound of 3000 rounds makes a game that cannot be finished fail the test instead of
    // running forever.
    for (int round = 0; round < 3000 && !tasks.IsGameCompleted(); ++round) {
        ASSERT_NO_FATAL_FAILURE(player.RecordVideo());
        player.Buy();
        player.OpenWhatIsReady();
        for (const auto& [room, data] : game.Get<DataManager>().RoomDatas()) {
            // try_emplace keeps the first time noted for a room. Times are taken once a round, so
            // rooms opened in the same round share one, which the strict order below would reject.
            openedAt.try_emplace(room, player.GameSeconds());
        }
    }
    for (const auto& [room, seconds] : openedAt) {
        std::printf("%s opened after %.0f s\n", EnumName(room).c_str(), seconds);
    }
    std::printf("finished after %.0f s of play and %d videos\n", player.GameSeconds(),
                player.Videos());
    // Checked after the printout, so the timings are there even for an unfinished game.
    EXPECT_TRUE(tasks.IsGameCompleted());
    // The chain opens in order.
    EXPECT_LT(openedAt[RoomEnum::SportRoom], openedAt[RoomEnum::DanceRoom]);
    EXPECT_LT(openedAt[RoomEnum::DanceRoom], openedAt[RoomEnum::MusicRoom]);
    // A Kitchen that did not open reads as 0 through operator[], so this comparison fails for it.
    EXPECT_LT(openedAt[RoomEnum::MusicRoom], openedAt[RoomEnum::Kitchen]);
}

}  // namespace
}  // namespace vc::test
