/*
 * Scalar settings whose member initializers serve as the default balance, with equality comparing
 * all fields.
 */
#pragma once

#include <cstdint>

namespace vc {

struct ConfigData {
    std::int64_t click_booster_multiply = 2;
    std::int64_t click_booster_start = 2;
    std::int64_t click_booster_limit = 10;
    std::int64_t click_booster_time = 120;
    bool rv_return_x2 = true;

    bool operator==(const ConfigData&) const = default;
};

}  // namespace vc
