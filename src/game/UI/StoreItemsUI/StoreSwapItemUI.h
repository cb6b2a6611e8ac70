#pragma once

#include <string>

#include "game/UI/StoreItemsUI/BaseStoreItemUI.h"

namespace vc {

class IdleManager;

// Hours of passive income for a price; the amount shown is the income at preparation.
class StoreSwapItemUI final : public BaseStoreItemUI {
public:
    StoreSwapItemUI(engine::UIElement& root, const engine::Localization* localization,
                    IdleManager* idleManager)
        : BaseStoreItemUI(root, localization), _idleManager(idleManager) {}

    void PrepareStoreItemUI(const BaseStoreUIDataSO& data) override;

    std::string _beginningOfPriceTextParams;

private:
    IdleManager* _idleManager;
};

}  // namespace vc
