#pragma once

#include <string>

#include "engine/ui/ElementRef.h"
#include "game/Configurations/CalendarConfiguration.h"
#include "game/Enums/RewardEnum.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

// One day's cell of the calendar: its day, its gift and one of three looks.
class CalendarItemModel {
public:
    enum class Look { Empty, Open, Collected };

    // The parts are found by name below `cell`.
    explicit CalendarItemModel(engine::UIElement& cell);

    void SetDay(const std::string& dayText);
    void SetReward(const std::string& sprite, vc::RewardEnum reward, const std::string& amount);
    void Show(Look look, const CalendarConfiguration& configuration);

    vc::RewardEnum RewardEnum() const { return _rewardEnum; }
    Look CurrentLook() const { return _look; }
    engine::UIElement* RewardImage() const { return _rewardImage.Get(); }

private:
    engine::ElementRef _backImage;
    engine::ElementRef _checkImage;
    engine::ElementRef _rewardImage;
    engine::ElementRef _dayText;
    engine::ElementRef _rewardText;
    vc::RewardEnum _rewardEnum = vc::RewardEnum::SoftCurrency;
    Look _look = Look::Empty;
};

}  // namespace vc
