/*
 * Adds a price and icons to the common card when the data describes a booster, and swaps the buy
 * button for the claimed mark while that booster runs.
 */
#include "game/UI/StoreItemsUI/StoreBoostItemUI.h"

#include "engine/format/Format.h"
#include "game/SO/PurchaseBoostStoreUIDataSO.h"

namespace vc {

void StoreBoostItemUI::PrepareStoreItemUI(const BaseStoreUIDataSO& data) {
    BaseStoreItemUI::PrepareStoreItemUI(data);
    const auto* boost = dynamic_cast<const PurchaseBoostStoreUIDataSO*>(&data);
    // Data of another type leaves the card as the base prepared it, with price and icon hidden.
    if (boost == nullptr) {
        return;
    }
    SetText("Buy/Price", engine::Format::Composite("{0}{1}", _beginningOfPriceTextParams,
                                                   Short(boost->Price())));
    SetSprite("Buy/Icon", "Hard");
    SetActive("Buy/Price", true);
    SetActive("Buy/Icon", true);
    SetSprite("Back", boost->OriginBackSprite());
    // Preparation makes the card purchasable again, so ShowRunning(true) has to follow it for a
    // booster that is already running.
    ShowRunning(false);
}

void StoreBoostItemUI::ShowRunning(bool running) const {
    SetActive("Buy", !running);
    SetActive("Claimed", running);
}

}  // namespace vc
