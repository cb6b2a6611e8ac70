/*
 * Checks the conversion of PlayerData to JSON text and back. One filled document serves as the
 * source of the round trip and as the old content of the load target, which is how the tests tell
 * a cleared member from one left alone. Bad input has three outcomes here: a document of the wrong
 * shape is refused with an error, an unknown or unreadable entry is skipped and logged, and a bad
 * pending reward is dropped while the rest loads.
 */
#include "game/Data/PlayerDataSerializer.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace vc {
namespace {

PlayerData Populated() {
    PlayerData d;
    // Milliseconds that are not round, offsets of both signs and 0.1, which has no exact binary
    // form, make the equality check fail if writing loses precision.
    d.RelevantVideos = {{engine::WallTime{1767603600123LL, 180}, 24.5},
                        {engine::WallTime{1767603700000LL, -90}, 0.1}};
    d.RoomDatas[RoomEnum::LivingRoom] = {
        1.1f,
        RoomEnum::LivingRoom,
        {{EquipmentEnum::Room_1_Item_1, 3, 0}, {EquipmentEnum::Room_1_Item_5, 1, 4}}};
    d.RoomDatas[RoomEnum::FootballRoom] = {1.0f, RoomEnum::FootballRoom, {}};
    // 4294967295 is the largest unsigned 32-bit value; one more is refused as out of range further
    // down.
    d.ZooShopDatas[ZooShopCategoryEnum::Pets] = {0, 4294967295u};
    d.ZooDressedItemsData[ZooShopCategoryEnum::Hats] = 2;
    d.WardrobeDatas[WardrobeCatergoryEnum::Hair] = {51, 8};
    d.DressedItemsData[WardrobeCatergoryEnum::Hair] = 8;
    d.AchievementData[AchievementEventEnum::Default] = {5, -1};
    d.AchievementData[AchievementEventEnum::SpendSoft] = {2, 1};
    // A room with no achievements must come back as an empty entry, not vanish.
    d.RoomAchievementData[RoomEnum::Kitchen] = {};
    d.RoomAchievementData[RoomEnum::SportRoom][AchievementEventEnum::RecordForce] = {true, 7};
    // Too large for 32 bits, so a narrowing step on the way would show.
    d.TopicUsabilityData[TopicEnum::Music] = 9000000000LL;
    d.BoostersData[BoostersEnum::DoubleForce_Video] = 120;
    d.ImageDatas = {{ImageEnum::Top, 3}, {ImageEnum::Image_7, 1}};
    d.PendingVideoReward = PendingVideoReward{137.4, 13.74, 2};
    return d;
}

TEST(PlayerDataSerializer, RoundTripsEveryMember) {
    const PlayerData original = Populated();
    PlayerData back;
    std::string error;
    ASSERT_TRUE(PlayerDataSerializer::FromJson(PlayerDataSerializer::ToJson(original), back, error))
        << error;
    EXPECT_EQ(back, original);

    PlayerData empty;
    ASSERT_TRUE(PlayerDataSerializer::FromJson(PlayerDataSerializer::ToJson({}), empty, error));
    EXPECT_EQ(empty, PlayerData{});
}

TEST(PlayerDataSerializer, MissingMembersLoadEmpty) {
    // Starts filled, so the comparison passes only if loading clears the members the text leaves
    // out.
    PlayerData d = Populated();
    std::string error;
    ASSERT_TRUE(
        PlayerDataSerializer::FromJson(R"({"BoostersData": {"TripleForce_Inf": 5}})", d, error));
    PlayerData expected;
    expected.BoostersData[BoostersEnum::TripleForce_Inf] = 5;
    EXPECT_EQ(d, expected);
}

TEST(PlayerDataSerializer, AnUnusablePendingRewardIsDroppedAlone) {
    // In turn: a negative number, a wrong type, a missing member and an array in place of an
    // object.
    for (const char* pending : {R"({"Soft": -1, "Subscribers": 1, "VideoNumber": 2})",
                                R"({"Soft": 1, "Subscribers": "many", "VideoNumber": 2})",
                                R"({"Soft": 1, "Subscribers": 1})", R"([1, 2, 3])"}) {
        engine::LogCapture log;
        PlayerData d;
        std::string error;
        ASSERT_TRUE(PlayerDataSerializer::FromJson(
            std::string(R"({"BoostersData": {"TripleForce_Inf": 5}, "PendingVideoReward": )") +
                pending + "}",
            d, error))
            << pending;
        EXPECT_FALSE(d.PendingVideoReward.has_value()) << pending;
        EXPECT_EQ(d.BoostersData.at(BoostersEnum::TripleForce_Inf), 5) << pending;
        EXPECT_TRUE(log.Contains("PendingVideoReward")) << pending;
    }
}

TEST(PlayerDataSerializer, RejectsWhatIsNotAPlayerDocument) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The second column is only a fragment looked for in the error, such as the path
    // ZooShopDatas.Pets.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"{\"RoomDatas\": {", "not valid JSON"},
        {"[]", "expected an object"},
        {R"({"RoomDatas": []})", "RoomDatas"},
        {R"({"ZooShopDatas": {"Pets": [-1]}})", "ZooShopDatas.Pets"},
        {R"({"DressedItemsData": {"Hair": 4294967296}})", "out of range"},
        {R"({"RoomDatas": {"LivingRoom": {"EquipmentDatas": [{"Level": 1}]}}})", "EquipmentEnum"},
        {R"({"RoomAchievementData": {"SportRoom": {"RecordForce": {"IsCollected": 1}}}})",
         "IsCollected"},
    };
    for (const Case& c : cases) {
        // A filled target shows that a refused document writes nothing, not even the parts read
        // before the error.
        PlayerData d = Populated();
        std::string error;
        EXPECT_FALSE(PlayerDataSerializer::FromJson(c.text, d, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(d, Populated()) << "left untouched: " << c.text;
    }
}

TEST(PlayerDataSerializer, SkipsEntriesItDoesNotKnowAndSaysSo) {
    engine::LogCapture log;
    PlayerData d;
    std::string error;
    ASSERT_TRUE(PlayerDataSerializer::FromJson(
        R"({"TopicUsabilityData": {"Music": 3, "Juggling": 1, "5": 4},
            "RelevantVideos": [{"RecordVideoTime": "yesterday", "LifeTimeHours": 1},
                               {"RecordVideoTime": "2026-01-05T09:00:00.000+00:00", "LifeTimeHours": 2}]})",
        d, error))
        << error;
    // The key "5" loads as Vlog, so an enum's number is accepted as well as its name; "Juggling"
    // is neither and is dropped.
    EXPECT_EQ(d.TopicUsabilityData,
              (std::map<TopicEnum, std::int64_t>{{TopicEnum::Music, 3}, {TopicEnum::Vlog, 4}}));
    ASSERT_EQ(d.RelevantVideos.size(), 1u);
    EXPECT_EQ(d.RelevantVideos[0].LifeTimeHours, 2.0);
    EXPECT_TRUE(log.Contains("Juggling"));
    EXPECT_TRUE(log.Contains("RecordVideoTime"));
}

}  // namespace
}  // namespace vc
