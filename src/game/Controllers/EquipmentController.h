#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/SO/RoomEquipmentDataSO.h"

namespace vc {

class DataManager;

// Supplies the equipment set of the current room to the rooms manager.
class EquipmentController final : public engine::Component {
public:
    void Awake() override;

    // Both make the player state's current room current and return its equipment set.
    const RoomEquipmentDataSO& PrepareEquipmentData();
    const RoomEquipmentDataSO& OnRoomSelected();

    DataManager* _dataManager = nullptr;

private:
    const RoomEquipmentDataSO& CurrentRoomData();

    std::vector<RoomEquipmentDataSO> _roomEquipmentDataSOs;
    RoomEquipmentDataSO _fallback;
};

}  // namespace vc
