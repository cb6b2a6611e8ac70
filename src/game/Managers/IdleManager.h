#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace vc {

class DataManager;

// Passive income: the income per tick from the owned equipment, the base income and the
// channel's relevance (how many recent videos still count).
class IdleManager : public engine::Component {
public:
    // R = the number of recent videos; sets the channel relevance to R and returns R, except
    // that with no recent videos the relevance is 0 and the result 1.
    double CalculateRelevance();
    // f × (equipment income + base income), f from the relevance: 1.1 to 1.9 for 1 to 9
    // recent videos, 2 for 10, 1 otherwise. Also stores the equipment income.
    double CalculateTotalAccrual();
    // Sum of the income of every equipment record of every unlocked room.
    double CalculateRoomItemsFactor();
    double CalculateIncomeByHours(double hours);

    double TotalAccural() const { return _totalAccrual; }
    double RoomItemsFactor() const { return _roomItemsFactor; }
    int ChannelRelevance() const { return _channelRelevance; }

    // Set by the scene.
    DataManager* _dataManager = nullptr;

protected:
    std::int32_t _channelRelevance = 0;
    double _totalAccrual = 0.0;
    double _roomItemsFactor = 0.0;
};

}  // namespace vc
