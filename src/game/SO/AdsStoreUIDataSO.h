#pragma once

#include "game/SO/BaseStoreUIDataSO.h"

namespace vc {

// Currency for watching a rewarded advert.
class AdsStoreUIDataSO final : public BaseStoreUIDataSO {
public:
    AdsStoreUIDataSO(std::int32_t offer, CurrencyEnum offerType)
        : BaseStoreUIDataSO(StoreBlockEnum::Ads, offer, offerType) {}
};

}  // namespace vc
