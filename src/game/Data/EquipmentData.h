#pragma once

#include <cstdint>

#include "game/Enums/EquipmentEnum.h"

namespace vc {

// An owned piece of room equipment.
struct EquipmentData {
    vc::EquipmentEnum EquipmentEnum = vc::EquipmentEnum::None;
    std::int32_t Level = 0;
    std::int32_t ItemIndex = 0;  // position in its room's equipment set

    bool operator==(const EquipmentData&) const = default;
};

}  // namespace vc
