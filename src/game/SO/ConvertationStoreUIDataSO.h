/*
 * Describes a store offer that is measured in hours of income and paid for in a currency of its
 * own.
 */
#pragma once

#include "game/SO/BaseStoreUIDataSO.h"

namespace vc {

// Hours of passive income for a price in another currency.
class ConvertationStoreUIDataSO final : public BaseStoreUIDataSO {
public:
    // The base amount is fixed at 0, so Offer() says nothing about the size of this offer; use
    // HoursIncome() with OfferType() instead.
    ConvertationStoreUIDataSO(CurrencyEnum offerType, std::int32_t hoursIncome, std::int32_t price,
                              CurrencyEnum priceType)
        : BaseStoreUIDataSO(StoreBlockEnum::Convertation, 0, offerType),
          _hoursIncome(hoursIncome),
          _price(price),
          _priceType(priceType) {}

    std::int32_t HoursIncome() const { return _hoursIncome; }
    std::int32_t Price() const { return _price; }
    CurrencyEnum PriceType() const { return _priceType; }

private:
    std::int32_t _hoursIncome;
    std::int32_t _price;
    CurrencyEnum _priceType;
};

}  // namespace vc
