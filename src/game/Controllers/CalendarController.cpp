/*
 * Runs the daily gift panel: it turns hours spent away into an opened day, pays that day's reward
 * and moves the cycle on. Awake reads the pointers set by Bind, so Bind comes first; the saved
 * progress is read once DataLoadAction leads to PrepareCalendar. From there CountHoursAway adds to
 * the stored hours and ShowDays compares them with _calendarRewardResetHours, and the same pair
 * runs on a return from the background. _currentCalendarItemIndex has two meanings: the day on
 * offer while a gift is open, otherwise the last collected day, with -1 for none.
 */
#include "game/Controllers/CalendarController.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Controllers/AttentionItemsController.h"
#include "game/Controllers/FlyingCurrencyController.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/Enums/SoundEnum.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Utils/ShortScale.h"

namespace vc {
namespace {

constexpr std::string_view kAdsRewardFormat = "<sprite name={0}>{1}";
constexpr std::string_view kWaitKey = "Calendar.Wait";
constexpr std::string_view kMonthKey = "Calendar.Month.{0}";
constexpr int kCellsPerRow = 4;
constexpr double kSecondsPerHour = 3600.0;

void PlaySound(SoundEnum sound) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(sound);
    }
}

// A ref that yields no element is skipped, so callers need no null checks for parts the layout
// lacks.
void SetActive(const engine::ElementRef& ref, bool active) {
    if (engine::UIElement* e = ref.Get()) {
        e->SetActive(active);
    }
}

void SetText(const engine::ElementRef& ref, std::string text) {
    if (auto* label = ref.Get<engine::Text>()) {
        label->SetText(std::move(text));
    }
}

std::string Amount(double value) {
    return ShortScale::ParseDouble(value, ShortScale::DefaultPrecision,
                                   ShortScale::DefaultStartShortScale);
}

}  // namespace

CalendarController::CalendarController() {
    _panelType = UIPanelEnum::Calendar;
}

CalendarController::~CalendarController() = default;

void CalendarController::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _adsManager = &refs.ads;
    _flyingCurrencyController = &refs.flyingCurrency;
    _attentionItemsController = &refs.attention;
}

void CalendarController::Awake() {
    CalendarDayDataSO::Content content = CalendarDayDataSO::LoadContent(
        _contentFile.empty() ? CalendarDayDataSO::DefaultContentPath() : _contentFile);
    // The configuration has to be in place before BuildDays below, which hands it to every cell it
    // shows.
    _calendarConfiguration = content.configuration;
    _calendarRewardResetHours = content.calendarRewardResetHours;
    _adsRewardRatio = content.adsRewardRatio;
    _calendarRewardReloadTime = content.calendarRewardReloadTime;
    engine::UIElement* root = BuildLayout(_layoutFile);
    if (root != nullptr) {
        BindLayout(*root);
        // The days are taken over only when the layout loaded. Without a root _dayModels stays
        // empty, and PrepareCalendar then takes its path for an empty cycle.
        for (CalendarDayDataSO& day : content.days) {
            _dayModels.push_back({std::move(day), nullptr});
        }
        BuildDays(*root);
    }
    BuildDateIcon();
    _subs.Add(_dataManager->DataLoadAction, [this] { PrepareCalendar(); });
    if (Engine().localization != nullptr) {
        _subs.Add(Engine().localization->LanguageChanged, [this] {
            ShowDate();
            // The day and wait texts depend on loaded data (ShowWaitText reads CalendarTime), so
            // before PrepareCalendar only the date is translated again.
            if (_prepared) {
                ShowDayTexts();
                ShowWaitText();
            }
        });
    }
}

void CalendarController::OnDestroy() {
    // The subscribed lambdas hold this, so they are dropped before the base class tears the panel
    // down.
    _subs.Clear();
    BaseUIPanel::OnDestroy();
}

