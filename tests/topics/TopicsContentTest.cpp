/*
 * Checks the topics content from the JSON file to the cards on screen. The shipped file must load
 * without a log message and give rooms and topics in a fixed order. Broken documents, built from
 * small JSON pieces, must be refused with a message naming the file, the entry and the field. The
 * fixture test then looks at the built cards in the UI tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "topics/TopicsFixture.h"

namespace vc::test {
namespace {

TEST(TopicsContent, ShippedBlocksInDisplayOrder) {
    engine::LogCapture log;
    TopicsController::Content content;
    ASSERT_TRUE(TopicsController::LoadContent(TopicsController::DefaultContentPath(), content));
    const std::vector<std::pair<RoomEnum, std::vector<TopicEnum>>> expected{
        {RoomEnum::LivingRoom, {TopicEnum::Music, TopicEnum::Dance, TopicEnum::Sport}},
        {RoomEnum::SportRoom,
         {TopicEnum::Sport_Force, TopicEnum::Sport_Cardio, TopicEnum::Sport_Meditation}},
        {RoomEnum::DanceRoom,
         {TopicEnum::Dance_Disco, TopicEnum::Dance_Modern, TopicEnum::Dance_Revolution}},
        {RoomEnum::MusicRoom,
         {TopicEnum::Music_Guitar, TopicEnum::Music_Singing, TopicEnum::Music_Playing}},
        {RoomEnum::Kitchen,
         {TopicEnum::Culinary_Desserts, TopicEnum::Culinary_Frying, TopicEnum::Culinary_Shaking}},
    };
    // Stops the test on a size mismatch, since the loop indexes both lists by position.
    ASSERT_EQ(content.blocks.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TopicBlockContent& block = content.blocks[i];
        EXPECT_EQ(block.room, expected[i].first);
        ASSERT_EQ(block.topics.size(), expected[i].second.size());
        for (std::size_t j = 0; j < block.topics.size(); ++j) {
            EXPECT_EQ(block.topics[j].TopicEnum(), expected[i].second[j]);
            // Sprite names follow from the topic, so Sport_Force must use "Topic_Sport_Force".
            EXPECT_EQ(block.topics[j].TopicSprite(), "Topic_" + EnumName(expected[i].second[j]));
        }
    }
    EXPECT_TRUE(log.Messages().empty());
}

TEST(TopicsContent, ProblemsNameTheFileEntryAndField) {
    const std::string cell = R"("cell": {"openBackSprite": "circle", "closeBackSprite": "grey"})";
    const std::string colors =
        R"("colors": {"backOpen": "#FFFFFF", "backClose": "#EEEEEE", "headerBackOpen": "#FF0000",
                      "headerBackClose": "#888888"})";
    // Builds one block that is valid apart from what the caller puts in, so each case below breaks
    // a single thing. The topics go in as raw JSON and the colours are shared.
    auto block = [&](const std::string& room, const std::string& topics) {
        return R"({"room": ")" + room + R"(", "roomSprite": "Room_)" + room + R"(", )" + colors +
               R"(, "topics": [)" + topics + "]}";
    };
    const std::string music = R"({"topic": "Music", "sprite": "Topic_Music"})";
    struct Case {
        std::string json;
        std::string message;
    };
    // A message gives positions counted from zero and adds the room's name once it is known, so
    // the unknown room "Attic" gets only blocks[0]. Rooms may not repeat, and a topic may not
    // repeat even in another room's block, as Music does in the fourth case. The last two cases
    // fail on the document as a whole, before any block is looked at.
    const Case cases[] = {
        {"{" + cell + R"(, "blocks": [)" +
             block("LivingRoom", music + R"(, {"topic": "Danse", "sprite": "x"})") + "]}",
         "topics.json: blocks[0] (LivingRoom): topics[1]: topic: unknown topic \"Danse\""},
        {"{" + cell + R"(, "blocks": [)" + block("Attic", music) + "]}",
         "topics.json: blocks[0]: room: unknown room \"Attic\""},
        {"{" + cell + R"(, "blocks": [)" + block("LivingRoom", music) + "," +
             block("LivingRoom", R"({"topic": "Dance", "sprite": "x"})") + "]}",
         "topics.json: blocks[1] (LivingRoom): room: the room has a block already"},
        {"{" + cell + R"(, "blocks": [)" + block("LivingRoom", music) + "," +
             block("SportRoom", music) + "]}",
         "topics.json: blocks[1] (SportRoom): topics[0]: topic: topic Music is listed twice"},
        {"{" + cell + R"(, "blocks": [)" + block("LivingRoom", R"({"topic": "Music"})") + "]}",
         "topics.json: blocks[0] (LivingRoom): topics[0]: sprite: expected a non-empty text"},
        {"{" + cell + R"(, "blocks": [{"room": "Kitchen", "roomSprite": "r",
             "colors": {"backOpen": "white", "backClose": "#EEEEEE", "headerBackOpen": "#FF0000",
                        "headerBackClose": "#888888"}, "topics": [)" +
             music + "]}]}",
         "topics.json: blocks[0] (Kitchen): colors: backOpen: expected a colour"},
        {R"({"blocks": []})", "topics.json: cell: expected an object"},
        {"[1, 2]", "topics.json: not a JSON object"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        TopicsController::Content content;
        EXPECT_FALSE(TopicsController::ParseContent(c.json, "topics.json", content));
        // Searches the whole log, and on a failure shows the first message; the empty check keeps
        // the index valid when nothing was logged.
        EXPECT_TRUE(log.Contains(c.message))
            << c.message << "\n got: " << (log.Messages().empty() ? "" : log.Messages()[0]);
    }
}

using TopicsLayoutTest = TopicsFixture;

TEST_F(TopicsLayoutTest, BuildsOneCardPerRoomWithItsTopicButtons) {
    engine::UIElement* content = topics.ContentRect();
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->ChildCount(), 5u);  // the card to copy is gone
    EXPECT_EQ(content->Child(0)->Name(), "LivingRoom");
    // Cards follow the order of the content, so the fifth block, Kitchen, is child 4.
    EXPECT_EQ(content->Child(4)->Name(), "Kitchen");
    // The path runs through the card, named after the room, and the button, named after the topic.
    engine::UIElement* music = ui.Find("Topics/Sheet/Scroll/Content/LivingRoom/Cells/Music/Icon");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Get<engine::Image>()->Sprite(), "Topic_Music");
    EXPECT_EQ(topics.GetTopicModel(RoomEnum::Kitchen)->TopicUIModels().size(), 3u);
    // Building the cards must not show the screen.
    EXPECT_FALSE(topics.IsCanvasEnable());
    EXPECT_TRUE(log.Messages().empty()) << log.Messages().front();
}

}  // namespace
}  // namespace vc::test
