/*
 * Reports activation first, then passes the main value once to the current recording; nothing is
 * undone at the end.
 */
#include "game/Models/Boosters/EnergyShakerBooster.h"

#include "game/Managers/VideoProgressManager.h"

namespace vc {

void EnergyShakerBooster::ActivateBooster() {
    BaseBooster::ActivateBooster();
    if (_context.recording != nullptr) {
        _context.recording->BoostRecordTime(_currentData.MainValue());
    }
}

}  // namespace vc
