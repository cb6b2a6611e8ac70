/*
 * Keeps the moment of the last collection in preferences and turns it into either a ready flag or
 * a reminder. Loading compares the stored moment with the clock: past the reload time the gift is
 * ready, otherwise the remaining wait goes out as hours, minutes and seconds. A collection
 * overwrites the moment and asks for a full wait. Bind comes first so that the scene's reload time
 * counts.
 */
#include "game/Managers/CalendarTimeManager.h"

#include <charconv>
#include <string>

#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "game/Controllers/CalendarController.h"

namespace vc {

float CalendarTimeManager::CalendarRewardReloadTime() const {
    // The construction default until the scene's content is there.
    return _calendar != nullptr ? _calendar->_calendarRewardReloadTime : 20000.0f;
}

void CalendarTimeManager::SetCalendarRewardFullTimeNotification() {
    _calendarRewardMilliseconds = Engine().clock->UnixMilliseconds();
    if (Engine().prefs != nullptr) {
        Engine().prefs->SetString(CALENDAR_IDENTIFIER, std::to_string(_calendarRewardMilliseconds));
    }
    ScheduleReminder(static_cast<std::int64_t>(CalendarRewardReloadTime()));
    IsCalendarRewardReady = false;
}

std::int64_t CalendarTimeManager::ReadStoredMoment() const {
    engine::PreferenceStore* prefs = Engine().prefs;
    if (prefs == nullptr || !prefs->HasKey(CALENDAR_IDENTIFIER)) {
        return 0;
    }
    const std::string text = prefs->GetString(CALENDAR_IDENTIFIER);
    std::int64_t moment = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), moment);
    // The whole text must be a number: "12.5" stops at the dot and falls through to the float
    // read.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) {
        return moment;
    }
    // Older saves kept the moment as a float.
    return static_cast<std::int64_t>(prefs->GetFloat(CALENDAR_IDENTIFIER, 0.0f));
}

void CalendarTimeManager::StartLoadCalendarTimeData() {
    _calendarRewardMilliseconds = ReadStoredMoment();
    // With no collection stored, neither the flag nor the reminder changes.
    if (_calendarRewardMilliseconds != 0) {
        const std::int64_t reload = static_cast<std::int64_t>(CalendarRewardReloadTime());
        const std::int64_t elapsed =
            Engine().clock->UnixMilliseconds() - _calendarRewardMilliseconds;
        if (elapsed > reload) {
            IsCalendarRewardReady = true;
        } else {
            // A clock set back before the collection never delays the reminder past a full wait.
            ScheduleReminder(elapsed < 0 ? reload : reload - elapsed);
        }
    }
    CalendarTimeDataLoadedAction.Invoke();
}

void CalendarTimeManager::ScheduleReminder(std::int64_t milliseconds) {
    // Whole seconds only: 3725900 ms gives 3725 s, sent as 1, 2, 5.
    const std::int64_t seconds = milliseconds / 1000;
    CalendarReminderAction.Invoke(static_cast<int>(seconds / 3600),
                                  static_cast<int>(seconds % 3600 / 60),
                                  static_cast<int>(seconds % 60));
}

}  // namespace vc
