#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Enums/RoomEnum.h"
#include "game/RemoteConfig/ConfigProgressData.h"
#include "game/RemoteConfig/ConfigRoomTaskData.h"
#include "game/RemoteConfig/ConfigUpgradesData.h"
#include "game/RemoteConfig/ConfigVideoLenghtsData.h"

namespace vc {

// The ranges remote balance values must keep to. A finite but hostile value (a zero smoothing
// tail, a negative price, a task nobody can finish) would otherwise leave balances negative,
// and the player document keeps them for good. Each check returns what is out of range, or
// an empty text when the record is usable. The ranges are listed in the README.
class ConfigRangeCheck {
public:
    // Highest item level whose price and income must still be finite numbers.
    static constexpr int kCheckedItemLevel = 100;
    // Highest video number whose length must still fit in an int.
    static constexpr int kCheckedVideoLevel = 1000000;

    static std::string Check(const ConfigProgressData& record);
    static std::string Check(const ConfigVideoLenghtsData& record);
    // `defaults` is the room's built-in record: the remote lists must be at least as long.
    static std::string Check(RoomEnum room, const ConfigUpgradesData& record,
                             const ConfigUpgradesData& defaults);
    static std::string Check(RoomEnum room, const ConfigRoomTaskData& record,
                             const ConfigRoomTaskData& defaults);
    // The click-booster numbers; "rv_return_x2" has no range.
    static std::string CheckValue(std::string_view key, std::int64_t value);
};

}  // namespace vc
