/*
 * Reports activation, turns the trends on through the idle manager, then ends within the same
 * call.
 */
#include "game/Models/Boosters/GetInTrendsBooster.h"

#include "game/Managers/IdleManager.h"

namespace vc {

void GetInTrendsBooster::ActivateBooster() {
    BaseBooster::ActivateBooster();
    if (_context.idle != nullptr) {
        _context.idle->SetTrendsOn();
    }
    EndNow();
}

}  // namespace vc
