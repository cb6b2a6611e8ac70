/*
 * Checks the economy content twice over: the shipped files must load and agree with one another,
 * and broken JSON must be refused with a message that says where the problem is. The first two
 * tests read the default files and match topics with tasks and rooms with prices. The table test
 * runs broken strings through wrappers that give four parsers one signature, and searches a
 * captured log. The last test builds a composite task in code and looks at the names of its goals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/log/Log.h"
#include "game/Controllers/Boosters/BoostersController.h"
#include "game/Controllers/TopicsController.h"
#include "game/SO/EquipmentContent.h"
#include "game/Tasks/Models/CompositeRoomTask.h"
#include "game/Tasks/RoomTaskContent.h"
#include "game/UI/Panels/StorePanel.h"

namespace vc {
namespace {

TEST(EconomyContent, ShippedFilesLoadWithoutErrors) {
    EquipmentContent equipment;
    EXPECT_TRUE(EquipmentContent::Load(EquipmentContent::DefaultPath(), equipment));
    RoomTaskContent tasks;
    EXPECT_TRUE(RoomTaskContent::Load(RoomTaskContent::DefaultPath(), tasks));
    BoostersController::Content boosters;
    EXPECT_TRUE(
        BoostersController::LoadContent(BoostersController::DefaultContentPath(), boosters));
    StorePanel::Content store;
    EXPECT_TRUE(StorePanel::LoadContent(StorePanel::DefaultContentPath(), store));
    EXPECT_EQ(boosters.boosters.size(), 11u);
}

// Every topic of the topics panel has a task block, so a locked topic always says what it needs;
// every room with equipment has content prices to fall back on.
TEST(EconomyContent, TopicsAndRoomsAreCovered) {
    TopicsController::Content topics;
    ASSERT_TRUE(TopicsController::LoadContent(TopicsController::DefaultContentPath(), topics));
    RoomTaskContent tasks;
    ASSERT_TRUE(RoomTaskContent::Load(RoomTaskContent::DefaultPath(), tasks));
    for (const TopicBlockContent& block : topics.blocks) {
        const auto it =
            std::find_if(tasks.blocks.begin(), tasks.blocks.end(),
                         [&](const RoomTaskBlock& b) { return b.RoomEnum() == block.room; });
        // Must be an ASSERT: the loop below goes through the iterator, which may not be
        // dereferenced at the end.
        ASSERT_NE(it, tasks.blocks.end()) << EnumName(block.room);
        for (const TopicDataSO& topic : block.topics) {
            // Looked up in the block of the topic's own room, so a task for it under another room
            // does not count.
            EXPECT_TRUE(it->ContainsTopic(topic.TopicEnum())) << EnumName(topic.TopicEnum());
        }
    }
    EquipmentContent equipment;
    ASSERT_TRUE(EquipmentContent::Load(EquipmentContent::DefaultPath(), equipment));
    for (const RoomEquipmentDataSO& room : equipment.rooms) {
        EXPECT_TRUE(equipment.fallbackBalance.contains(room.GetRoomEnum()))
            << EnumName(room.GetRoomEnum());
    }
}

struct BadContent {
    const char* what;
    std::function<bool(const std::string&)> parse;
    std::string json;
    std::string message;  // a part of the logged line
};

// The parsed content is dropped, as only the result and the log matter here. The file name is just
// a label for messages: the first case expects to read it back.
bool ParseEquipment(const std::string& json) {
    EquipmentContent out;
    return EquipmentContent::Parse(json, "equipment.json", out);
}
bool ParseTasks(const std::string& json) {
    RoomTaskContent out;
    return RoomTaskContent::Parse(json, "room_tasks.json", out);
}
bool ParseBoosters(const std::string& json) {
    BoostersController::Content out;
    return BoostersController::ParseContent(json, "boosters.json", out);
}
bool ParseStore(const std::string& json) {
    StorePanel::Content out;
    return StorePanel::ParseContent(json, "store.json", out);
}

// A complete room entry, spliced into the cases whose single error lies elsewhere or in one
// replaced number.
const std::string kRoom =
    R"({"room":"LivingRoom","upgradeFactor":1,"items":[{"item":"Room_1_Item_1","sprite":"s"}],)"
    R"("balance":{"itemInitiallPrice":[1],"itemViewCoeff":[1],"itemPriceCoeff":[1.1],)"
    R"("itemPriceMult":[1],"itemViewMult":[1]}})";

TEST(EconomyContent, ProblemsNameTheFileEntryAndField) {
    // The free item case edits a copy of kRoom. The search text finds the [1] right before
    // itemViewCoeff, which is the value of itemInitiallPrice, and replacing 3 characters turns it
    // into [0]. Indexes in the messages count from 0, so goals[1] is the second goal, where the
    // repeated event shows up.
    const BadContent cases[] = {
        {"not JSON", ParseEquipment, "{", "equipment.json: not a JSON object"},
        {"unknown item", ParseEquipment,
         R"({"upgradeLevels":[5],"rooms":[{"room":"LivingRoom","upgradeFactor":1,"items":[{"item":"Sofa","sprite":"s"}]}]})",
         "rooms[0] (LivingRoom): items[0]: item: unknown EquipmentEnum \"Sofa\""},
        {"free item in content", ParseEquipment,
         R"({"upgradeLevels":[5],"rooms":[)" +
             std::string(kRoom).replace(kRoom.find("[1],\"itemViewCoeff"), 3, "[0]") + "]}",
         "rooms[0] (LivingRoom): balance: itemInitiallPrice: expected numbers above 0"},
        {"levels out of order", ParseEquipment,
         R"({"upgradeLevels":[5,3],"rooms":[)" + kRoom + "]}",
         "upgradeLevels: expected whole numbers from 1, ascending"},
        {"unknown task kind", ParseTasks,
         R"({"blocks":[{"room":"SportRoom","tasks":[{"kind":"Wish","room":"SportRoom"}]}]})",
         "blocks[0] (SportRoom): tasks[0]: kind: unknown kind \"Wish\""},
        {"event counted twice", ParseTasks,
         R"({"blocks":[{"room":"SportRoom","tasks":[{"kind":"Composite","goals":[)"
         R"({"event":"SpendSoft","target":1,"reward":1,"sprite":"s"},)"
         R"({"event":"SpendSoft","target":2,"reward":1,"sprite":"s"}]}]}]})",
         "goals[1]: event: SpendSoft counts for two goals"},
        {"negative booster time", ParseBoosters,
         R"({"boosters":[{"booster":"DoubleViews_Main","activeTime":-1,"showTime":1,"mainValue":2,"engSprite":"a","rusSprite":"b"}]})",
         "boosters[0]: times and the value must be at least 0"},
        {"free conversion", ParseStore,
         R"({"blocks":[{"title":"t","offers":[{"name":"n","kind":"Convertation","sprite":"s","label":"l",)"
         R"("hours":1,"price":0,"priceType":"Hard","offerType":"Soft"}]}]})",
         "offers[0]: expected hours and a price above 0"},
    };
    for (const BadContent& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so a message from an earlier one cannot satisfy the check.
        engine::LogCapture log;
        EXPECT_FALSE(c.parse(c.json));
        EXPECT_TRUE(log.Contains(c.message))
            << (log.Messages().empty() ? "" : log.Messages().front());
    }
}

TEST(EconomyContent, GoalsNameCollisions) {
    CompositeTaskModel a;
    a._achievementEventEnum = AchievementEventEnum::SpendSoft;
    // The same event twice in one task: the first goal keeps the event name and only the repeat is
    // marked.
    CompositeRoomTask task({a, a});
    EXPECT_EQ(task.TaskModels()[0].EditorName, "SpendSoft");
    EXPECT_EQ(task.TaskModels()[1].EditorName, "COLLISION");
}

}  // namespace
}  // namespace vc
