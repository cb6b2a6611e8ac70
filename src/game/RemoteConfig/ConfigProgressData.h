#pragma once

namespace vc {

struct ConfigProgressData {
    float videoRewardPower = 3.0f;
    // Soft currency per income tick earned without any equipment.
    float idleBaseIncome = 10.0f;

    bool operator==(const ConfigProgressData&) const = default;
};

}  // namespace vc
