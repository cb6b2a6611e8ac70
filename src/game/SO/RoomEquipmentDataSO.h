#pragma once

#include <vector>

#include "game/Data/EquipmentItemData.h"
#include "game/Enums/RoomEnum.h"

namespace vc {

// The equipment list of one room. An item's position in the list is its item index: the
// column of the room's balance tables and what its saved record remembers.
class RoomEquipmentDataSO {
public:
    RoomEquipmentDataSO() = default;
    RoomEquipmentDataSO(RoomEnum room, float upgradeFactor,
                        std::vector<EquipmentItemData> items = {})
        : _roomUpgradeFactor(upgradeFactor), _roomEnum(room), _equipmentDatas(std::move(items)) {}

    vc::RoomEnum GetRoomEnum() const { return _roomEnum; }
    float RoomUpgradeFactor() const { return _roomUpgradeFactor; }
    // How much one unlock or upgrade raises the room level (divided by the old level).
    float RoomUpgradeStep() const {
        const float n = static_cast<float>(_equipmentDatas.size());
        return n > 0.0f && _roomUpgradeFactor > 0.0f ? 2.0f / (_roomUpgradeFactor * n) : 0.0f;
    }

    std::vector<EquipmentItemData>& EquipmentDatas() { return _equipmentDatas; }
    const std::vector<EquipmentItemData>& EquipmentDatas() const { return _equipmentDatas; }
    // The item and its index; null when the room lists no such item.
    EquipmentItemData* Find(EquipmentEnum item, int* index = nullptr) {
        for (std::size_t i = 0; i < _equipmentDatas.size(); ++i) {
            if (_equipmentDatas[i].UpgradeItemEnum() == item) {
                if (index != nullptr) {
                    *index = static_cast<int>(i);
                }
                return &_equipmentDatas[i];
            }
        }
        return nullptr;
    }

private:
    float _roomUpgradeFactor = 1.0f;
    vc::RoomEnum _roomEnum = vc::RoomEnum::Default;
    std::vector<EquipmentItemData> _equipmentDatas;
};

}  // namespace vc
