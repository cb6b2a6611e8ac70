#pragma once

#include <cstdint>
#include <string>

#include "game/Enums/CurrencyEnum.h"
#include "game/Enums/StoreBlockEnum.h"

namespace vc {

// One offer of the store (content/store.json): what it grants.
class BaseStoreUIDataSO {
public:
    virtual ~BaseStoreUIDataSO() = default;

    StoreBlockEnum StoreType() const { return _storeBlockType; }
    std::int32_t Offer() const { return _offer; }
    CurrencyEnum OfferType() const { return _offerType; }

    std::string _name;  // the offer's key in content, used for the view's name
    std::string _sprite;
    std::string _label;  // localisation key of the offer's caption
    std::string _text;   // localisation key of the card's fixed text, if any

protected:
    BaseStoreUIDataSO(StoreBlockEnum type, std::int32_t offer, CurrencyEnum offerType)
        : _storeBlockType(type), _offer(offer), _offerType(offerType) {}

private:
    StoreBlockEnum _storeBlockType;
    std::int32_t _offer;
    CurrencyEnum _offerType;
};

}  // namespace vc
