/*
 * Moves one achievement along its ladder of levels, each going from Closed to Ready to Collected.
 * Counter changes pass through MarkReadyIfReached, which raises the ready action, and
 * CollectAchievement pays the level and steps to the next. The level states live in the model's
 * own data, and ShowCurrent copies the current level to the row after a change. Prepare restores
 * the states without raising actions, so its caller must count the ready levels itself.
 */
#include "game/UI/Achievments/AchievementModel.h"

#include <algorithm>
#include <string>

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "game/Enums/EnumInfo.h"
#include "game/UI/Achievments/AchievementUIModel.h"

namespace vc {

AchievementModel::AchievementModel(vc::AchievementEventEnum event, AchievementDataSO data,
                                   AchievementUIModel* row,
                                   const engine::Localization* localization)
    : _achievementUIModel(row),
      _achievementDataSO(std::move(data)),
      _achievementEventEnum(event),
      _localization(localization) {}

// Needs a ladder with at least one level; callers test for an empty one first, as the index is 0
// even then.
const AchievementSettingsData& AchievementModel::Current() const {
    return SettingDatas()[static_cast<std::size_t>(_currentAchievementIndex)];
}

vc::AchievementStateEnum AchievementModel::AchievementStateEnum() const {
    return SettingDatas().empty() ? vc::AchievementStateEnum::Closed
                                  : Current().AchievementStateEnum;
}

engine::UIElement* AchievementModel::SelfTransform() const {
    return _achievementUIModel != nullptr ? _achievementUIModel->SelfTransform() : nullptr;
}

engine::UIElement* AchievementModel::RewardImageTransform() const {
    return _achievementUIModel != nullptr ? _achievementUIModel->RewardImageTransform() : nullptr;
}

// Rebuilds all states from the stored counter and the last collected index. With three levels,
// index 0 makes level 0 Collected and level 1 current; index -1 makes level 0 current; index 2
// makes all Collected.
void AchievementModel::Prepare(int currentValue, int collectedIndex) {
    _currentValue = currentValue;
    const int count = static_cast<int>(SettingDatas().size());
    for (int i = 0; i < count; ++i) {
        _achievementDataSO.SetAchievementState(vc::AchievementStateEnum::Closed, i);
    }
    if (count == 0) {
        return;
    }
    // A stored index beyond the ladder (a ladder shortened since) counts as all collected.
    if (collectedIndex + 1 >= count) {
        // The index stays on the last level rather than one past it, so Current remains valid.
        _currentAchievementIndex = count - 1;
        for (int i = 0; i < count; ++i) {
            _achievementDataSO.SetAchievementState(vc::AchievementStateEnum::Collected, i);
        }
    } else {
        // An index below -1 is raised to level 0.
        const int next = std::max(collectedIndex + 1, 0);
        _currentAchievementIndex = next;
        for (int i = 0; i < next; ++i) {
            _achievementDataSO.SetAchievementState(vc::AchievementStateEnum::Collected, i);
        }
        if (_currentValue >= Current().TargetValue()) {
            _achievementDataSO.SetAchievementState(vc::AchievementStateEnum::Ready, next);
        }
    }
    ShowCurrent();
}

void AchievementModel::Prepare() {
    for (int i = 0; i < static_cast<int>(SettingDatas().size()); ++i) {
        _achievementDataSO.SetAchievementState(vc::AchievementStateEnum::Closed, i);
    }
    _currentAchievementIndex = 0;
    ShowCurrent();
}

void AchievementModel::IncreaseCurrentValue() {
    if (SettingDatas().empty()) {
        return;
    }
    const AchievementSettingsData& last = SettingDatas().back();
    // The counter stops at the last target: on a ladder of 10, 20, 30 it does not pass 30 here.
    if (_currentValue >= last.TargetValue() ||
        last.AchievementStateEnum == vc::AchievementStateEnum::Collected) {
        return;
    }
    ++_currentValue;
    MarkReadyIfReached();
    ShowCurrent();
}

void AchievementModel::SetCurrentValue(int value) {
    if (SettingDatas().empty()) {
        return;
    }
    // Capped at the last target, so 45 on a ladder ending at 30 is kept as 30. A lower value is
    // accepted too, but a level already Ready stays Ready.
    _currentValue = std::min(value, SettingDatas().back().TargetValue());
    MarkReadyIfReached();
    ShowCurrent();
}

// Acts on the step from Closed to Ready alone, so the ready action is raised once per level
// however often the counter changes afterwards.
void AchievementModel::MarkReadyIfReached() {
    if (Current().AchievementStateEnum == vc::AchievementStateEnum::Closed &&
        _currentValue >= Current().TargetValue()) {
        _achievementDataSO.SetAchievementState(vc::AchievementStateEnum::Ready,
                                               _currentAchievementIndex);
        AchievementReadyAction.Invoke(_achievementEventEnum);
    }
}

void AchievementModel::CollectAchievement() {
    if (SettingDatas().empty()) {
        return;
    }
    AchievementRewardClaimAction.Invoke(Current().RewardCount());
    const int index = _currentAchievementIndex;
    if (index == LastIndex()) {
        // On the last level the state is set before the action, so listeners already see the
        // achievement as Collected and can move its row to the end.
        _achievementDataSO.SetAchievementState(vc::AchievementStateEnum::Collected, index);
        AchievementCollectAction.Invoke(_achievementEventEnum, index);
    } else {
        // With levels still to come the action goes first, so listeners do not yet see Collected
        // and the row keeps its place.
        AchievementCollectAction.Invoke(_achievementEventEnum, index);
        _achievementDataSO.SetAchievementState(vc::AchievementStateEnum::Collected, index);
        ++_currentAchievementIndex;
        // The counter may already cover the next level: with 25 on targets 10 and 20, collecting
        // the first makes the second Ready at once.
        MarkReadyIfReached();
    }
    ShowCurrent();
}

void AchievementModel::ShowCurrent() {
    if (_achievementUIModel == nullptr || SettingDatas().empty()) {
        return;
    }
    const AchievementSettingsData& level = Current();
    const std::string key = engine::Format::Composite(kTitleKey, EnumName(_achievementEventEnum));
    const std::string title =
        _localization != nullptr ? _localization->Localize(key, level.TargetValue()) : key;
    _achievementUIModel->Show(level.AchievementStateEnum, level.TargetValue(), level.RewardCount(),
                              _currentValue, title);
}

}  // namespace vc
