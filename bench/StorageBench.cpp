/*
 * Times three storage paths: a single preference written as text, a full player save as JSON, and
 * loading that save back. Each benchmark makes its own BenchStorage and puts a PreferenceStore or
 * SaveFile on top of its database. MidGame gives the save and the load the same starting player
 * data.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/Database.h"
#include "engine/storage/InvariantNumber.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/time/Clock.h"
#include "game/Data/PlayerDataSerializer.h"

namespace {

using namespace vc;

// A save database in a temporary directory, removed afterwards.
struct BenchStorage {
    BenchStorage() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vc-bench-XXXXXX").string();
        // mkdtemp fills in the X characters inside the buffer it is given, so on success pattern
        // itself holds the new folder's path.
        dir = mkdtemp(pattern.data()) != nullptr ? pattern : "";
        database.Open(dir, clock.Now());
    }
    ~BenchStorage() {
        // Closed by hand because the files are deleted below, before the members are destroyed.
        database.Close();
        // With an error code, a failed delete is reported there instead of being thrown out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    engine::ManualClock clock;
    engine::Database database;
};

// A mid-game player: 5 rooms of 5 items, 57 achievements, 26 topics, 5 wardrobe categories of
// 20 items and 10 recent videos.
PlayerData MidGame() {
    PlayerData d;
    const RoomEnum rooms[] = {RoomEnum::LivingRoom, RoomEnum::SportRoom, RoomEnum::DanceRoom,
                              RoomEnum::MusicRoom, RoomEnum::Kitchen};
    for (int r = 0; r < 5; ++r) {
        RoomData& room = d.RoomDatas[rooms[r]];
        room = {1.0f + 0.2f * static_cast<float>(r), rooms[r], {}};
        for (int i = 0; i < 5; ++i) {
            // Ids run from 1 to 25 without repeats across rooms: r = 2, i = 3 gives 1 + 10 + 3 =
            // 14.
            room.EquipmentDatas.push_back({static_cast<EquipmentEnum>(1 + r * 5 + i), 10 + i, i});
        }
        d.RoomAchievementData[rooms[r]][AchievementEventEnum::RecordForce] = {r % 2 == 0, r};
    }
    // A sixth room with no equipment, so an empty list is saved and loaded too.
    d.RoomDatas[RoomEnum::FootballRoom] = {1.0f, RoomEnum::FootballRoom, {}};
    for (int e = 0; e < 57; ++e) {
        // The second value cycles through -1, 0, 1, 2; entry 7 becomes {21, 2}.
        d.AchievementData[static_cast<AchievementEventEnum>(e)] = {e * 3, e % 4 - 1};
    }
    for (int topic = 1; topic <= 26; ++topic) {
        d.TopicUsabilityData[static_cast<TopicEnum>(topic)] = topic * 17;
    }
    for (int c = 0; c < 5; ++c) {
        auto category = static_cast<WardrobeCatergoryEnum>(c);
        for (std::uint32_t item = 0; item < 20; ++item) {
            d.WardrobeDatas[category].push_back(item);
        }
        d.DressedItemsData[category] = 7;
    }
    for (int v = 0; v < 10; ++v) {
        d.RelevantVideos.push_back({engine::WallTime{1767603600000LL + v * 600000LL, 60}, 24.0});
    }
    d.ZooShopDatas[ZooShopCategoryEnum::Pets] = {0, 1, 2};
    d.ZooDressedItemsData[ZooShopCategoryEnum::Pets] = 1;
    d.BoostersData[BoostersEnum::DoubleViews_Main] = 300;
    d.ImageDatas = {{ImageEnum::Top, 4}, {ImageEnum::Hair, 2}};
    return d;
}

void BM_PreferenceBalanceWrite(benchmark::State& state) {
    BenchStorage storage;
    engine::PreferenceStore prefs(storage.database);
    double balance = 1234.5;
    for (auto _ : state) {
        // A new amount each pass, 1371.9 first, so successive writes differ. Turning it into text
        // is timed along with the write.
        balance += 137.4;
        prefs.SetString("softCurrencyKey", engine::InvariantNumber::ToText(balance));
    }
}
BENCHMARK(BM_PreferenceBalanceWrite);

void BM_PlayerDataSave(benchmark::State& state) {
    BenchStorage storage;
    engine::SaveFile saves(storage.database, storage.clock);
    PlayerData data = MidGame();
    for (auto _ : state) {
        // Changes one count so that successive saves differ.
        ++data.TopicUsabilityData[TopicEnum::Music];
        saves.Save("playerData", PlayerDataSerializer::ToJson(data),
                   PlayerDataSerializer::kFormatVersion);
    }
    state.counters["bytes"] = static_cast<double>(PlayerDataSerializer::ToJson(data).size());
}
BENCHMARK(BM_PlayerDataSave);

void BM_PlayerDataLoad(benchmark::State& state) {
    BenchStorage storage;
    engine::SaveFile saves(storage.database, storage.clock);
    // Makes as many saves as kKeptVersions before loading is timed.
    for (int i = 0; i < engine::SaveFile::kKeptVersions; ++i) {
        saves.Save("playerData", PlayerDataSerializer::ToJson(MidGame()),
                   PlayerDataSerializer::kFormatVersion);
    }
    for (auto _ : state) {
        // A fresh object each pass, so nothing parsed in the pass before is left in it.
        PlayerData loaded;
        auto result =
            saves.Load("playerData", [&](const engine::StoredDocument& d, std::string& reason) {
                return PlayerDataSerializer::FromJson(d.text, loaded, reason);
            });
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_PlayerDataLoad);

}  // namespace
