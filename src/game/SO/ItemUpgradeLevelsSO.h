#pragma once

#include <cstdint>
#include <vector>

namespace vc {

// Item levels, ascending, at which an item's scene model moves to its next stage.
class ItemUpgradeLevelsSO {
public:
    ItemUpgradeLevelsSO() = default;
    explicit ItemUpgradeLevelsSO(std::vector<std::int32_t> levels) : _levels(std::move(levels)) {}

    // The stage to show: how many thresholds the level has reached.
    int GetUpgradeIndex(int level) const;
    // The next threshold above the level; the last one past the end (0 without thresholds).
    int GetUpgradeLevel(int level) const;
    // The last threshold the level reached; 0 when none.
    int GetPreviousUpgradeLevel(int level) const;

    const std::vector<std::int32_t>& Levels() const { return _levels; }

private:
    std::vector<std::int32_t> _levels;
};

}  // namespace vc
