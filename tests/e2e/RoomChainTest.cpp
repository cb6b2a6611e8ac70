/*
 * Plays a new channel round by round until the gym unlocks, then restarts and checks that the
 * progress was kept. In each round ScreenPlayer records a video, spends the money on equipment and
 * collects finished goals. Each of these steps starts with TakeAwards, which closes pop-ups and
 * follows the tutorial, because a button that is covered is not offered. Most presses go through
 * Press, which taps only what the game lists at that moment.
 */
#include <gtest/gtest.h>

#include <limits>

#include "DriverFixture.h"
#include "engine/scene/EngineContext.h"
#include "engine/ui/UITree.h"
#include "game/Controllers/EquipmentController.h"
#include "game/Controllers/TopicsController.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/TutorialManager.h"
#include "game/UI/Headers/CompositeRoomTaskHeader.h"

namespace vc::test {
namespace {

constexpr std::string_view kEquipmentButton = "MainScreen/RightButtons/Equipment";
constexpr std::string_view kEquipmentClose = "Equipment/Sheet/Close";
constexpr std::string_view kGoalAccept = "PopUps/RoomTaskPopUp/Card/Buttons/Accept";
constexpr std::string_view kNewRoomAccept = "PopUps/NewRoomPopUp/Card/Buttons/Accept";
constexpr std::string_view kAwardAccept = "PopUps/YouTubeButton/Card/Buttons/Accept";
constexpr std::string_view kAchievementsClose = "Achievements/Sheet/Close";

// A new player who only presses what the screen offers.
class ScreenPlayer {
public:
    explicit ScreenPlayer(DriverFixture& game) : _game(game) {}

    bool Offers(std::string_view path) const { return Lists(_game.State()["Buttons"], path); }
    // False means that the button was not offered and nothing was tapped. Callers ignore the
    // result for optional buttons and assert it for required ones.
    bool Press(std::string_view path) {
        if (!Offers(path)) {
            return false;
        }
        _game.Tap(path);
        return true;
    }

    void RecordVideo() {
        TakeAwards();
        ASSERT_TRUE(Press(kRecordButton));
        ASSERT_TRUE(Press(kFirstTopic));
        ASSERT_TRUE(_game.AdvanceUntil(
            [this] {
                // The condition also does the work: each check taps once until the end card opens.
                // This tap goes straight to the UI tree, without asking whether the button is
                // offered.
                if (!_game.VideoEndOpen()) {
                    _game.Driver().Services().Context().ui->Tap(kTapButton);
                }
                return _game.VideoEndOpen();
            },
            600.0));
        // An award can cover the card's collect button, so each check tries the award first; the
        // wait ends only once collect has been pressed.
        ASSERT_TRUE(_game.AdvanceUntil([this] {
            Press(kAwardAccept);
            return Press(kCollectButton);
        }));
        // The card has to be gone before the next step looks for buttons on the main screen.
        ASSERT_TRUE(_game.AdvanceUntil([this] { return !_game.VideoEndOpen(); }));
    }

    // Buys the cheapest affordable item again and again, scrolling the list when its card is
    // below the fold.
    // A channel award pops up on its own; the player takes it. Viewers' comments after every
    // third video and the rating request after every fifth are closed, as a hurried player would.
    void TakeAwards() {
        // One interruption can bring the next (an award, then the comments): until none is left.
        for (int round = 0; round < 10; ++round) {
            // Stays false when a pass over all three finds nothing to close, which ends the loop;
            // ten rounds are the upper limit.
            bool pressed = false;
            for (std::string_view close : {kAwardAccept, std::string_view("Comments/Card/Close"),
                                           std::string_view("RateUs/Card/Close")}) {
                if (Press(close)) {
                    pressed = true;
                    _game.Do("advance 0.5");
                }
            }
            if (!pressed) {
                break;
            }
        }
        // Comes after the pop-ups are closed, since the hints press buttons that lie beneath them.
        FollowTutorial();
    }

    // The first-run hints: the first item's card offers its unlock, the wardrobe its glasses,
    // then the achievements button is pointed at and the ready row is collected.
    void FollowTutorial() {
        // Outside the hint this card is not offered, so Press does nothing and the method goes on.
        if (Press("EquipmentInfo/Card/Closed/UnlockSoft")) {
            _game.Do("advance 0.5");
        }
        const TutorialPanelInfo* step = _game.Get<TutorialManager>().CurrentStep();
        if (step != nullptr && step->EventType == AnalyticsEnum::Tutorial_Wardrobe_Open) {
            ASSERT_TRUE(Press("BottomMenu/Bar/Wardrobe"));
            ASSERT_TRUE(Press("Wardrobe/Sheet/ShopPage/Buy"));
            _game.Do("advance 2.5");
            // Buying can move the tutorial on, so the step is read again; if it is now an
            // achievements step, the same call carries on with it.
            step = _game.Get<TutorialManager>().CurrentStep();
        }
        if (step == nullptr || (step->EventType != AnalyticsEnum::Tutorial_Achievements_Open &&
                                step->EventType != AnalyticsEnum::Tutorial_Achievements_Claimed)) {
            return;
        }
        // The panel may already be open when the step is the claiming one.
        if (!_game.HasPanel("Achievements")) {
            ASSERT_TRUE(Press("MainScreen/LeftButtons/Achievements"));
            _game.Do("advance 0.5");
        }
        // A named copy keeps the button list alive during the loop and unaffected by the press
        // inside it. Only the first ready row is collected.
        const nlohmann::json state = _game.State();
        for (const auto& button : state["Buttons"]) {
            const std::string path = button.get<std::string>();
            if (path.find("/ReadyState/Collect") != std::string::npos) {
                Press(path);
                break;
            }
        }
        _game.Do("advance 2");
        Press(kAchievementsClose);
        _game.Do("advance 0.5");
    }

