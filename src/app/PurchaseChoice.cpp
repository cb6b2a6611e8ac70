/*
 * Works out which equipment purchases a scripted player could make and which of them help. Offers
 * goes through the item lists of the rooms found in the save, prices the next level of each item,
 * and marks it by the goals on show, the newest room and the rooms with closed topics.
 * CheapestUseful then picks from that list by the money at hand. Everything is looked up in the
 * scene on each call, and a missing controller or manager gives an empty or default answer.
 */
#include "app/PurchaseChoice.h"

#include <algorithm>
#include <set>

#include "game/Controllers/EquipmentController.h"
#include "game/Controllers/TopicsController.h"
#include "game/Extensions/EnumExtention.h"
#include "game/GameScene.h"
#include "game/Managers/DataManager.h"
#include "game/Tasks/Managers/RoomTaskManager.h"
#include "game/UI/Headers/CompositeRoomTaskHeader.h"

namespace vc::app {
namespace {

// Null means the item is not unlocked yet. Otherwise the pointer leads into the room's own list
// and holds only while that list is unchanged.
const EquipmentData* Owned(const RoomData& room, EquipmentEnum item) {
    for (const EquipmentData& owned : room.EquipmentDatas) {
        if (owned.EquipmentEnum == item) {
            return &owned;
        }
    }
    return nullptr;
}

// One closed cell is enough to put a room in the set; without a topics controller the set is
// empty.
std::set<RoomEnum> RoomsWithClosedTopics(const GameScene& scene) {
    std::set<RoomEnum> rooms;
    if (const auto* topics = scene.Get<TopicsController>()) {
        for (const auto& model : topics->TopicModels()) {
            for (const auto& cell : model->TopicUIModels()) {
                if (!cell->IsOpen()) {
                    rooms.insert(model->RoomEnum());
                }
            }
        }
    }
    return rooms;
}

}  // namespace

RoomEnum PurchaseChoice::NewestRoom(const GameScene& scene) {
    RoomEnum newest = RoomEnum::LivingRoom;
    const auto* data = scene.Get<DataManager>();
    const auto* tasks = scene.Get<RoomTaskManager>();
    if (data == nullptr || tasks == nullptr) {
        return newest;
    }
    // Runs to the end without a break, so the last block whose room is in the save wins: with
    // blocks A, B, C and only A and B saved, the answer is B. If none matches, LivingRoom stands.
    for (const RoomTaskBlock& block : tasks->Blocks()) {
        if (data->RoomDatas().contains(block.RoomEnum())) {
            newest = block.RoomEnum();
        }
    }
    return newest;
}

std::vector<PurchaseOffer> PurchaseChoice::Offers(const GameScene& scene) {
    std::vector<PurchaseOffer> offers;
    const auto* data = scene.Get<DataManager>();
    const auto* equipment = scene.Get<EquipmentController>();
    if (data == nullptr || equipment == nullptr) {
        return offers;
    }
    std::set<AchievementEventEnum> goals;
    if (const auto* header = scene.Get<CompositeRoomTaskHeader>()) {
        const auto shown = header->GetActiveTasks().first;
        goals.insert(shown.begin(), shown.end());
    }
    // When every goal left counts purchases of any room, the cheapest item anywhere is the best
    // buy; beside goals that name a room, those purchases go to the newest room.
    const bool anyHelps =
        !goals.empty() && std::all_of(goals.begin(), goals.end(), [](AchievementEventEnum goal) {
            return goal == AchievementEventEnum::UpgradeRoomItemsTotal ||
                   goal == AchievementEventEnum::UpgradeRoomTotal ||
                   goal == AchievementEventEnum::SpendSoft || goal == AchievementEventEnum::Default;
        });
    // Removed only after anyHelps has counted it as a goal that fits any purchase. The lookups
    // below are given Default as their second argument, so leaving it in the set could mark items
    // useful that no goal names.
    goals.erase(AchievementEventEnum::Default);
    const RoomEnum newest = NewestRoom(scene);
    const std::set<RoomEnum> unfinished = RoomsWithClosedTopics(scene);
    for (const RoomEquipmentDataSO& list : equipment->RoomEquipmentDataSOs()) {
        const RoomEnum room = list.GetRoomEnum();
        const auto saved = data->RoomDatas().find(room);
        // A room without saved data has not been opened, so its items are not on offer.
        if (saved == data->RoomDatas().end()) {
            continue;
        }
        const bool roomHelps =
            anyHelps || room == newest || unfinished.contains(room) ||
            goals.contains(EnumExtention::GetComparison(room, AchievementEventEnum::Default));
        const auto& items = list.EquipmentDatas();
        // The index is needed as well as the item: the price depends on the position in the full
        // list, so skipped items must still count.
        for (std::size_t i = 0; i < items.size(); ++i) {
            const EquipmentEnum item = items[i].UpgradeItemEnum();
            const EquipmentData* owned = Owned(saved->second, item);
            if (owned != nullptr && owned->Level >= equipment->_maxItemLevel) {
                continue;
            }
            PurchaseOffer offer;
            offer.room = room;
            offer.item = item;
            offer.open = owned != nullptr;
            // Priced for the level being bought: an item at level 3 is priced for level 4, a
            // closed one for level 1.
            offer.price = equipment->Balance().CalculateRoomItemUpgrade(
                owned != nullptr ? owned->Level + 1 : 1, static_cast<int>(i), room);
            offer.useful = roomHelps || goals.contains(EnumExtention::GetComparison(
                                            item, AchievementEventEnum::Default));
            offers.push_back(offer);
        }
    }
    return offers;
}

const PurchaseOffer* PurchaseChoice::CheapestUseful(const std::vector<PurchaseOffer>& offers,
                                                    double soft) {
    const PurchaseOffer* best = nullptr;
    for (const PurchaseOffer& offer : offers) {
        // A price equal to the money at hand is affordable. On equal prices the earlier offer
        // stays, so the choice does not waver between calls.
        if (offer.useful && offer.price <= soft && (best == nullptr || offer.price < best->price)) {
            // Points into the caller's vector, so the result lasts only as long as that vector is
            // left alone.
            best = &offer;
        }
    }
    return best;
}

}  // namespace vc::app
