/*
 * Adds the total accrual times the main value to the soft currency, then reports success and ends
 * at once; 5 and 60 would pay 300.
 */
#include "game/Models/Boosters/CoolIntegrationBooster.h"

#include "game/Managers/DataManager.h"
#include "game/Managers/IdleManager.h"

namespace vc {

void CoolIntegrationBooster::ActivateBooster() {
    if (_context.data != nullptr && _context.idle != nullptr) {
        _context.data->AddCurrecy(_context.idle->TotalAccural() * _currentData.MainValue(),
                                  CurrencyEnum::Soft);
    }
    BaseBooster::ActivateBooster();
    EndNow();
}

}  // namespace vc