    void BuyEquipment() {
        TakeAwards();
        ASSERT_TRUE(Press(kEquipmentButton)) << _game.State().dump();
        _game.Do("advance 0.5");
        auto& equipment = _game.Get<EquipmentController>();
        auto& data = _game.Get<DataManager>();
        // Prices and balance are read again on every turn, since each purchase changes them; 100
        // turns are the upper limit.
        for (int guard = 0; guard < 100; ++guard) {
            const EquipmentItemData* best = nullptr;
            double price = std::numeric_limits<double>::max();
            for (const EquipmentItemData& item :
                 equipment.PrepareEquipmentData().EquipmentDatas()) {
                // A closed item is priced by its unlock, an open one by its next upgrade, so both
                // compete for the cheapest place.
                const double p = item.IsOpen() ? item.UpgradeSoftCost() : item.UnlockSoftCost();
                if (p < price) {
                    price = p;
                    best = &item;
                }
            }
            // When even the cheapest item costs more than the balance, nothing else can be bought
            // either. An empty list leaves best null and ends here too.
            if (best == nullptr || price > data.SoftCurrency()) {
                break;
            }
            // Must match the choice of price above: open items have an upgrade button, closed ones
            // an unlock button.
            const std::string path = "Equipment/Sheet/Scroll/Content/" +
                                     EnumName(best->UpgradeItemEnum()) +
                                     (best->IsOpen() ? "/Open/UpgradeSoft" : "/Closed/UnlockSoft");
            // A card that is not offered is taken to lie at the other end of the list. One drag
            // goes there, its direction given by _scrolled, and the second press must then
            // succeed.
            if (!Press(path)) {
                _game.Do(std::string("drag Equipment/Sheet/Scroll 0 ") +
                         (_scrolled ? "-900" : "900"));
                _game.Do("advance 1");
                _scrolled = !_scrolled;
                ASSERT_TRUE(Press(path)) << path;
            }
        }
        ASSERT_TRUE(Press(kEquipmentClose));
        _game.Do("advance 0.5");
    }

    void CollectGoals() {
        TakeAwards();
        auto& header = _game.Get<CompositeRoomTaskHeader>();
        // The slot's index is also part of its button path: Slots()[0] belongs to Slot0.
        for (std::size_t i = 0; i < header.Slots().size(); ++i) {
            const std::string slot =
                "MainScreen/RoomTasksHeader/Slots/Slot" + std::to_string(i) + "/Back";
            if (header.Slots()[i]->IsReadyToCollect() && Press(slot)) {
                _game.Do("advance 0.5");
                ASSERT_TRUE(Press(kGoalAccept));
                _game.Do("advance 0.5");
            }
        }
        // The pop-up is there only when a room has just opened, so its absence is not a failure.
        if (Press(kNewRoomAccept)) {
            _game.Do("advance 1");
        }
    }

private:
    DriverFixture& _game;
    // Flips with every drag and is kept between visits to the equipment panel.
    bool _scrolled = false;
};

bool Unlocked(const nlohmann::json& state, std::string_view room) {
    for (const auto& entry : state["UnlockedRooms"]) {
        if (entry["room"] == room) {
            return true;
        }
    }
    return false;
}

TEST(RoomChain, ANewChannelOpensTheGymByFurnishingTheLivingRoom) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ScreenPlayer player(game);
    // The unlock is checked before each round, so play stops as soon as the gym is open; 60 rounds
    // are the upper limit.
    for (int round = 0; round < 60 && !Unlocked(game.State(), "SportRoom"); ++round) {
        ASSERT_NO_FATAL_FAILURE(player.RecordVideo());
        ASSERT_NO_FATAL_FAILURE(player.BuyEquipment());
        ASSERT_NO_FATAL_FAILURE(player.CollectGoals());
    }
    // On failure the tutorial step and the full state show where the player got stuck; there may
    // be no step, hence the null check.
    ASSERT_TRUE(Unlocked(game.State(), "SportRoom"))
        << (game.Get<TutorialManager>().CurrentStep()
                ? EnumName(game.Get<TutorialManager>().CurrentStep()->EventType)
                : "no step")
        << game.State().dump();
    auto& data = game.Get<DataManager>();
    EXPECT_GE(data.RoomDatas().at(RoomEnum::LivingRoom).RoomLevel, 3.0f);
    EXPECT_EQ(data.LastOpenedRoom(), RoomEnum::DanceRoom);
    // Copied by value, so that the state before the restart can be compared with the data loaded
    // after it.
    const auto livingRoom = data.RoomDatas().at(RoomEnum::LivingRoom);
    const double soft = data.SoftCurrency();
    const double hard = data.HardCurrency();

    game.Do("restart");
    auto& again = game.Get<DataManager>();
    EXPECT_TRUE(Unlocked(game.State(), "SportRoom"));
    EXPECT_EQ(again.RoomDatas().at(RoomEnum::LivingRoom), livingRoom);
    EXPECT_EQ(again.LastOpenedRoom(), RoomEnum::DanceRoom);
    EXPECT_DOUBLE_EQ(again.HardCurrency(), hard);
    // Soft currency may grow across the restart but must not shrink, while hard currency has to
    // match exactly.
    EXPECT_GE(again.SoftCurrency(), soft);
    // The gym's card of the topics panel is open again.
    EXPECT_TRUE(game.Get<TopicsController>().GetTopicModel(RoomEnum::SportRoom)->IsOpen());
}

}  // namespace
}  // namespace vc::test
