/*
 * Answers threshold questions by scanning the list from the front, which works only while it is
 * ascending.
 */
#include "game/SO/ItemUpgradeLevelsSO.h"

namespace vc {

// Reaching a threshold counts as passing it: with 10, 25, 50, level 25 gives index 2, next level
// 50 and previous level 25.
int ItemUpgradeLevelsSO::GetUpgradeIndex(int level) const {
    int passed = 0;
    for (std::int32_t entry : _levels) {
        if (level < entry) {
            break;
        }
        ++passed;
    }
    return passed;
}

int ItemUpgradeLevelsSO::GetUpgradeLevel(int level) const {
    for (std::int32_t entry : _levels) {
        if (entry > level) {
            return entry;
        }
    }
    return _levels.empty() ? 0 : _levels.back();
}

int ItemUpgradeLevelsSO::GetPreviousUpgradeLevel(int level) const {
    int last = 0;
    for (std::int32_t entry : _levels) {
        if (level < entry) {
            break;
        }
        last = entry;
    }
    return last;
}

}  // namespace vc
