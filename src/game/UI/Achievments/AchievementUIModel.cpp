/*
 * Draws one achievement row in one of three looks and passes on presses of its collect button. The
 * constructor looks up the row's parts once and keeps references; Show then sets the state
 * objects, colours, progress and texts from the values it is given. A part that is missing is
 * logged at construction and skipped by later calls, so an incomplete layout still shows what it
 * has.
 */
#include "game/UI/Achievments/AchievementUIModel.h"

#include <string_view>

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace vc {
namespace {

// Finds a child by its path below the row. On a miss it logs the row and the path and returns the
// empty reference, which the helpers below test before use.
engine::ElementRef Part(engine::UIElement& row, std::string_view path) {
    engine::ElementRef part = row.Find(path);
    if (!part) {
        engine::Log::Error("Achievement row " + row.Name() + ": no element " + std::string(path));
    }
    return part;
}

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

}  // namespace

AchievementUIModel::AchievementUIModel(engine::UIElement& row, const Looks& looks)
    : _self(&row), _looks(looks) {
    _readyState = Part(row, "ReadyState");
    _collectedState = Part(row, "CollectedState");
    _rewardImageTransform = Part(row, "Reward/Icon");
    _rewardCountText = Part(row, "Reward/Count");
    _progressText = Part(row, "Progress/Text");
    _achievementText = Part(row, "Title");
    _progressSlider = Part(row, "Progress/Slider");
    _backImage = Part(row, "Back");
    _rewardBackImage = Part(row, "Reward");
    _collectAchievementButton = Part(row, "ReadyState/Collect");
    _icon = Part(row, "Icon/Picture");
    _collectLabel = Part(row, "ReadyState/Collect/Label");
    // The handler captures this, so the row object must stay at one address for as long as the
    // subscription lives.
    if (auto* button = _collectAchievementButton.Get<engine::Button>()) {
        _subs.Add(button->onClick, [this] { AchievementCollectAction.Invoke(); });
    }
}

void AchievementUIModel::SetIcon(const std::string& sprite) {
    if (auto* image = _icon.Get<engine::Image>()) {
        image->SetSprite(sprite);
    }
}

// Returns a reference, so the fallback for a missing label has to be a static string that outlives
// the call.
const std::string& AchievementUIModel::TextOf(const engine::ElementRef& ref) {
    static const std::string kNone;
    auto* label = ref.Get<engine::Text>();
    return label != nullptr ? label->GetText() : kNone;
}

const std::string& AchievementUIModel::ProgressText() const {
    return TextOf(_progressText);
}

const std::string& AchievementUIModel::Title() const {
    return TextOf(_achievementText);
}

void AchievementUIModel::Show(AchievementStateEnum state, std::int32_t target, std::int32_t reward,
                              std::int32_t counter, const std::string& title) {
    // Both state objects are switched off first, so a row that changes look never keeps the old
    // one, and Closed needs neither.
    SetActive(_readyState, false);
    SetActive(_collectedState, false);
    switch (state) {
        case AchievementStateEnum::Collected:
            ShowLook(_looks.collectedBack, _looks.collectedRewardBack, _looks.collectedText);
            SetActive(_collectedState, true);
            SetText(_progressText, _looks.collectedLabel);
            // The text is a label here instead of numbers, so the bar is filled directly rather
            // than through ShowProgress.
            if (auto* slider = _progressSlider.Get<engine::Slider>()) {
                slider->SetValueWithoutNotify(1.0f);
            }
            break;
        case AchievementStateEnum::Ready:
            ShowLook(_looks.readyBack, _looks.readyRewardBack, _looks.readyText);
            SetActive(_readyState, true);
            SetText(_collectLabel, _looks.collectLabel);
            // Passes the target as the value too, so a counter that has run ahead, such as 25 for
            // a target of 20, reads "20/20".
            ShowProgress(target, target);
            break;
        case AchievementStateEnum::Closed:
            ShowLook(_looks.progressBack, _looks.progressRewardBack, _looks.progressText);
            ShowProgress(counter, target);
            break;
    }
    SetText(_rewardCountText, "x" + std::to_string(reward));
    SetText(_achievementText, title);
}

void AchievementUIModel::ShowLook(const engine::Color& back, const std::string& rewardBack,
                                  const engine::Color& title) {
    if (auto* image = _backImage.Get<engine::Image>()) {
        image->SetColor(back);
    }
    if (auto* image = _rewardBackImage.Get<engine::Image>()) {
        image->SetSprite(rewardBack);
    }
    if (auto* text = _achievementText.Get<engine::Text>()) {
        text->SetColor(title);
    }
}

// Writes "value/target" and sets the bar. The product is computed in 64 bits because value * 100
// could overflow 32; a target of 0 or less gives an empty bar instead of a division by zero.
void AchievementUIModel::ShowProgress(std::int32_t value, std::int32_t target) {
    SetText(_progressText, std::to_string(value) + "/" + std::to_string(target));
    if (auto* slider = _progressSlider.Get<engine::Slider>()) {
        // Whole percent, truncated: the bar never looks full before the level is.
        const std::int64_t percent =
            target > 0 ? static_cast<std::int64_t>(value) * 100 / target : 0;
        // For 199 of 200 the percent is 19900 / 200 = 99, so the bar stands at 0.99.
        slider->SetValueWithoutNotify(static_cast<float>(percent) / 100.0f);
    }
}

}  // namespace vc
