#pragma once

#include "game/Enums/EquipmentEnum.h"
#include "game/Enums/RoomEnum.h"
#include "game/Managers/TutorialManager.h"

namespace vc {

class DataManager;
class EquipmentController;
class EquipmentInfoPanel;
class RaycastInputController;
class RoomsManager;

// The tutorial's first room item. Its card opens the way a tap on the item opens it, and the
// item is unlocked through the card like any other unlock, so it is paid for exactly once:
// either by the player's own press or, when the player closed the card instead, by the tutorial.
class FirstItemTutorial final {
public:
    static constexpr RoomEnum kRoom = RoomEnum::LivingRoom;
    static constexpr EquipmentEnum kItem = EquipmentEnum::Room_1_Item_1;

    struct Refs {
        DataManager& data;
        RoomsManager& rooms;
        RaycastInputController& raycast;
        EquipmentController& equipment;
        EquipmentInfoPanel& card;
    };

    // Fills the hooks of the item steps.
    static void AddHooks(const Refs& refs, TutorialManager::Hooks& hooks);
};

}  // namespace vc
