#pragma once

#include "game/Models/Boosters/BaseBooster.h"

namespace vc {

// Pays a sum of soft currency at once: the passive income of that many seconds.
class CoolIntegrationBooster final : public BaseBooster {
public:
    using BaseBooster::BaseBooster;

protected:
    void ActivateBooster() override;
};

}  // namespace vc
