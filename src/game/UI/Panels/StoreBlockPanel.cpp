/*
 * Pairs each offer with its card and turns a tap on the card into ClickOfferAction carrying that
 * offer.
 */
#include "game/UI/Panels/StoreBlockPanel.h"

namespace vc {

void StoreBlockPanel::Add(const BaseStoreUIDataSO& data, std::unique_ptr<BaseStoreItemUI> view) {
    _subs.Add(view->ClickOfferAction, [this](BaseStoreItemUI& tapped) {
        // The tapped card is matched by address, so the order of the pairs does not matter.
        for (const StoreData& pair : _storeDatas) {
            if (pair.StoreItemUI.get() == &tapped) {
                ClickOfferAction.Invoke(*pair.StoreDataSo);
                return;
            }
        }
    });
    _storeDatas.push_back({&data, std::move(view)});
}

void StoreBlockPanel::Prepare() {
    for (const StoreData& pair : _storeDatas) {
        pair.StoreItemUI->PrepareStoreItemUI(*pair.StoreDataSo);
    }
}

}  // namespace vc
