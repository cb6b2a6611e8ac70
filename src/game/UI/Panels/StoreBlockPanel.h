#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "game/SO/BaseStoreUIDataSO.h"
#include "game/UI/StoreItemsUI/BaseStoreItemUI.h"

namespace vc {

// One block of the store: a title and its offers, each with its card.
class StoreBlockPanel {
public:
    struct StoreData {
        const BaseStoreUIDataSO* StoreDataSo = nullptr;
        std::unique_ptr<BaseStoreItemUI> StoreItemUI;
    };

    engine::Action<const BaseStoreUIDataSO&> ClickOfferAction;

    void Add(const BaseStoreUIDataSO& data, std::unique_ptr<BaseStoreItemUI> view);
    void Prepare();
    const std::vector<StoreData>& StoreDatas() const { return _storeDatas; }

private:
    std::vector<StoreData> _storeDatas;
    engine::Subscriptions _subs;
};

}  // namespace vc
