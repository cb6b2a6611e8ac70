#pragma once

#include <string>

namespace vc {

// A short-scale amount split into its number part ("1.23") and suffix ("k", or empty).
struct ShortScaleData {
    std::string value;
    std::string symbol;

    bool operator==(const ShortScaleData&) const = default;
};

}  // namespace vc
