#pragma once

#include <cstdint>
#include <string_view>

#include "engine/events/Action.h"
#include "engine/scene/Component.h"

namespace vc {

class CalendarController;

// Remembers when the last daily gift was taken and asks for the reminder that the next one is
// ready. The reminder itself belongs to the notification service, which listens to
// CalendarReminderAction.
class CalendarTimeManager final : public engine::Component {
public:
    static constexpr std::string_view CALENDAR_IDENTIFIER = "CalendarRewardTime";

    engine::Action<> CalendarTimeDataLoadedAction;
    // The daily-gift reminder is due after this many hours, minutes and seconds.
    engine::Action<int, int, int> CalendarReminderAction;
    bool IsCalendarRewardReady = false;

    struct Refs {
        // Holds the reload time the scene's content sets.
        const CalendarController& calendar;
    };
    void Bind(const Refs& refs) { _calendar = &refs.calendar; }

    // After a plain collection.
    void SetCalendarRewardFullTimeNotification();
    // When the account has been set up at start.
    void StartLoadCalendarTimeData();

    std::int64_t CalendarRewardMilliseconds() const { return _calendarRewardMilliseconds; }

    // Milliseconds until the reminder.
    float CalendarRewardReloadTime() const;

private:
    const CalendarController* _calendar = nullptr;
    void ScheduleReminder(std::int64_t milliseconds);
    std::int64_t ReadStoredMoment() const;

    // Unix milliseconds of the last plain collection; 0 when none. Kept whole: a float of today's
    // Unix milliseconds is off by up to two minutes.
    std::int64_t _calendarRewardMilliseconds = 0;
};

}  // namespace vc