void CalendarController::BindLayout(engine::UIElement& root) {
    BindPart(root, _closePanelButton, "Card/Close");
    BindPart(root, _collectRewardButton, "Card/Buttons/Collect");
    BindPart(root, _collectRewardWithAdsButton, "Card/Buttons/CollectWithAds");
    BindPart(root, _adsRewardText, "Card/Buttons/CollectWithAds/Amount");
    BindPart(root, _selectNextDayButton, "Card/Buttons/NextDay");
    BindPart(root, _waitText, "Card/Buttons/Wait");
    const std::pair<engine::ElementRef*, void (CalendarController::*)()> buttons[] = {
        {&_collectRewardButton, &CalendarController::OnCollectClicked},
        {&_collectRewardWithAdsButton, &CalendarController::OnCollectWithAdsClicked},
        {&_selectNextDayButton, &CalendarController::OnNextDayClicked},
    };
    for (const auto& [ref, handler] : buttons) {
        if (auto* button = (*ref).Get<engine::Button>()) {
            // A structured binding cannot be captured by a lambda before C++20, hence the plain
            // copy.
            auto h = handler;
            _subs.Add(button->onClick, [this, h] { (this->*h)(); });
        }
    }
    if (auto* close = _closePanelButton.Get<engine::Button>()) {
        _subs.Add(close->onClick, [this] {
            PlaySound(SoundEnum::ButtonClick);
            ClosePanel();
        });
    }
}

// Rows of four cells, cloned from the layout's one row and one cell.
void CalendarController::BuildDays(engine::UIElement& root) {
    engine::UIElement* days = root.Find("Card/Days");
    engine::UIElement* rowPrototype = root.Find("Card/Days/Row");
    engine::UIElement* cellPrototype = root.Find("Card/Days/Row/Cell");
    if (days == nullptr || rowPrototype == nullptr || cellPrototype == nullptr) {
        engine::Log::Error("Layout " + root.Name() + ": no element Card/Days/Row/Cell");
        return;
    }
    // The cell leaves its row first, so that each clone of the row starts without a cell of its
    // own. Both prototypes are destroyed once the cloning is done.
    cellPrototype->SetParent(*days);
    engine::UIElement* row = nullptr;
    for (std::size_t i = 0; i < _dayModels.size(); ++i) {
        // Indexes 0, 4, 8 and so on begin a new row: with 7 days, Row1 takes Day1 to Day4 and Row2
        // takes Day5 to Day7. Index 0 always creates a row, so row is set before the first cell is
        // cloned.
        if (i % kCellsPerRow == 0) {
            row = rowPrototype->Clone(*days);
            row->SetName("Row" + std::to_string(i / kCellsPerRow + 1));
        }
        engine::UIElement* cell = cellPrototype->Clone(*row);
        cell->SetName("Day" + std::to_string(i + 1));
        _dayModels[i].DayView = std::make_unique<CalendarItemModel>(*cell);
        _dayModels[i].DayView->Show(CalendarItemModel::Look::Empty, _calendarConfiguration);
    }
    cellPrototype->Destroy();
    rowPrototype->Destroy();
}

void CalendarController::BuildDateIcon() {
    engine::UIElement* host =
        Engine().ui != nullptr ? Engine().ui->Root().Find(_iconHost) : nullptr;
    if (host == nullptr) {
        return;
    }
    engine::UILayoutLoader loader;
    engine::UIElement* icon = loader.LoadFile(_iconLayoutFile, *host).Root();
    if (icon == nullptr) {
        return;
    }
    // The page shows the date; the generic picture under it goes.
    if (engine::UIElement* picture = host->FindChild("Icon")) {
        picture->SetActive(false);
    }
    // First among the host's children, so other children of the button come after the page.
    icon->SetSiblingIndex(0);
    _iconDay = icon->Find("Day");
    _iconMonth = icon->Find("Strip/Month");
    ShowDate();
}

