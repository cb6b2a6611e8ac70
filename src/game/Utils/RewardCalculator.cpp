/*
 * Turns remote balance values and idle income into a video's length, its rewards, and the prices
 * and incomes of upgrades. The length is stored for the view calculation, which in turn stores a
 * soft reward for the subscriber calculation; until then the stored values are 1 and 0. Room item
 * figures first look up their balance entry by room and index. Rewards, incomes and prices pass
 * through a clamp on the way out, so overflow and NaN from the formulas end there.
 */
#include "game/Utils/RewardCalculator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/GameScene.h"
#include "game/Managers/IdleManager.h"
#include "game/RemoteConfig/RemoteConfigManager.h"

namespace vc {
namespace {

// The room's balance entry when it has every list element for the item; null (logged)
// otherwise.
const ConfigUpgradesData* FindItemBalance(const char* operation, int itemIndex, RoomEnum room) {
    const auto& table = RemoteConfigManager::ConfigUpgradesDataDict();
    auto it = table.find(room);
    if (it == table.end()) {
        engine::Log::Error(std::string(operation) + ": no balance for room " + EnumName(room));
        return nullptr;
    }
    const ConfigUpgradesData& u = it->second;
    auto has = [itemIndex](const std::vector<double>& list) {
        return itemIndex >= 0 && static_cast<std::size_t>(itemIndex) < list.size();
    };
    // All five lists must hold the index, although a price reads three of them and an income the
    // other two, so an item missing only its view values has no price either.
    if (!has(u.itemInitiallPrice) || !has(u.itemViewCoeff) || !has(u.itemPriceCoeff) ||
        !has(u.itemPriceMult) || !has(u.itemViewMult)) {
        engine::Log::Error(std::string(operation) + ": no balance for item " +
                           std::to_string(itemIndex) + " of room " + EnumName(room));
        return nullptr;
    }
    return &u;
}

// An amount paid or earned: not a number pays nothing, too much pays the most a double holds.
double SafeAmount(double value) {
    // Written as a negated comparison because every comparison with NaN is false; `value <= 0.0`
    // would let NaN through.
    if (!(value > 0.0)) {
        return 0.0;
    }
    return std::min(value, std::numeric_limits<double>::max());
}

// A price: anything that is not a positive number makes the item unaffordable, never free.
double SafePrice(double value) {
    if (!(value > 0.0)) {
        return std::numeric_limits<double>::max();
    }
    return std::min(value, std::numeric_limits<double>::max());
}

}  // namespace

RewardCalculator* RewardCalculator::Instance() {
    GameScene* scene = GameScene::Current();
    return scene != nullptr ? scene->Get<RewardCalculator>() : nullptr;
}

double RewardCalculator::VideoLengthFormula(const ConfigVideoLenghtsData& f, int videoLevel) {
    // With scarpFront 2, level 8, smothTail 2 and initialBalancer 1, this is 16 to the power 0.5,
    // plus 1, giving 5. A negative base with a fractional exponent gives NaN, which
    // CalculateVideoLength turns into 1.
    const float a = f.scarpFront * static_cast<float>(videoLevel);
    const float e = 1.0f / f.smothTail;
    return std::pow(static_cast<double>(a), static_cast<double>(e)) + f.initialBalancer;
}

int RewardCalculator::CalculateVideoLength(int videoLevel) {
    const double v =
        VideoLengthFormula(RemoteConfigManager::GetConfigVideoLenghtsData(), videoLevel);
    // NaN and values beyond int are sorted out before the cast, whose result would be undefined
    // for them. In between, the fraction is dropped: 5.9 becomes 5.
    if (std::isnan(v) || v < 1.0) {
        _videoLenght = 1;
    } else if (v >= static_cast<double>(INT_MAX)) {
        _videoLenght = INT_MAX;
    } else {
        _videoLenght = static_cast<int>(v);
    }
    return _videoLenght;
}

double RewardCalculator::CalculateViews() {
    const double income = _idleManager->TotalAccural();
    const double length = _videoLenght;
    const double relevance = _idleManager->CalculateRelevance();
    // Income 50, length 20 and relevance 5 give 50 * 20 / 10 = 100, times 1.5, plus 100, so 250.
    // The stored figure leaves out the view multiplier, so a multiplier of 2 returns 500 views but
    // leaves the subscriber count unchanged.
    _softCurrency = SafeAmount(income * length / 10.0 * (relevance / 10.0 + 1.0) + 100.0);
    return SafeAmount(_softCurrency * _viewCountMultiplier);
}

double RewardCalculator::CalculateSubscribers() const {
    if (_subscriberFactor <= 0) {
        engine::Log::Error("RewardCalculator: subscriber factor is not positive");
        return 0.0;
    }
    return SafeAmount(_softCurrency / static_cast<double>(_subscriberFactor));
}

double RewardCalculator::CalculateRoomItemUpgrade(int itemLevel, int itemIndex,
                                                  RoomEnum room) const {
    const ConfigUpgradesData* u = FindItemBalance("CalculateRoomItemUpgrade", itemIndex, room);
    if (u == nullptr) {
        return 0.0;
    }
    const auto i = static_cast<std::size_t>(itemIndex);
    // The price grows exponentially: initial price 100, coefficient 1.5 and multiplier 1 cost 225
    // at level 2, and the plain 100 at level 0.
    return SafePrice(u->itemInitiallPrice[i] *
                     std::pow(u->itemPriceCoeff[i], u->itemPriceMult[i] * itemLevel));
}

double RewardCalculator::CalculateRoomItemSoftImpact(int itemLevel, int itemIndex,
                                                     RoomEnum room) const {
    // Runs before the balance lookup, so the hook fires even when the item has no entry. The test
    // is needed because calling an empty std::function throws.
    if (room == RoomEnum::Kitchen && GameFullyCompletedHook) {
        GameFullyCompletedHook();
    }
    const ConfigUpgradesData* u = FindItemBalance("CalculateRoomItemSoftImpact", itemIndex, room);
    if (u == nullptr) {
        return 0.0;
    }
    const auto i = static_cast<std::size_t>(itemIndex);
    return SafeAmount(u->itemViewCoeff[i] * itemLevel * u->itemViewMult[i]);
}

double RewardCalculator::CalculateUpgrade(int itemLevel, double baseCost) const {
    // With the default factors, level 2 and base cost 100, k is 0.75 * 2 + 1 = 2.5 and p is 1.15
    // squared, 1.3225, so the price is about 330.6. Level 0 gives the base cost itself.
    const float k = _factorB * static_cast<float>(itemLevel) + static_cast<float>(_factorA);
    const auto p = static_cast<float>(std::pow(static_cast<double>(_factorC), itemLevel));
    return SafePrice(static_cast<double>(k) * baseCost * static_cast<double>(p));
}

}  // namespace vc
