#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/time/WallTime.h"
#include "engine/ui/ElementRef.h"
#include "game/Configurations/CalendarConfiguration.h"
#include "game/Interfaces/IAchievementNotificationable.h"
#include "game/Models/CalendarDayModel.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc {

class AdsManager;
class AttentionItemsController;
class DataManager;
class FlyingCurrencyController;

// The daily gift calendar: one gift per day along the cycle of content/calendar.json. The next
// day opens once enough whole hours were spent away from the game, or at once for a rewarded
// video. Also keeps today's date on the main screen's calendar button.
class CalendarController final : public BaseUIPanel, public IAchievementNotificationable {
public:
    static constexpr std::string_view _dayLocalizationKey = "Calendar.Day";
    static constexpr std::string_view kDoublePlacement = "Calendar_X2";
    static constexpr std::string_view kNextDayPlacement = "Calendar_Next_Day";
    // When the hours away were last counted: an absence is never counted twice, even when the
    // game was killed before it could write its exit time.
    static constexpr std::string_view kCountedUntilKey = "calendarCountedUntilKey";

    engine::Action<> DailyRewardAchievedAction;

    struct Refs {
        DataManager& data;
        AdsManager& ads;
        FlyingCurrencyController& flyingCurrency;
        AttentionItemsController& attention;
    };
    void Bind(const Refs& refs);

    CalendarController();
    ~CalendarController() override;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    int CurrentCalendarItemIndex() const { return _currentCalendarItemIndex; }
    bool IsGiftOpen() const;
    const std::vector<CalendarDayModel>& DayModels() const { return _dayModels; }
    // The gift of the open day doubled, as the video button shows it.
    const std::string& AdsRewardText() const;

    std::string _layoutFile = "calendar.json";
    std::string _iconLayoutFile = "calendar_icon.json";
    std::string _iconHost = "MainScreen/LeftButtons/Calendar";
    // Empty: content/calendar.json.
    std::string _contentFile;
    std::int32_t _calendarRewardResetHours = 10;
    std::int32_t _adsRewardRatio = 2;
    float _calendarRewardReloadTime = 20000.0f;

private:
    void BindLayout(engine::UIElement& root);
    void BuildDays(engine::UIElement& root);
    void BuildDateIcon();
    void ShowDate();
    void PrepareCalendar();
    void ShowDayTexts();
    void CountHoursAway(std::optional<engine::WallTime> since);
    void ShowDays();
    void OpenDay(int index);
    void ShowButtons(bool collect);
    void OnCollectClicked();
    void OnCollectWithAdsClicked();
    void OnNextDayClicked();
    void Pay(int ratio);
    void ResetCells();
    void ShowWaitText();

    DataManager* _dataManager = nullptr;
    AdsManager* _adsManager = nullptr;
    FlyingCurrencyController* _flyingCurrencyController = nullptr;
    AttentionItemsController* _attentionItemsController = nullptr;

    std::vector<CalendarDayModel> _dayModels;
    engine::ElementRef _closePanelButton;
    engine::ElementRef _collectRewardButton;
    engine::ElementRef _selectNextDayButton;
    engine::ElementRef _collectRewardWithAdsButton;
    engine::ElementRef _adsRewardText;
    engine::ElementRef _waitText;
    engine::ElementRef _iconDay;
    engine::ElementRef _iconMonth;
    CalendarConfiguration _calendarConfiguration;
    std::int32_t _currentCalendarItemIndex = -1;
    std::optional<engine::WallTime> _pausedAt;
    bool _prepared = false;
    engine::Subscriptions _subs;
};

}  // namespace vc
