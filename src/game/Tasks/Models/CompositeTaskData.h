#pragma once

#include <cstdint>
#include <string>

namespace vc {

// One goal of a room's goal strip: how much of its event is needed, the hard-currency reward
// and the goal's icon. The balance may replace the target and the reward.
struct CompositeTaskData {
    std::int32_t Index = 0;
    std::int32_t _targetValue = 1;
    double _rewardAmount = 1.0;
    std::string _topicSprite;

    std::int32_t TargetValue() const { return _targetValue; }
    void TargetValue(std::int32_t value) { _targetValue = value; }
    double RewardAmount() const { return _rewardAmount; }
    void RewardAmount(double value) { _rewardAmount = value; }
    const std::string& TopicSprite() const { return _topicSprite; }
};

}  // namespace vc
