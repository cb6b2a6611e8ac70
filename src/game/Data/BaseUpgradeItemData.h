#pragma once

#include <cstdint>
#include <string>

#include "game/Enums/CurrencyEnum.h"

namespace vc {

// An item the player unlocks and then levels up: equipment of a room or a part of the
// character's image. The record lives in content and is rebuilt from the player's saved
// records whenever its list is prepared; it is never saved itself.
template <typename TEnum>
class BaseUpgradeItemData {
public:
    // Hard-currency price of every unlock and upgrade whose soft price is set at run time.
    static constexpr double kHardPrice = 5.0;

    BaseUpgradeItemData() = default;
    explicit BaseUpgradeItemData(TEnum item, std::string sprite = {})
        : _upgradeItemEnum(item), _upgradeItemSprite(std::move(sprite)) {}
    virtual ~BaseUpgradeItemData() = default;

    TEnum UpgradeItemEnum() const { return _upgradeItemEnum; }
    const std::string& UpgradeItemSprite() const { return _upgradeItemSprite; }
    std::int64_t BaseCost() const { return _baseCost; }
    double UnlockSoftCost() const { return _unlockSoftCost; }
    double UnlockHardCost() const { return static_cast<double>(_unlockHardCost); }
    bool IsOpen() const { return _isOpen; }
    double IncomeFactor() const { return _incomeFactor; }
    double UpgradeSoftCost() const { return _upgradeSoftCost; }
    double UpgradeHardCost() const { return _upgradeHardCost; }
    std::int32_t Level() const { return _level; }

    double GetUnlockCost(CurrencyEnum currency) const {
        return currency == CurrencyEnum::Hard ? UnlockHardCost() : _unlockSoftCost;
    }
    double GetUpgradeCost(CurrencyEnum currency) const {
        return currency == CurrencyEnum::Hard ? _upgradeHardCost : _upgradeSoftCost;
    }

    void IncreaseItemLevel() { ++_level; }
    void SetItemLevel(int level) { _level = level; }
    void SetUnlockPrice(double price) {
        _unlockSoftCost = price;
        _unlockHardCost = static_cast<std::int64_t>(kHardPrice);
    }
    void SetItemPrice(double price) {
        _upgradeSoftCost = price;
        _upgradeHardCost = kHardPrice;
    }
    void SetIncomeFactor(double income) { _incomeFactor = income; }
    void SetOpenState(bool open) { _isOpen = open; }

    // Content values of items whose prices do not come from the balance tables.
    void SetContentPrices(std::int64_t baseCost, double unlockSoft, std::int64_t unlockHard,
                          double income) {
        _baseCost = baseCost;
        _unlockSoftCost = unlockSoft;
        _unlockHardCost = unlockHard;
        _incomeFactor = income;
    }

private:
    TEnum _upgradeItemEnum{};
    std::string _upgradeItemSprite;
    std::int64_t _baseCost = 0;
    double _unlockSoftCost = 0.0;
    std::int64_t _unlockHardCost = 0;
    bool _isOpen = false;
    double _incomeFactor = 0.0;
    double _upgradeSoftCost = 0.0;
    double _upgradeHardCost = 0.0;
    std::int32_t _level = 1;
};

}  // namespace vc
