/*
 * Checks the strip that shows the current room's level, name and progress, in a game that runs on
 * two tiny generated models. WriteModels puts them in a temporary folder named after the process,
 * and the fixture passes that folder to the game and deletes it afterwards. The tests tap a room
 * item to open the strip, change level, language or room, and read the strip's texts back from the
 * game state.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "DriverFixture.h"
#include "engine/localization/Localization.h"
#include "engine/scene/EngineContext.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/RoomsManager.h"
#include "game/UI/Headers/RoomInfoHeader.h"
#include "support/TinyGlb.h"

namespace vc::test {
namespace {

// A living room with one item to tap, and the box model.
std::filesystem::path WriteModels() {
    auto root =
        std::filesystem::temp_directory_path() / ("vc_room_header_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "models/rooms");
    std::filesystem::create_directories(root / "models/items");
    TinyGlb room;
    // Later nodes name their parent by the index returned here, so the root has to be added first.
    int top = room.Add(TinyGlb::Make("LivingRoom"));
    auto floor = TinyGlb::Make("Floor", top, 0, -0.25f, 0);
    floor.box = true;
    room.Add(floor);
    // The game lists this node without the leading "Item_", so the tests tap "Room_1_Item_1".
    room.Add(TinyGlb::Make("Item_Room_1_Item_1", top, 2.0f, 0, -1.0f));
    room.Add(TinyGlb::Make("Spot_Idle", top));
    room.Write((root / "models/rooms/LivingRoom.glb").string());
    TinyGlb box;
    auto body = TinyGlb::Make("Box");
    body.box = true;
    box.Add(body);
    box.Write((root / "models/items/Box.glb").string());
    return root;
}

class RoomHeader : public ::testing::Test {
protected:
    ~RoomHeader() override { std::filesystem::remove_all(models); }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
        game.Do("advance 1");
    }

    // The texts of the open room strip; null when it is not open.
    nlohmann::json HeaderTexts() const {
        const nlohmann::json state = game.State();
        for (const auto& header : state["Headers"]) {
            if (header["name"] == "RoomInfoHeader") {
                return header["texts"];
            }
        }
        // Becomes a JSON null, which the tests recognise with is_null.
        return nullptr;
    }
    // Takes the item's screen position from the state and taps the scene there. An unlisted item
    // is a fatal failure, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    void TapItem(const std::string& name) {
        const nlohmann::json state = game.State();
        for (const auto& item : state["RoomItems"]) {
            if (item["item"] == name) {
                game.Do("tapscene " + std::to_string(item["screen"][0].get<double>()) + " " +
                        std::to_string(item["screen"][1].get<double>()));
                return;
            }
        }
        FAIL() << name << " not listed";
    }
    void SetLevel(float level) {
        DataManager& data = game.Get<DataManager>();
        data.SetRoomLevel(*data.GetRoomDataByType(RoomEnum::LivingRoom), level);
    }

    // Must stay above game: members are initialised in the order of declaration, and game is built
    // from this path.
    std::filesystem::path models = WriteModels();
    DriverFixture game{DriverFixture::Options{.modelsRoot = models}};
};

TEST_F(RoomHeader, ATappedItemShowsTheRoomInPlaceOfTheGoalsUntilItsCardCloses) {
    EXPECT_TRUE(HeaderTexts().is_null());
    ASSERT_NO_FATAL_FAILURE(TapItem("Room_1_Item_1"));
    ASSERT_TRUE(game.HasPanel("EquipmentInfo"));
    // The order is whole level, room name, then progress towards the next level.
    EXPECT_EQ(HeaderTexts(), nlohmann::json({"1", "Living room", "0%"}));
    const nlohmann::json state = game.State();
    for (const auto& header : state["Headers"]) {
        EXPECT_NE(header["name"], "RoomTasksHeader");
    }

    ASSERT_NO_FATAL_FAILURE(game.Tap("EquipmentInfo/Close"));
    EXPECT_FALSE(game.HasPanel("EquipmentInfo"));
    EXPECT_TRUE(HeaderTexts().is_null());
}

TEST_F(RoomHeader, FollowsTheRoomItsLevelAndTheLanguage) {
    ASSERT_NO_FATAL_FAILURE(TapItem("Room_1_Item_1"));
    SetLevel(2.456f);
    // 2.456 splits into level 2 and a remainder of 0.456, which is rounded to 46%.
    EXPECT_EQ(HeaderTexts(), nlohmann::json({"2", "Living room", "46%"}));

    // Buying the item raises the level by one step; the strip shows it at once.
    game.Get<DataManager>().AddCurrecy(1000, CurrencyEnum::Soft);
    // Sets a known starting level, so that any rise above 1 comes from the purchase.
    SetLevel(1.0f);
    ASSERT_NO_FATAL_FAILURE(game.Tap("EquipmentInfo/Card/Closed/UnlockSoft"));
    const float level = game.Get<DataManager>().GetRoomDataByType(RoomEnum::LivingRoom)->RoomLevel;
    ASSERT_GT(level, 1.0f);
    // The size of the step is left open: the expected text is worked out from the level actually
    // reached.
    EXPECT_EQ(HeaderTexts()[2], RoomInfoHeader::ProgressText(level));

    // The open strip must change its language without being tapped again.
    game.Driver().Services().Context().localization->SetLanguage("ru");
    EXPECT_EQ(HeaderTexts()[1], "Гостиная");

    // Another room's level leaves the strip alone until that room is shown.
    DataManager& data = game.Get<DataManager>();
    data.SetRoomLevel(*data.GetRoomDataByType(RoomEnum::FootballRoom), 3.5f);
    EXPECT_EQ(HeaderTexts()[1], "Гостиная");
    // Raising the action directly announces the room change. Only now does the level set above
    // appear: 3.5 gives "3" and "50%".
    game.Get<RoomsManager>().RoomChangedAction.Invoke(RoomEnum::FootballRoom);
    EXPECT_EQ(HeaderTexts(), nlohmann::json({"3", "Футбольное поле", "50%"}));
}

}  // namespace
}  // namespace vc::test
