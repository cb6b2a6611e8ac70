#pragma once

#include <string>

#include "game/UI/StoreItemsUI/BaseStoreItemUI.h"

namespace vc {

// A timed booster for hard currency. While the booster runs the card shows it as taken.
class StoreBoostItemUI final : public BaseStoreItemUI {
public:
    using BaseStoreItemUI::BaseStoreItemUI;

    void PrepareStoreItemUI(const BaseStoreUIDataSO& data) override;
    void ShowRunning(bool running) const;

    std::string _beginningOfPriceTextParams;
    bool _isTemporary = true;
};

}  // namespace vc
