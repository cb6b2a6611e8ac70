/*
 * Adds to the common card an amount worked out from hours of income, and a price with the icon of
 * its currency. Data of another type stops after the common part.
 */
#include "game/UI/StoreItemsUI/StoreSwapItemUI.h"

#include "engine/format/Format.h"
#include "game/Managers/IdleManager.h"
#include "game/SO/ConvertationStoreUIDataSO.h"

namespace vc {

void StoreSwapItemUI::PrepareStoreItemUI(const BaseStoreUIDataSO& data) {
    BaseStoreItemUI::PrepareStoreItemUI(data);
    const auto* swap = dynamic_cast<const ConvertationStoreUIDataSO*>(&data);
    if (swap == nullptr) {
        return;
    }
    // Worked out once, so the card must be prepared again to follow a change of income. Without an
    // idle manager the amount is zero.
    const double income =
        _idleManager != nullptr ? _idleManager->CalculateIncomeByHours(swap->HoursIncome()) : 0.0;
    SetText("Offer", engine::Format::Composite("{0}{1}", _beginningOfTextParams, Short(income)));
    SetText("Buy/Price",
            engine::Format::Composite("{0}{1}", _beginningOfPriceTextParams, Short(swap->Price())));
    // The enumerator's name doubles as the sprite name, so renaming a currency value changes the
    // picture asked for.
    SetSprite("Buy/Icon", EnumName(swap->PriceType()));
    SetActive("Buy/Price", true);
    SetActive("Buy/Icon", true);
}

}  // namespace vc
