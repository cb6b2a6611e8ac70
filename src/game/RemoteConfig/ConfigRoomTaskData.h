#pragma once

#include <vector>

namespace vc {

// Targets and rewards of one room's tasks, indexed by the task's position in the room's list.
struct ConfigRoomTaskData {
    std::vector<double> roomTaskTargetValues{0.0};
    std::vector<double> roomTaskRewards{0.0};

    bool operator==(const ConfigRoomTaskData&) const = default;
};

}  // namespace vc
