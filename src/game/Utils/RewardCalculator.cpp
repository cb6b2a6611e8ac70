#include "game/Utils/RewardCalculator.h"

#include <climits>
#include <cmath>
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
    if (!has(u.itemInitiallPrice) || !has(u.itemViewCoeff) || !has(u.itemPriceCoeff) ||
        !has(u.itemPriceMult) || !has(u.itemViewMult)) {
        engine::Log::Error(std::string(operation) + ": no balance for item " +
                           std::to_string(itemIndex) + " of room " + EnumName(room));
        return nullptr;
    }
    return &u;
}

// Truncation toward zero; like the hardware conversion, anything that does not fit (or is not
// a number) gives the most negative int.
int TruncateToInt(double value) {
    if (!(value > static_cast<double>(INT_MIN) - 1.0 &&
          value < static_cast<double>(INT_MAX) + 1.0)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

}  // namespace

RewardCalculator* RewardCalculator::Instance() {
    GameScene* scene = GameScene::Current();
    return scene != nullptr ? scene->Get<RewardCalculator>() : nullptr;
}

int RewardCalculator::CalculateVideoLength(int videoLevel) {
    const ConfigVideoLenghtsData& f = RemoteConfigManager::GetConfigVideoLenghtsData();
    const float a = f.scarpFront * static_cast<float>(videoLevel);
    const float e = 1.0f / f.smothTail;
    const double v = std::pow(static_cast<double>(a), static_cast<double>(e)) + f.initialBalancer;
    _videoLenght = TruncateToInt(v);
    return _videoLenght;
}

double RewardCalculator::CalculateViews() {
    const double income = _idleManager->TotalAccural();
    const double length = _videoLenght;
    const double relevance = _idleManager->CalculateRelevance();
    _softCurrency = income * length / 10.0 * (relevance / 10.0 + 1.0) + 100.0;
    return _softCurrency * _viewCountMultiplier;
}

double RewardCalculator::CalculateSubscribers() const {
    if (_subscriberFactor == 0) {
        engine::Log::Error("RewardCalculator: subscriber factor is 0");
        return 0.0;
    }
    return _softCurrency / static_cast<double>(_subscriberFactor);
}

double RewardCalculator::CalculateRoomItemUpgrade(int itemLevel, int itemIndex,
                                                  RoomEnum room) const {
    const ConfigUpgradesData* u = FindItemBalance("CalculateRoomItemUpgrade", itemIndex, room);
    if (u == nullptr) {
        return 0.0;
    }
    const auto i = static_cast<std::size_t>(itemIndex);
    return u->itemInitiallPrice[i] *
           std::pow(u->itemPriceCoeff[i], u->itemPriceMult[i] * itemLevel);
}

double RewardCalculator::CalculateRoomItemSoftImpact(int itemLevel, int itemIndex,
                                                     RoomEnum room) const {
    if (room == RoomEnum::Kitchen && GameFullyCompletedHook) {
        GameFullyCompletedHook();
    }
    const ConfigUpgradesData* u = FindItemBalance("CalculateRoomItemSoftImpact", itemIndex, room);
    if (u == nullptr) {
        return 0.0;
    }
    const auto i = static_cast<std::size_t>(itemIndex);
    return u->itemViewCoeff[i] * itemLevel * u->itemViewMult[i];
}

double RewardCalculator::CalculateUpgrade(int itemLevel, double baseCost) const {
    const float k = _factorB * static_cast<float>(itemLevel) + static_cast<float>(_factorA);
    const auto p = static_cast<float>(std::pow(static_cast<double>(_factorC), itemLevel));
    return static_cast<double>(k) * baseCost * static_cast<double>(p);
}

}  // namespace vc
