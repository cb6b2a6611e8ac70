#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchGame.h"
#include "app/HeadlessDriver.h"
#include "game/Controllers/EquipmentController.h"
#include "game/GameScene.h"
#include "game/Managers/DataManager.h"
#include "game/Tasks/Managers/RoomTaskManager.h"

namespace {

// A headless game with its account set up, the living room furnished and money to spend.
class Shop {
public:
    Shop() : _game("economy") {
        bool quit = false;
        for (const std::string& line : BenchGame::AccountSetup()) {
            _game.Driver().Execute(line, quit);
        }
        _game.Driver().Execute("advance 1", quit);
        Data().AddCurrecy(1.0e300, vc::CurrencyEnum::Soft);
        for (vc::EquipmentEnum item :
             {vc::EquipmentEnum::Room_1_Item_1, vc::EquipmentEnum::Room_1_Item_2,
              vc::EquipmentEnum::Room_1_Item_3, vc::EquipmentEnum::Room_1_Item_4}) {
            Equipment().OnEquipmentUnlock(item, vc::CurrencyEnum::Soft);
        }
    }
    template <typename T>
    T& Get() const {
        return *_game.Driver().Scene().Get<T>();
    }
    vc::DataManager& Data() const { return Get<vc::DataManager>(); }
    vc::EquipmentController& Equipment() const { return Get<vc::EquipmentController>(); }

private:
    BenchGame _game;
};

// What runs after a purchase: the ready checks of every room and the topics of the room, then
// the full update with the goal strip.
void BM_CheckEveryRoomTaskAfterAPurchase(benchmark::State& state) {
    Shop shop;
    auto& tasks = shop.Get<vc::RoomTaskManager>();
    for (auto _ : state) {
        tasks.CheckRoomTask();
        tasks.CheckTopicTask(vc::RoomEnum::LivingRoom);
        tasks.UpdateTasks();
    }
}
BENCHMARK(BM_CheckEveryRoomTaskAfterAPurchase)->Unit(benchmark::kMicrosecond);

// From the card's request to the player document and balance on disk.
void BM_PurchaseFromTapToSaved(benchmark::State& state) {
    Shop shop;
    auto& equipment = shop.Equipment();
    int level = 1;
    for (auto _ : state) {
        if (++level >= equipment._maxItemLevel) {
            state.PauseTiming();
            equipment._maxItemLevel += 1000000;
            state.ResumeTiming();
        }
        if (!equipment.OnEquipmentUpgrade(vc::EquipmentEnum::Room_1_Item_1,
                                          vc::CurrencyEnum::Soft)) {
            state.SkipWithError("a purchase was refused");
            break;
        }
    }
}
// Prices grow with every level; a fixed count keeps every iteration an affordable purchase.
BENCHMARK(BM_PurchaseFromTapToSaved)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
