#pragma once

#include <string>
#include <utility>

#include "game/Enums/CurrencyEnum.h"
#include "game/Extensions/IContentable.h"

namespace vc {

// How a currency is pictured: its sprite and the index of its icon in the text sprite set
// (for "<sprite=N>").
class CurrencyBucket final : public IContentable<CurrencyEnum> {
public:
    CurrencyBucket() = default;
    CurrencyBucket(CurrencyEnum key, std::string sprite, int currencyIndex)
        : _key(key), _sprite(std::move(sprite)), _currencyIndex(currencyIndex) {}

    CurrencyEnum Key() const override { return _key; }
    const std::string& Sprite() const { return _sprite; }
    int CurrencyIndex() const { return _currencyIndex; }

private:
    CurrencyEnum _key = CurrencyEnum::None;
    std::string _sprite;
    int _currencyIndex = 0;
};

}  // namespace vc
