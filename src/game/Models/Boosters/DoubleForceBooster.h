#pragma once

#include "game/Models/Boosters/BaseBooster.h"

namespace vc {

// Multiplies what each tap adds to a recording while it runs.
class DoubleForceBooster final : public BaseBooster {
public:
    using BaseBooster::BaseBooster;

protected:
    void ActivateBooster() override;
    void EndEffect() override;
};

}  // namespace vc
