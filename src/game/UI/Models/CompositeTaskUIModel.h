#pragma once

#include <cstdint>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/math/Vector3.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/AchievementEventEnum.h"
#include "game/Enums/RoomEnum.h"
#include "game/Tasks/Models/CompositeTaskUIConfig.h"

namespace vc::engine {
class Localization;
class UIElement;
}  // namespace vc::engine

namespace vc {

// One slot of the goal strip: the goal's icon, title, progress and reward. Bound to an element
// with "Back" (the button and background), "Back/Icon", "Back/Title", "Back/Progress/Fill",
// "Back/Progress/Text" and "Back/Reward/Amount".
class CompositeTaskUIModel {
public:
    static constexpr AchievementEventEnum kFree = static_cast<AchievementEventEnum>(-1);

    engine::Action<CompositeTaskUIModel&> CompositeTaskInteractedAction;

    CompositeTaskUIModel(engine::UIElement& root, const engine::Localization* localization,
                         std::int32_t index);

    void UpdateView(const CompositeTaskUIConfig& config);
    // Re-localises the title (after a language change).
    void RefreshTitle();
    void SetShown(bool shown);
    void Free();

    AchievementEventEnum Key = kFree;
    std::int32_t Index = 0;
    RoomEnum TargetRoom = RoomEnum::Default;
    std::int32_t TargetValue = 0;

    bool IsReadyToCollect() const { return _isReadyToCollect; }
    void SetReadyToCollect(bool ready) { _isReadyToCollect = ready; }
    double RewardAmount() const { return _rewardAmount; }
    engine::UIElement* BackgroundTransform() const { return _backgorundImage.Get(); }
    engine::UIElement* Root() const { return _root.Get(); }
    const engine::Vector3& BackgroundDefaultScale() const { return _backgoundDefaultScale; }
    const CompositeTaskUIConfig& CurrentConfig() const { return _currentConfig; }

private:
    engine::ElementRef _root;
    const engine::Localization* _localization;
    CompositeTaskUIConfig _currentConfig;
    bool _isReadyToCollect = false;
    double _rewardAmount = 0.0;
    engine::Vector3 _backgoundDefaultScale{1.0f, 1.0f, 1.0f};
    engine::ElementRef _backgorundImage;
    engine::Subscriptions _subs;
};

}  // namespace vc
