#pragma once

#include <vector>

#include "game/Enums/AchievementEventEnum.h"
#include "game/Enums/EquipmentEnum.h"
#include "game/Enums/RoomEnum.h"

namespace vc {
class GameScene;
}

namespace vc::app {

// One thing the equipment sheet of an open room offers for soft currency.
struct PurchaseOffer {
    RoomEnum room = RoomEnum::Default;
    EquipmentEnum item = EquipmentEnum::None;
    bool open = false;  // upgrade when open, unlock when closed
    double price = 0.0;
    bool useful = false;
};

// What a greedy player buys: the cheapest item that helps now. An item helps when it stands in
// the newest room (that is where the next room's goals are), when a goal on the strip counts
// upgrades of its room or of the item itself, when its room still has a closed topic, or when
// the only goals left count purchases of any room.
class PurchaseChoice {
public:
    // Every unlock or upgrade the open rooms offer now, each marked useful or not.
    static std::vector<PurchaseOffer> Offers(const GameScene& scene);
    // The cheapest useful offer at or below `soft`; null when there is none.
    static const PurchaseOffer* CheapestUseful(const std::vector<PurchaseOffer>& offers,
                                               double soft);
    // The newest room of the chain the player has opened.
    static RoomEnum NewestRoom(const GameScene& scene);
};

}  // namespace vc::app
