/*
 * Sets the tap multiplier to the main value after reporting activation and back to 1 at the end,
 * whatever it held before.
 */
#include "game/Models/Boosters/DoubleForceBooster.h"

#include "game/UI/Panels/MainUIController.h"

namespace vc {

void DoubleForceBooster::ActivateBooster() {
    BaseBooster::ActivateBooster();
    if (_context.mainScreen != nullptr) {
        _context.mainScreen->SetTapForceMultiplier(_currentData.MainValue());
    }
}

void DoubleForceBooster::EndEffect() {
    if (_context.mainScreen != nullptr) {
        _context.mainScreen->SetTapForceMultiplier(1);
    }
}

}  // namespace vc
