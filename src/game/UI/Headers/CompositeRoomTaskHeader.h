#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ElementRef.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Enums/AchievementEventEnum.h"
#include "game/Enums/RoomEnum.h"
#include "game/Modules/PopUpSystem/ButtonEnum.h"
#include "game/Tasks/Models/CompositeTaskUIConfig.h"
#include "game/UI/Headers/BaseUIHeader.h"
#include "game/UI/Models/CompositeTaskUIModel.h"

namespace vc {

class AdsManager;
class DataManager;
class FlyingCurrencyController;

// The goal strip of the main screen: a row of check marks (one per goal of the room being
// worked towards, ticked when collected) and a few slots with the goals in progress. A reached
// goal pulses until tapped; collecting it pays hard currency (twice with a rewarded advert)
// and frees its slot for the next goal.
class CompositeRoomTaskHeader final : public BaseUIHeader {
public:
    static constexpr std::string_view kRewardPlacement = "Room_Task_Reward_Claimed";
    static constexpr std::string_view kRewardFormat = "<sprite=0> {0}";

    struct Refs {
        DataManager& data;
        AdsManager& ads;
        FlyingCurrencyController* flyingCurrency = nullptr;  // optional
    };

    engine::Action<> TaskCompletedAction;
    engine::Action<RoomEnum> AllTasksCompletedAction;

    void Bind(const Refs& refs);
    // Builds the strip into the main screen and starts closed.
    void Awake() override;
    void OnDestroy() override;

    void SetTaskView(const std::vector<CompositeTaskUIConfig>& configs, int completedCount,
                     int overallCount);
    void CompleteTaskView(CompositeTaskUIModel& slot, CompositeTaskUIConfig config);
    // The goals shown, in slot order, and their room.
    std::pair<std::vector<AchievementEventEnum>, RoomEnum> GetActiveTasks() const;
    bool IsAllTasksDisabled() const;
    void TaskAcceptedCallback();
    bool IsOpen() const;

    const std::vector<std::unique_ptr<CompositeTaskUIModel>>& Slots() const {
        return _compositeTaskUIModels;
    }
    int ShownCheckmarks() const { return _shownCheckmarks; }
    int TickedCheckmarks() const { return _tickedCheckmarks; }
    float Spacing() const { return _spacing; }

    std::string _layoutFile = "room_tasks_header.json";
    float _minSpacing = 15.0f;
    std::string _notAchievedTaskBackgoundSprite = "card";
    std::string _achievedTaskBackgroundSprite = "button_gold";

private:
    void OnSlotTapped(CompositeTaskUIModel& slot);
    void OnRewardAdvertWatched(bool success);
    void Collect(double amount, ButtonEnum button);
    void FinishSlot(CompositeTaskUIModel& slot);
    void StopPulse(AchievementEventEnum key);
    void Show(CompositeTaskUIModel& slot, CompositeTaskUIConfig config);

    DataManager* _dataManager = nullptr;
    AdsManager* _adsManager = nullptr;
    FlyingCurrencyController* _flyingCurrencyController = nullptr;
    engine::ElementRef _checkmarksGroup;
    std::vector<engine::ElementRef> _checkmarks;
    std::vector<std::unique_ptr<CompositeTaskUIModel>> _compositeTaskUIModels;
    CompositeTaskUIModel* _selectedModel = nullptr;
    std::map<AchievementEventEnum, engine::TweenHandle> _sequences;
    std::vector<CompositeTaskUIConfig> _updatedConfigs;
    engine::UILayoutResult _layout;
    engine::Subscriptions _subs;
    int _shownCheckmarks = 0;
    int _tickedCheckmarks = 0;
    float _spacing = 0.0f;
};

}  // namespace vc
