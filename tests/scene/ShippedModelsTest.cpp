/*
 * Checks the shipped content against the code by loading the models it refers to. Addresses come
 * from rooms.json first; the nodes of those models then yield item names, which are expanded
 * through the stage pattern into a second set of files to read. The sets drop duplicates, so a
 * model shared by rooms is read once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/GltfReader.h"
#include "engine/assets/TextFile.h"
#include "game/Enums/EquipmentEnum.h"
#include "game/Models/RoomItem.h"

using namespace vc;

// Every model the rooms content names exists and reads: each room template, and for every
// item marker in it the item's stage models and the box. Skipped while the art is not there.
TEST(ShippedModels, EveryRoomAndItemModelTheContentNamesLoads) {
    const std::string content = VC_CONTENT_DIR;
    if (!std::filesystem::exists(content + "/models/rooms")) {
        GTEST_SKIP() << "no models under content/models yet";
    }
    auto text = engine::ReadTextFile(content + "/rooms.json", "Rooms");
    ASSERT_TRUE(text);
    nlohmann::json doc = nlohmann::json::parse(*text);
    // Starts from the struct's defaults, which stay in force for keys the JSON leaves out.
    RoomItemSettings items;
    items.boxAddress = doc["items"].value("box", items.boxAddress);
    items.stagePattern = doc["items"].value("stage", items.stagePattern);
    items.stages = doc["items"].value("stages", items.stages);
    std::set<std::string> addresses{items.boxAddress, doc["wardrobe"].value("model", "")};
    for (const auto& room : doc["rooms"]) {
        if (room.contains("model")) {
            addresses.insert(room["model"].get<std::string>());
        }
    }
    std::set<std::string> itemAddresses;
    for (const std::string& address : addresses) {
        std::string error;
        auto model = engine::GltfReader::ReadFile(content + "/" + address, error);
        ASSERT_TRUE(model) << address << ": " << error;
        for (const auto& node : model->nodes) {
            // Searching backwards from position 0 can match only there, so this is a prefix test.
            if (node.name.rfind("Item_", 0) != 0) {
                continue;
            }
            // Dropping the five characters of "Item_" turns "Item_Room_1_Item_3" into the enum
            // name "Room_1_Item_3".
            auto item = EnumParse<EquipmentEnum>(node.name.substr(5));
            ASSERT_TRUE(item) << address << ": " << node.name;
            for (int stage = 0; stage < items.stages; ++stage) {
                std::string path = items.stagePattern;
                // 6 and 7 are the lengths of the placeholders. The pattern must contain both,
                // since replace throws when find comes back empty-handed.
                path.replace(path.find("{item}"), 6, EnumName(*item));
                path.replace(path.find("{stage}"), 7, std::to_string(stage));
                itemAddresses.insert(path);
            }
        }
    }
    // Without a marker the loop below would pass having checked nothing.
    EXPECT_FALSE(itemAddresses.empty());
    for (const std::string& address : itemAddresses) {
        std::string error;
        EXPECT_TRUE(engine::GltfReader::ReadFile(content + "/" + address, error))
            << address << ": " << error;
    }
}
