#pragma once

#include <memory>
#include <string>

#include "game/Models/CalendarItemModel.h"
#include "game/SO/CalendarDayDataSO.h"

namespace vc {

// One entry of the calendar's day list: the day's gift and the cell that shows it.
struct CalendarDayModel {
    CalendarDayDataSO DayDataSO;
    std::unique_ptr<CalendarItemModel> DayView;

    // Fills the cell: the gift's picture, kind and short-scale amount, and the day's text.
    void PrepareModel(const std::string& dayText) const;
};

}  // namespace vc
