/*
 * Describes a store offer that grants a booster rather than an amount of currency, together with
 * its price and background picture.
 */
#pragma once

#include <string>

#include "game/Enums/BoostersEnum.h"
#include "game/SO/BaseStoreUIDataSO.h"

namespace vc {

// A timed booster for hard currency.
class PurchaseBoostStoreUIDataSO final : public BaseStoreUIDataSO {
public:
    // The base gets an amount of 0 and the currency Hard for each such offer, so the goods are
    // found through BoosterType().
    PurchaseBoostStoreUIDataSO(float price, BoostersEnum booster, std::string backSprite)
        : BaseStoreUIDataSO(StoreBlockEnum::TemporaryBoosts, 0, CurrencyEnum::Hard),
          _price(price),
          _boosterType(booster),
          _originBackSprite(std::move(backSprite)) {}

    float Price() const { return _price; }
    BoostersEnum BoosterType() const { return _boosterType; }
    const std::string& OriginBackSprite() const { return _originBackSprite; }

private:
    float _price;
    BoostersEnum _boosterType;
    std::string _originBackSprite;
};

}  // namespace vc
