#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessDriver.h"
#include "game/Controllers/EquipmentController.h"
#include "game/GameScene.h"
#include "game/Managers/DataManager.h"
#include "game/Tasks/Managers/RoomTaskManager.h"

namespace {

const std::vector<std::string> kAccountSetup = {
    "tap PrivacyPolicy/Card/Accept",
    "tap AccountSettings/StartPage/Start",
    "type AccountSettings/NamePage/Card/ChannelInput Cozy Corner",
    "tap AccountSettings/Navigation/Next",
    "tap AccountSettings/GenderPage/Cards/Female",
    "tap AccountSettings/Navigation/Next",
    "tap AccountSettings/Navigation/Next",
    "tap AccountSettings/FinishPage/Finish",
    "advance 1",
};

// A headless game with its account set up, the living room furnished and money to spend.
class Shop {
public:
    Shop() {
        static std::atomic<int> counter{0};
        _dir = std::filesystem::temp_directory_path() /
               ("viewcount-bench-economy-" + std::to_string(::getpid()) + "-" +
                std::to_string(counter++));
        std::filesystem::remove_all(_dir);
        vc::app::ServicesOptions options;
        options.dataDir = _dir.string();
        options.seed = 7;
        _driver = std::make_unique<vc::app::HeadlessDriver>(options);
        _driver->Boot();
        bool quit = false;
        for (const std::string& line : kAccountSetup) {
            _driver->Execute(line, quit);
        }
        Data().AddCurrecy(1.0e300, vc::CurrencyEnum::Soft);
        for (vc::EquipmentEnum item :
             {vc::EquipmentEnum::Room_1_Item_1, vc::EquipmentEnum::Room_1_Item_2,
              vc::EquipmentEnum::Room_1_Item_3, vc::EquipmentEnum::Room_1_Item_4}) {
            Equipment().OnEquipmentUnlock(item, vc::CurrencyEnum::Soft);
        }
    }
    ~Shop() {
        _driver.reset();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    template <typename T>
    T& Get() const {
        return *_driver->Scene().Get<T>();
    }
    vc::DataManager& Data() const { return Get<vc::DataManager>(); }
    vc::EquipmentController& Equipment() const { return Get<vc::EquipmentController>(); }

private:
    std::filesystem::path _dir;
    std::unique_ptr<vc::app::HeadlessDriver> _driver;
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
