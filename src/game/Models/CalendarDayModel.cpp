/*
 * Hands a day's gift and label to its cell, writing the stored amount as short-scale text; an
 * entry without a cell is left untouched.
 */
#include "game/Models/CalendarDayModel.h"

#include "game/Utils/ShortScale.h"

namespace vc {

void CalendarDayModel::PrepareModel(const std::string& dayText) const {
    if (DayView == nullptr) {
        return;
    }
    DayView->SetReward(
        DayDataSO.RewardSprite(), DayDataSO.RewardEnum(),
        ShortScale::ParseDouble(DayDataSO.RewardCount(), ShortScale::DefaultPrecision,
                                ShortScale::DefaultStartShortScale));
    DayView->SetDay(dayText);
}

}  // namespace vc
