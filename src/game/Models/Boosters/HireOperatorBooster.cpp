/*
 * Turns frame time into automatic taps on the main screen while active.
 */
#include "game/Models/Boosters/HireOperatorBooster.h"

#include "game/UI/Panels/MainUIController.h"

namespace vc {

void HireOperatorBooster::ActivateBooster() {
    BaseBooster::ActivateBooster();
    _isActive = true;
}

void HireOperatorBooster::Tick(float seconds) {
    // Runs first: if it ends the booster, the flag is cleared and no tap follows.
    BaseBooster::Tick(seconds);
    if (!_isActive || _currentData.MainValue() <= 0) {
        return;
    }
    // A main value of 4 gives a delay of 0.25 seconds; the check above keeps zero out of the
    // division.
    const float tapDelay = 1.0f / static_cast<float>(_currentData.MainValue());
    _operatorTime += seconds;
    if (_operatorTime >= tapDelay) {
        _operatorTime = 0.0f;
        if (_context.mainScreen != nullptr) {
            _context.mainScreen->OperatorTap();
        }
    }
}

void HireOperatorBooster::EndEffect() {
    _isActive = false;
}

}  // namespace vc