// Does nothing until BuildDateIcon has found the day label, so the language and resume handlers
// may call it at any time. The month goes through a key: a month field of 3 looks up
// Calendar.Month.3.
void CalendarController::ShowDate() {
    if (!_iconDay || Engine().clock == nullptr) {
        return;
    }
    const engine::WallTime::Fields today = Engine().clock->Now().Local();
    SetText(_iconDay, std::to_string(today.day));
    if (Engine().localization != nullptr) {
        SetText(_iconMonth,
                Engine().localization->Localize(engine::Format::Composite(kMonthKey, today.month)));
    }
}

void CalendarController::ShowDayTexts() {
    const engine::Localization* localization = Engine().localization;
    for (std::size_t i = 0; i < _dayModels.size(); ++i) {
        const int day = static_cast<int>(i) + 1;
        _dayModels[i].PrepareModel(localization != nullptr
                                       ? localization->Localize(_dayLocalizationKey, day)
                                       : std::to_string(day));
    }
}

// Entry point once the saved data is there. It either opens day 1 for a new game or counts the
// absence and rebuilds the cells from the saved day.
void CalendarController::PrepareCalendar() {
    _prepared = true;
    ShowDayTexts();
    if (_dayModels.empty()) {
        engine::Log::Error("Calendar: no days in the cycle; no gift is offered");
        // ShowButtons(false) turns the next-day button on, so it has to be hidden after that call,
        // not before.
        ShowButtons(false);
        SetActive(_selectNextDayButton, false);
        return;
    }
    // Only a game that never collected anything starts on day 1: a run that crashed before it
    // wrote its exit time must not offer the first gift again.
    const bool firstStart = _dataManager->LastExit().empty() && _dataManager->CalendarDay() == -1 &&
                            _dataManager->CalendarWeek() == 0;
    if (firstStart) {
        // Called with no start time so that the counting mark is written now; the next absence is
        // then measured from here at the earliest.
        CountHoursAway(std::nullopt);
        OpenDay(0);
        return;
    }
    CountHoursAway(_dataManager->LastExitTime());
    ShowDays();
}

// Adds the whole hours since the later of the given time and the stored mark, then moves the mark
// to now. Example: exit at 08:00, mark at 09:30, now 14:15. Counting starts at 09:30, 4.75 hours
// floor to 4, and a stored 7 becomes 11. The mark moves to 14:15, so the remaining 0.75 hours are
// not carried over.
void CalendarController::CountHoursAway(std::optional<engine::WallTime> since) {
    const engine::WallTime now = Engine().clock->Now();
    engine::PreferenceStore* prefs = Engine().prefs;
    std::optional<engine::WallTime> counted;
    if (prefs != nullptr && prefs->HasKey(kCountedUntilKey)) {
        counted = engine::WallTime::ParseIso8601(prefs->GetString(kCountedUntilKey));
    }
    std::optional<engine::WallTime> from = since;
    // The later time wins: hours before the mark were handled by an earlier call.
    if (counted && (!from || counted->unixMs > from->unixMs)) {
        from = counted;
    }
    if (from) {
        // A clock set back counts nothing; each absence counts its whole hours.
        const double hours = std::floor(now.SecondsSince(*from) / kSecondsPerHour);
        // A full count waits for its gift; hours beyond it would be reset by the collection.
        if (hours > 0.0 && _dataManager->CalendarTime() < _calendarRewardResetHours) {
            // The sum is capped while still a double, because converting a double beyond the int
            // range is undefined.
            const double total = std::min(static_cast<double>(_dataManager->CalendarTime()) + hours,
                                          static_cast<double>(INT_MAX));
            _dataManager->SetCalendarCollectedTime(static_cast<int>(total));
        }
    }
    // With a clock at or behind the starting point the old mark stays. Moving it back would let
    // the same hours count again once the clock is ahead.
    const bool moveOn = !from || now.unixMs > from->unixMs;
    if (prefs != nullptr && moveOn) {
        prefs->SetString(kCountedUntilKey, now.ToIso8601());
    }
}

