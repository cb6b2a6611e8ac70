/*
 * Completes an advert card: the shortened amount with its prefix replaces any offer text, and the
 * free label is turned on after the base call, which would otherwise hide it again.
 */
#pragma once

#include "engine/format/Format.h"
#include "game/UI/StoreItemsUI/BaseStoreItemUI.h"

namespace vc {

// Currency for an advert.
class StoreAdsItemUI final : public BaseStoreItemUI {
public:
    using BaseStoreItemUI::BaseStoreItemUI;

    void PrepareStoreItemUI(const BaseStoreUIDataSO& data) override {
        BaseStoreItemUI::PrepareStoreItemUI(data);
        SetText("Offer",
                engine::Format::Composite("{0}{1}", _beginningOfTextParams, Short(data.Offer())));
        SetActive("Buy/Free", true);
    }
};

}  // namespace vc
