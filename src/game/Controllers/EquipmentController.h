#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/SO/RoomEquipmentDataSO.h"

namespace vc {

class DataManager;

// Supplies the equipment set of the current room to the rooms manager.
class EquipmentController final : public engine::Component {
public:
    struct Refs {
        DataManager& data;
    };
    // Once, before Awake.
    void Bind(const Refs& refs) { _dataManager = &refs.data; }

    void Awake() override;

    // Both make the player state's current room current and return its equipment set.
    const RoomEquipmentDataSO& PrepareEquipmentData();
    const RoomEquipmentDataSO& OnRoomSelected();

private:
    const RoomEquipmentDataSO& CurrentRoomData();

    DataManager* _dataManager = nullptr;
    std::vector<RoomEquipmentDataSO> _roomEquipmentDataSOs;
    RoomEquipmentDataSO _fallback;
};

}  // namespace vc