// Rebuilds the whole panel from the saved day, the index of the last collected gift. With a saved
// 2, cells 0 to 2 show as Collected, the rest as Empty, and if the hours are full OpenDay(3)
// offers the fourth day.
void CalendarController::ShowDays() {
    int last = _dataManager->CalendarDay();
    const int count = static_cast<int>(_dayModels.size());
    if (last >= count) {
        engine::Log::Error("Calendar: day " + std::to_string(last) +
                           " is past the cycle; a new cycle starts");
        last = -1;
        _dataManager->SetCalendarDayReward(-1);
    }
    // Set even when no gift opens, because OnNextDayClicked opens the day after this index.
    _currentCalendarItemIndex = last;
    for (int i = 0; i < count; ++i) {
        _dayModels[static_cast<std::size_t>(i)].DayView->Show(
            i <= last ? CalendarItemModel::Look::Collected : CalendarItemModel::Look::Empty,
            _calendarConfiguration);
    }
    if (_dataManager->CalendarTime() >= _calendarRewardResetHours) {
        OpenDay(last + 1);
        return;
    }
    ShowButtons(false);
}

// Puts a day on offer and makes it the index that Pay will use. An index outside the cycle is
// ignored and leaves the panel as it was.
void CalendarController::OpenDay(int index) {
    if (index < 0 || index >= static_cast<int>(_dayModels.size())) {
        return;
    }
    _currentCalendarItemIndex = index;
    const CalendarDayModel& day = _dayModels[static_cast<std::size_t>(index)];
    day.DayView->Show(CalendarItemModel::Look::Open, _calendarConfiguration);
    ShowButtons(true);
    const char* sprite = day.DayDataSO.RewardEnum() == RewardEnum::HardCurrency ? "Hard" : "Soft";
    // The label shows what the video pays, by the same product as Pay(_adsRewardRatio): a reward
    // of 500 with a ratio of 2 shows the amount for 1000.
    SetText(_adsRewardText,
            engine::Format::Composite(
                kAdsRewardFormat, sprite,
                Amount(static_cast<double>(day.DayDataSO.RewardCount()) * _adsRewardRatio)));
}

// Switches between the two states of the panel: collect buttons, or the wait text with the
// next-day button. The button's attention mark follows the same flag, and IsGiftOpen reads the
// state back from the collect button.
void CalendarController::ShowButtons(bool collect) {
    SetActive(_collectRewardButton, collect);
    SetActive(_collectRewardWithAdsButton, collect);
    SetActive(_selectNextDayButton, !collect);
    SetActive(_waitText, !collect);
    _attentionItemsController->EnableAttentionItem(AttentionPlaceEnum::CalendarButton, collect);
    ShowWaitText();
}

void CalendarController::ShowWaitText() {
    if (Engine().localization == nullptr) {
        return;
    }
    // Never below 1, so the text does not announce zero hours: 10 needed and 7 counted gives 3,
    // while 10 needed and 11 counted still gives 1.
    const int left = std::max(1, _calendarRewardResetHours - _dataManager->CalendarTime());
    SetText(_waitText, Engine().localization->Localize(kWaitKey, left));
}

// The collect button's active flag is the record of an open gift. The index alone cannot tell,
// since it also names the last collected day while the panel waits. The range check makes the
// index valid for Pay.
bool CalendarController::IsGiftOpen() const {
    engine::UIElement* collect = _collectRewardButton.Get();
    return collect != nullptr && collect->ActiveSelf() && _currentCalendarItemIndex >= 0 &&
           _currentCalendarItemIndex < static_cast<int>(_dayModels.size());
}

const std::string& CalendarController::AdsRewardText() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string kNone;
    auto* text = _adsRewardText.Get<engine::Text>();
    return text != nullptr ? text->GetText() : kNone;
}

void CalendarController::OnCollectClicked() {
    if (!IsGiftOpen()) {
        return;
    }
    PlaySound(SoundEnum::CollectReward);
    Pay(1);
    // Raised after Pay, so listeners find the gift already closed and the new progress stored.
    AchievementNotificationAction.Invoke(AchievementEventEnum::CollectDailyGifts);
    DailyRewardAchievedAction.Invoke();
}

