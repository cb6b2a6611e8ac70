/*
 * Adds a countdown to the icon: Activate hides the clock, Lock starts it, and Tick takes off whole
 * seconds until it shows zero.
 */
#include "game/Models/Boosters/TimerBoosterModel.h"

namespace vc {

void TimerBoosterModel::Activate(const BoosterDataSO& data) {
    BaseBoosterModel::Activate(data);
    _shownTime.clear();
    SetText("Time/Text", "");
    SetPartActive("Time", false);
}

void TimerBoosterModel::Lock(int seconds) {
    BaseBoosterModel::Lock(seconds);
    SetPartActive("Time", true);
    // Elapsed starts at 1, so the added second makes a given 30 show first as 00:00:30; 0 stands
    // for the full active time.
    _total = seconds == 0 ? _currentData.ActiveTime() : seconds + 1;
    _elapsed = 1;
    _sinceStep = 0.0f;
    _counting = true;
    Show();
}

void TimerBoosterModel::Deactivate() {
    _counting = false;
    SetPartActive("Time", false);
    BaseBoosterModel::Deactivate();
}

void TimerBoosterModel::Tick(float seconds) {
    if (!_counting) {
        return;
    }
    _sinceStep += seconds;
    // Catches up after a long frame: 2.5 seconds take off two and keep 0.5 for the next tick.
    while (_sinceStep >= 1.0f && _elapsed < _total) {
        _sinceStep -= 1.0f;
        ++_elapsed;
        Show();
    }
}

void TimerBoosterModel::Show() {
    _shownTime = TimeText(_total, _elapsed);
    SetText("Time/Text", _shownTime);
}

}  // namespace vc
