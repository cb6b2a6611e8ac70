#pragma once

#include "game/Models/Boosters/BaseBooster.h"

namespace vc {

// Taps for the player while it runs, at most once a frame.
class HireOperatorBooster final : public BaseBooster {
public:
    using BaseBooster::BaseBooster;
    void Tick(float seconds) override;

protected:
    void ActivateBooster() override;
    void EndEffect() override;

private:
    float _operatorTime = 0.0f;
    bool _isActive = false;
};

}  // namespace vc