void CalendarController::OnCollectWithAdsClicked() {
    PlaySound(SoundEnum::ButtonClick);
    _adsManager->ShowRewardVideo(
        [this](bool success) {
            // The gift may have been taken plainly while the advert ran.
            if (!success || !IsGiftOpen()) {
                return;
            }
            Pay(_adsRewardRatio);
            PlaySound(SoundEnum::CollectReward);
            AchievementNotificationAction.Invoke(AchievementEventEnum::CollectDailyGifts);
            // The next gift's reminder is due however this one was taken.
            DailyRewardAchievedAction.Invoke();
        },
        kDoublePlacement);
}

void CalendarController::OnNextDayClicked() {
    PlaySound(SoundEnum::ButtonClick);
    _adsManager->ShowRewardVideo(
        [this](bool success) {
            // A return from the background may have opened a gift while the video ran; opening one
            // more would skip a day.
            if (!success || IsGiftOpen() || _dayModels.empty()) {
                return;
            }
            // The hours are stored as full, so ShowDays will offer this gift again if the game
            // restarts before it is collected.
            _dataManager->SetCalendarCollectedTime(_calendarRewardResetHours);
            OpenDay(_currentCalendarItemIndex + 1);
        },
        kNextDayPlacement);
}

// Closes the open gift, pays it times ratio and stores the progress. It uses the index unchecked,
// so callers test IsGiftOpen first.
void CalendarController::Pay(int ratio) {
    const int index = _currentCalendarItemIndex;
    const CalendarDayModel& day = _dayModels[static_cast<std::size_t>(index)];
    // From here IsGiftOpen is false, which keeps a video that ends later from paying the same gift
    // again.
    ShowButtons(false);
    _dataManager->SetCalendarCollectedTime(0);
    const CurrencyEnum currency = day.DayDataSO.RewardEnum() == RewardEnum::HardCurrency
                                      ? CurrencyEnum::Hard
                                      : CurrencyEnum::Soft;
    const double amount = static_cast<double>(day.DayDataSO.RewardCount()) * ratio;
    _dataManager->AddCurrecy(amount, currency);
    // The balance gets the full amount, while the count given to the flying currency stops at
    // 1000: a payment of 2500 adds 2500 and passes on 1000. The cap also keeps a large double
    // within int.
    _flyingCurrencyController->AddCurrency(day.DayView->RewardImage(), currency,
                                           static_cast<int>(std::min(amount, 1000.0)), {});
    day.DayView->Show(CalendarItemModel::Look::Collected, _calendarConfiguration);
    // The last day closes the cycle: with 7 days, index 6 resets the index to -1, counts a week
    // and empties the cells. The value stored below is then -1, and the next gift is day 1.
    if (index == static_cast<int>(_dayModels.size()) - 1) {
        _currentCalendarItemIndex = -1;
        _dataManager->CollectNextCalendarWeek();
        ResetCells();
    }
    _dataManager->SetCalendarDayReward(_currentCalendarItemIndex);
    // ShowButtons wrote this text before the hours were zeroed, so it is written again: a full 10
    // of 10 gave 1, and now it reads 10.
    ShowWaitText();
}

void CalendarController::ResetCells() {
    for (const CalendarDayModel& day : _dayModels) {
        day.DayView->Show(CalendarItemModel::Look::Empty, _calendarConfiguration);
    }
}

void CalendarController::OnApplicationPause(bool paused) {
    if (!HasEngine() || Engine().clock == nullptr) {
        return;
    }
    if (paused) {
        _pausedAt = Engine().clock->Now();
        return;
    }
    ShowDate();
    // Time in the background is time away too.
    if (_prepared && !_dayModels.empty() && !IsGiftOpen()) {
        // Without a recorded pause this passes no time, and the count starts from the stored mark
        // instead.
        CountHoursAway(_pausedAt);
        ShowDays();
    }
    _pausedAt.reset();
}

}  // namespace vc
