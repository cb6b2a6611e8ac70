#pragma once

#include "game/Models/Boosters/BaseBooster.h"

namespace vc {

// Puts the channel at the top of the trends at once.
class GetInTrendsBooster final : public BaseBooster {
public:
    using BaseBooster::BaseBooster;

protected:
    void ActivateBooster() override;
};

}  // namespace vc
