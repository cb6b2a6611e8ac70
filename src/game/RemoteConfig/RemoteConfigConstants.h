#pragma once

#include <string_view>

namespace vc {

// Keys of the scalar remote values; each constant is named like its key.
struct RemoteConfigConstants {
    static constexpr std::string_view click_booster_limit = "click_booster_limit";
    static constexpr std::string_view click_booster_multiply = "click_booster_multiply";
    static constexpr std::string_view click_booster_start = "click_booster_start";
    static constexpr std::string_view click_booster_time = "click_booster_time";
    static constexpr std::string_view rv_return_x2 = "rv_return_x2";
};

}  // namespace vc
