#pragma once

#include <vector>

namespace vc {

// Equipment balance of one room; each list is indexed by the item's position in the room's
// equipment set. Member names double as the JSON member names of the remote value.
struct ConfigUpgradesData {
    std::vector<double> itemInitiallPrice{0.0};
    std::vector<double> itemViewCoeff{0.0};
    std::vector<double> itemPriceCoeff{0.0};
    std::vector<double> itemPriceMult{0.0};
    std::vector<double> itemViewMult{0.0};

    bool operator==(const ConfigUpgradesData&) const = default;
};

}  // namespace vc
