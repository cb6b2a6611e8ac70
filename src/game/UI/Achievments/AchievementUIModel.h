/*
 * Declares the view of one achievement row: it holds references to the row's elements and its own
 * copy of the looks, and it keeps no state or counter of the achievement. Its owner pushes values
 * in through Show and listens to one action for presses of the collect button.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/math/Color.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/AchievementStateEnum.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

// One row of the achievements list. The collect button sits inside the ready look, so it can
// only be pressed while the row shows a level as ready.
class AchievementUIModel {
public:
    // Colours and pictures of the three looks (the layout's "looks" section).
    struct Looks {
        engine::Color progressText, readyText, collectedText;
        engine::Color progressBack, readyBack, collectedBack;
        std::string progressRewardBack, readyRewardBack, collectedRewardBack;
        // Defaults for when the owner sets no labels.
        std::string collectedLabel = "Collected";
        std::string collectLabel = "Collect";
    };

    // Carries no arguments, so a subscriber must already know which achievement the row belongs
    // to.
    engine::Action<> AchievementCollectAction;

    AchievementUIModel(engine::UIElement& row, const Looks& looks);
    // Not copyable, because the button handler holds a pointer to this object.
    AchievementUIModel(const AchievementUIModel&) = delete;
    AchievementUIModel& operator=(const AchievementUIModel&) = delete;

    void Show(AchievementStateEnum state, std::int32_t target, std::int32_t reward,
              std::int32_t counter, const std::string& title);
    void SetIcon(const std::string& sprite);
    // Changes this row's stored labels without redrawing; they appear at the next Show in the
    // matching state.
    void SetLabels(std::string collected, std::string collect) {
        _looks.collectedLabel = std::move(collected);
        _looks.collectLabel = std::move(collect);
    }

    engine::UIElement* SelfTransform() const { return _self.Get(); }
    engine::UIElement* RewardImageTransform() const { return _rewardImageTransform.Get(); }
    const std::string& ProgressText() const;
    const std::string& Title() const;

private:
    // Gives an empty string when the label is missing.
    static const std::string& TextOf(const engine::ElementRef& ref);
    void ShowLook(const engine::Color& back, const std::string& rewardBack,
                  const engine::Color& title);
    void ShowProgress(std::int32_t value, std::int32_t target);

    engine::ElementRef _self;
    engine::ElementRef _readyState;
    engine::ElementRef _collectedState;
    engine::ElementRef _rewardImageTransform;
    engine::ElementRef _rewardCountText;
    engine::ElementRef _progressText;
    engine::ElementRef _achievementText;
    engine::ElementRef _progressSlider;
    engine::ElementRef _backImage;
    engine::ElementRef _rewardBackImage;
    engine::ElementRef _collectAchievementButton;
    engine::ElementRef _collectLabel;
    engine::ElementRef _icon;
    Looks _looks;
    // Declared last, so it is destroyed before the members above it.
    engine::Subscriptions _subs;
};

}  // namespace vc
