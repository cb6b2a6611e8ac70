#include "game/Controllers/EquipmentController.h"

#include "engine/log/Log.h"
#include "game/Managers/DataManager.h"

namespace vc {

void EquipmentController::Awake() {
    for (RoomEnum room : EnumValuesAscending<RoomEnum>()) {
        if (room != RoomEnum::Default) {
            _roomEquipmentDataSOs.emplace_back(room, 1.0f);
        }
    }
}

const RoomEquipmentDataSO& EquipmentController::PrepareEquipmentData() {
    return CurrentRoomData();
}

const RoomEquipmentDataSO& EquipmentController::OnRoomSelected() {
    return CurrentRoomData();
}

const RoomEquipmentDataSO& EquipmentController::CurrentRoomData() {
    const RoomEnum room = _dataManager->CurrentRoom();
    for (const auto& data : _roomEquipmentDataSOs) {
        if (data.GetRoomEnum() == room) {
            return data;
        }
    }
    engine::Log::Error("No equipment set for room " + EnumName(room) + "; using the living room");
    _fallback = RoomEquipmentDataSO(RoomEnum::LivingRoom, 1.0f);
    return _fallback;
}

}  // namespace vc
