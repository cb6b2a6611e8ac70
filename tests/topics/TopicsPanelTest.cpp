/*
 * Drives the topics panel and the task info panel through direct calls and through taps at element
 * paths, then checks the recorded events, the stored topic and the state of single elements. Each
 * test gets a new fixture whose constructor has already built the panels and subscribed to their
 * actions, and calls PrepareTopics before it looks at a card. The subscriptions turn every action
 * into a string in `events`, so one comparison covers kind, count and order. Tests that tap go
 * through OpenPanel first, because it also runs the layout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIElement.h"
#include "topics/TopicsFixture.h"

namespace vc::test {
namespace {

using TopicsPanelTest = TopicsFixture;

TEST_F(TopicsPanelTest, UnlockedRoomShowsOnlyItsFirstTopicOpen) {
    topics.PrepareTopics();
    topics.PrepareTopics();  // once per run: no second round of checks or subscriptions
    // The whole vector is compared, so a check for another room, a repeated check or another order
    // fails. LivingRoom is the one open room here, and its three topics are the ones checked.
    EXPECT_EQ(events, (std::vector<std::string>{"Check:LivingRoom/Music", "Check:LivingRoom/Dance",
                                                "Check:LivingRoom/Sport"}));
    TopicModel* living = topics.GetTopicModel(RoomEnum::LivingRoom);
    EXPECT_TRUE(living->IsOpen());
    EXPECT_TRUE(Cell(RoomEnum::LivingRoom, TopicEnum::Music).IsOpen());
    EXPECT_FALSE(Cell(RoomEnum::LivingRoom, TopicEnum::Music).LockImage()->ActiveSelf());
    for (TopicEnum closed : {TopicEnum::Dance, TopicEnum::Sport}) {
        EXPECT_FALSE(Cell(RoomEnum::LivingRoom, closed).IsOpen()) << EnumName(closed);
        EXPECT_TRUE(Cell(RoomEnum::LivingRoom, closed).LockImage()->ActiveSelf());
    }
    // The expected colour comes from the card's own data, so a change of palette needs no change
    // here.
    const TopicBlockDataSO& colors = living->TopicBlockDataSO();
    EXPECT_EQ(
        ui.Find("Topics/Sheet/Scroll/Content/LivingRoom/Header")->Get<engine::Image>()->Color(),
        colors.HeaderBackOpenColor());
    // In a closed room even the first topic stays closed: a first topic opens together with its
    // room.
    for (const auto& block : topics.TopicModels()) {
        if (block->RoomEnum() != RoomEnum::LivingRoom) {
            EXPECT_FALSE(block->IsOpen()) << EnumName(block->RoomEnum());
            EXPECT_FALSE(block->TopicUIModels().front()->IsOpen());
        }
    }
}

// The room is unlocked and made current before PrepareTopics and OpenPanel, so both see DanceRoom
// as the player's room.
TEST_F(TopicsPanelTest, OpeningScrollsTheCurrentRoomsCardToTheTop) {
    dm.UnlockRoom(RoomEnum::DanceRoom);
    dm.SetRoom(RoomEnum::DanceRoom);
    topics.PrepareTopics();
    OpenPanel();
    EXPECT_TRUE(topics.IsCanvasEnable());
    const float height =
        topics.GetTopicModel(RoomEnum::DanceRoom)->SelfRect()->Size().y;  // the third card
    // With a height of zero the next check would compare 0 with 0 and pass without any scrolling.
    ASSERT_GT(height, 0.0f);
    // Two cards lie above the third one, so a card 300 high needs an offset of 600. The exact
    // comparison also means that no gap between the cards is counted.
    EXPECT_EQ(topics.ContentRect()->Transform().AnchoredPosition().y, 2 * height);
    EXPECT_EQ(topics.ContentRect()->Transform().AnchoredPosition().x, 0.0f);
}

TEST_F(TopicsPanelTest, ChoosingTopicsAndRooms) {
    topics.PrepareTopics();
    // Drops the Check events of PrepareTopics, so that the comparisons below see only what a tap
    // caused.
    events.clear();
    OpenPanel();

    // A closed topic asks for its tasks and never starts a recording.
    ASSERT_TRUE(TapCard(RoomEnum::LivingRoom, "Cells/Dance"));
    EXPECT_EQ(events, std::vector<std::string>{"SelectClosed:LivingRoom/Dance"});
    EXPECT_EQ(dm.VideoTopic(), TopicEnum::None);
    EXPECT_TRUE(topics.IsCanvasEnable());

    // A locked room's card is one button over all of it, topic buttons included.
    events.clear();
    // The press goes to a point instead of a path because the element expected to take it is not
    // the one aimed at: the topic's centre lies under the room button.
    const engine::Vector2 cardio =
        Cell(RoomEnum::SportRoom, TopicEnum::Sport_Cardio).Root()->Transform().WorldCenter();
    ui.PointerDown(cardio);
    ui.PointerUp(cardio);
    EXPECT_EQ(events, std::vector<std::string>{"SelectRoom:SportRoom"});

    // An open topic is stored and asked for; the panel closes.
    events.clear();
    ASSERT_TRUE(TapCard(RoomEnum::LivingRoom, "Cells/Music"));
    EXPECT_EQ(events, std::vector<std::string>{"Select:LivingRoom/Music"});
    EXPECT_EQ(dm.VideoTopic(), TopicEnum::Music);
    EXPECT_FALSE(topics.IsCanvasEnable());

    // Choosing the open topic closed the panel, so it has to be opened again before its close
    // button can be tried.
    OpenPanel();
    ASSERT_TRUE(ui.Tap("Topics/Sheet/Close"));
    EXPECT_FALSE(topics.IsCanvasEnable());
}

TEST_F(TopicsPanelTest, UnlockingRoomsAndTopics) {
    topics.PrepareTopics();
    // Opening a room brings its first topic, Sport_Force, with it and leaves the next one closed.
    topics.UnlockRoomTopic(RoomEnum::SportRoom);
    EXPECT_TRUE(topics.GetTopicModel(RoomEnum::SportRoom)->IsOpen());
    EXPECT_TRUE(Cell(RoomEnum::SportRoom, TopicEnum::Sport_Force).IsOpen());
    EXPECT_FALSE(Cell(RoomEnum::SportRoom, TopicEnum::Sport_Cardio).IsOpen());

    // Sport is unlocked while Dance, which is checked before it, was never unlocked here: topics
    // need not open in order.
    topics.UnlockTopic(RoomEnum::LivingRoom, TopicEnum::Sport);
    EXPECT_TRUE(Cell(RoomEnum::LivingRoom, TopicEnum::Sport).IsOpen());
    EXPECT_TRUE(Cell(RoomEnum::LivingRoom, TopicEnum::Sport).IsOpenGlowing());
    // Ten frames of 0.1 s, by the end of which the opening glow has to be over.
    Advance(1);
    EXPECT_FALSE(Cell(RoomEnum::LivingRoom, TopicEnum::Sport).IsOpenGlowing());

    // Addresses are compared: the caller gets the card's own data, not an equal copy.
    EXPECT_EQ(topics.GetTopicData(RoomEnum::SportRoom),
              &topics.GetTopicModel(RoomEnum::SportRoom)->TopicBlockDataSO());
    // A room without data gives null, so callers have to test the pointer before use.
    EXPECT_EQ(topics.GetTopicData(RoomEnum::FootballRoom), nullptr);
}

// The largest scale and rotation offsets of an element seen while a ready shake plays.
struct Swing {
    // Distance from the resting scale of 1 on the x axis: a scale of 0.96 counts as 0.04.
    float scale = 0.0f;
    float rotation = 0.0f;
};

TEST_F(TopicsPanelTest, ReadyEffectsShakeWithinTheirStrengthsUntilOpened) {
    topics.PrepareTopics();
    topics.SetTopicReadyToOpen(RoomEnum::LivingRoom, TopicEnum::Dance);
    topics.SetRoomReadyToOpen(RoomEnum::SportRoom);
    TopicUIModel& dance = Cell(RoomEnum::LivingRoom, TopicEnum::Dance);
    TopicModel& sport = *topics.GetTopicModel(RoomEnum::SportRoom);
    engine::UIElement& danceBack = dance.BackImage()->Element();
    engine::UIElement& sportBack = *ui.Find("Topics/Sheet/Scroll/Content/SportRoom/Back");

    Swing cell;
    Swing block;
    // Keeps the largest offset so far. A single sample could fall on a moment when the element
    // passes its resting pose.
    auto watch = [](engine::UIElement& e, Swing& s) {
        s.scale = std::max(s.scale, std::abs(e.Transform().LocalScale().x - 1.0f));
        s.rotation = std::max(s.rotation, std::abs(e.Transform().Rotation()));
    };
    for (int frame = 0; frame < 120; ++frame) {  // 12 s: past two 5 s rounds
        // One call makes exactly one 0.1 s frame, so the elements are sampled after each update.
        Advance(0.1);
        watch(danceBack, cell);
        watch(sportBack, block);
    }
    // Still shaking after 12 s, so the effect repeats until something stops it.
    EXPECT_TRUE(dance.IsShaking());
    EXPECT_TRUE(dance.IsReadyGlowing());
    EXPECT_TRUE(sport.IsShaking());
    // The lower limits prove that there was movement, the upper ones that it kept to its strength:
    // rotation 5 for a topic and 0.5 for a room, scale 0.05 for both. The extra 1e-4 allows for
    // float rounding.
    EXPECT_GT(cell.rotation, 0.5f);
    EXPECT_LE(cell.rotation, 5.0f + 1e-4f);
    EXPECT_GT(block.rotation, 0.0f);
    EXPECT_LE(block.rotation, 0.5f + 1e-4f);
    EXPECT_GT(cell.scale, 0.0f);
    EXPECT_LE(cell.scale, 0.05f + 1e-4f);
    EXPECT_LE(block.scale, 0.05f + 1e-4f);

    topics.UnlockTopic(RoomEnum::LivingRoom, TopicEnum::Dance);
    EXPECT_FALSE(dance.IsShaking());
    EXPECT_FALSE(dance.IsReadyGlowing());
    // Compared exactly: stopping the shake in mid-swing must put the resting pose back, not leave
    // the element slightly turned or scaled.
    EXPECT_EQ(danceBack.Transform().Rotation(), 0.0f);
    EXPECT_EQ(danceBack.Transform().LocalScale().x, 1.0f);

    // Pressing the ready room stops its effect and asks for the room.
    OpenPanel();
    ASSERT_TRUE(TapCard(RoomEnum::SportRoom, "RoomButton"));
    EXPECT_FALSE(sport.IsShaking());
    EXPECT_FALSE(sport.IsReadyToOpen());
    EXPECT_EQ(sportBack.Transform().Rotation(), 0.0f);
    // Earlier events are not cleared in this test, so only the last one is looked at.
    EXPECT_EQ(events.back(), "SelectRoom:SportRoom");

    // An open topic has nothing to announce.
    topics.SetTopicReadyToOpen(RoomEnum::LivingRoom, TopicEnum::Music);
    EXPECT_FALSE(Cell(RoomEnum::LivingRoom, TopicEnum::Music).IsShaking());
}

TEST_F(TopicsPanelTest, LanguageChangeRenamesWithoutReopening) {
    topics.PrepareTopics();
    OpenPanel();
    // The text elements are fetched once and read again after the language change, which shows
    // that they are renamed in place and not rebuilt.
    engine::Text* room = topics.GetTopicModel(RoomEnum::LivingRoom)->RoomNameText();
    engine::Text* music = Cell(RoomEnum::LivingRoom, TopicEnum::Music).TopicNameText();
    engine::Text* title = ui.Find("Topics/Sheet/Title")->Get<engine::Text>();
    // Looked up through the localization, so this check does not depend on which language is the
    // initial one.
    EXPECT_EQ(room->GetText(), localization.Localize("Rooms.LivingRoom"));
    EXPECT_EQ(music->GetText(), localization.Localize("Topics.Music"));

    localization.SetLanguage("ru");
    EXPECT_EQ(room->GetText(), "Гостиная");
    EXPECT_EQ(music->GetText(), "Музыка");
    // Kitchen is still locked, yet its topic names have to follow the language too.
    EXPECT_EQ(Cell(RoomEnum::Kitchen, TopicEnum::Culinary_Desserts).TopicNameText()->GetText(),
              "Десерты");
    EXPECT_EQ(title->GetText(), "Выберите тему");
    EXPECT_TRUE(topics.IsCanvasEnable());
}

TEST_F(TopicsPanelTest, InfoPanelListsTasksInTheRoomsColours) {
    topics.PrepareTopics();
    // SportRoom is locked at this point; the info panel uses the room's open colours all the same.
    const TopicBlockDataSO* colors = topics.GetTopicData(RoomEnum::SportRoom);
    // Each task is a done flag with its text; the flag ends up in the row's toggle.
    info.ShowInfo("Gym", {{true, "Reach level 2"}, {false, "Unlock the treadmill"}}, colors);
    EXPECT_TRUE(info.IsCanvasEnable());
    EXPECT_EQ(ui.Find("TopicInfo/Card/Header/Label")->Get<engine::Text>()->GetText(), "Gym");
    EXPECT_EQ(ui.Find("TopicInfo/Card/Header")->Get<engine::Image>()->Color(),
              colors->HeaderBackOpenColor());
    EXPECT_EQ(ui.Find("TopicInfo/Card")->Get<engine::Image>()->Color(), colors->BackOpenColor());
    const char* lines[] = {"Task0", "Task1", "Task2", "Task3"};
    // The layout has four rows and two tasks are given, so rows 0 and 1 are active and rows 2 and
    // 3 are hidden.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ui.Find(std::string("TopicInfo/Card/Tasks/") + lines[i])->ActiveSelf(), i < 2);
    }
    EXPECT_TRUE(ui.Find("TopicInfo/Card/Tasks/Task0/Check")->Get<engine::Toggle>()->IsOn());
    EXPECT_FALSE(ui.Find("TopicInfo/Card/Tasks/Task1/Check")->Get<engine::Toggle>()->IsOn());
    EXPECT_EQ(ui.Find("TopicInfo/Card/Tasks/Task1/Text")->Get<engine::Text>()->GetText(),
              "Unlock the treadmill");

    ui.RunLayout();
    ASSERT_TRUE(ui.Tap("TopicInfo/Card/Close"));
    EXPECT_FALSE(info.IsCanvasEnable());
    // Closing hides the task rows as well as the canvas.
    EXPECT_FALSE(ui.Find("TopicInfo/Card/Tasks/Task0")->ActiveSelf());
}

}  // namespace
}  // namespace vc::test
