#pragma once

#include <cstdint>
#include <vector>

#include "engine/events/Action.h"
#include "game/Enums/AchievementEventEnum.h"
#include "game/Enums/AchievementStateEnum.h"
#include "game/SO/AchievementDataSO.h"

namespace vc::engine {
class Localization;
class UIElement;
}  // namespace vc::engine

namespace vc {

class AchievementUIModel;

// One achievement: its counter, its ladder and the level it is on, shown in one row.
class AchievementModel {
public:
    static constexpr std::string_view kTitleKey = "Achievement.{0}";

    engine::Action<vc::AchievementEventEnum, int> AchievementCollectAction;
    engine::Action<int> AchievementRewardClaimAction;
    engine::Action<vc::AchievementEventEnum> AchievementReadyAction;

    // `row` may be null (no interface); `localization` may be null (titles show their keys).
    AchievementModel(vc::AchievementEventEnum event, AchievementDataSO data,
                     AchievementUIModel* row, const engine::Localization* localization);

    // From a stored record.
    void Prepare(int currentValue, int collectedIndex);
    // No record: level 0, the counter kept.
    void Prepare();
    void IncreaseCurrentValue();
    void SetCurrentValue(int value);
    void CollectAchievement();

    vc::AchievementEventEnum AchievementEventEnum() const { return _achievementEventEnum; }
    vc::AchievementStateEnum AchievementStateEnum() const;
    const std::vector<AchievementSettingsData>& SettingDatas() const {
        return _achievementDataSO.AchievementDatas();
    }
    engine::UIElement* SelfTransform() const;
    engine::UIElement* RewardImageTransform() const;
    int CurrentAchievementIndex() const { return _currentAchievementIndex; }
    int CurrentValue() const { return _currentValue; }
    AchievementUIModel* Row() const { return _achievementUIModel; }
    void ShowCurrent();

private:
    int LastIndex() const { return static_cast<int>(SettingDatas().size()) - 1; }
    const AchievementSettingsData& Current() const;
    void MarkReadyIfReached();

    AchievementUIModel* _achievementUIModel;
    AchievementDataSO _achievementDataSO;
    vc::AchievementEventEnum _achievementEventEnum;
    const engine::Localization* _localization;
    int _currentValue = 0;
    int _currentAchievementIndex = 0;
};

}  // namespace vc
