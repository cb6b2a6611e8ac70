#pragma once

#include "game/Models/Boosters/BaseBooster.h"

namespace vc {

// Multiplies what videos pay while it runs.
class DoubleViewBooster final : public BaseBooster {
public:
    using BaseBooster::BaseBooster;

protected:
    void ActivateBooster() override;
    void EndEffect() override;
};

}  // namespace vc
