#pragma once

#include "game/Models/Boosters/BaseBooster.h"

namespace vc {

// Shortens the video being recorded.
class EnergyShakerBooster final : public BaseBooster {
public:
    using BaseBooster::BaseBooster;

protected:
    void ActivateBooster() override;
};

}  // namespace vc
