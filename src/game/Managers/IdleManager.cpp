#include "game/Managers/IdleManager.h"

#include <cmath>

#include "engine/log/Log.h"
#include "game/Managers/DataManager.h"
#include "game/RemoteConfig/RemoteConfigManager.h"
#include "game/Utils/RewardCalculator.h"

namespace vc {
namespace {

// One decimal, ties to even (the default rounding mode).
double RoundToTenthEven(double value) {
    return std::nearbyint(value * 10.0) / 10.0;
}

double RelevanceFactor(double relevance) {
    if (relevance > 0.0 && relevance < 10.0) {
        return RoundToTenthEven(relevance / 10.0 + 1.0);
    }
    return relevance == 10.0 ? 2.0 : 1.0;
}

}  // namespace

double IdleManager::CalculateRelevance() {
    if (_dataManager == nullptr) {
        engine::Log::Error("IdleManager: no DataManager");
        _channelRelevance = 0;
        return 1.0;
    }
    const auto count = static_cast<std::int32_t>(_dataManager->RelevantVideos().size());
    _channelRelevance = count;
    return count == 0 ? 1.0 : static_cast<double>(count);
}

double IdleManager::CalculateRoomItemsFactor() {
    _roomItemsFactor = 0.0;
    RewardCalculator* calculator = RewardCalculator::Instance();
    if (_dataManager == nullptr || calculator == nullptr) {
        engine::Log::Error("IdleManager: no DataManager or RewardCalculator, no equipment income");
        return _roomItemsFactor;
    }
    for (const auto& [room, roomData] : _dataManager->RoomDatas()) {
        for (const EquipmentData& item : roomData.EquipmentDatas) {
            _roomItemsFactor +=
                calculator->CalculateRoomItemSoftImpact(item.Level, item.ItemIndex, room);
        }
    }
    return _roomItemsFactor;
}

double IdleManager::CalculateTotalAccrual() {
    const double factor = RelevanceFactor(CalculateRelevance());
    const double equipment = CalculateRoomItemsFactor();
    const double baseIncome = RemoteConfigManager::GetConfigProgressData().idleBaseIncome;
    // The idle-speed header shows this value; the UI side tells it.
    return factor * (equipment + baseIncome);
}

double IdleManager::CalculateIncomeByHours(double hours) {
    return hours * 3600.0 * CalculateTotalAccrual();
}

}  // namespace vc
