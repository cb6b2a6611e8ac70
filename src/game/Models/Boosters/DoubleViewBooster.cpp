/*
 * Sets the view count multiplier to the main value after reporting activation; the end writes 1,
 * not the value held before.
 */
#include "game/Models/Boosters/DoubleViewBooster.h"

#include "game/Utils/RewardCalculator.h"

namespace vc {

void DoubleViewBooster::ActivateBooster() {
    BaseBooster::ActivateBooster();
    if (_context.rewards != nullptr) {
        _context.rewards->SetViewCountMultiplier(_currentData.MainValue());
    }
}

void DoubleViewBooster::EndEffect() {
    if (_context.rewards != nullptr) {
        _context.rewards->SetViewCountMultiplier(1);
    }
}

}  // namespace vc
