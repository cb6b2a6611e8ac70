/*
 * Shows one goal in a reusable slot and reports clicks on its background. UpdateView copies the
 * config, writes the parts and ends with the title; Free marks the slot empty through Key and
 * hides it. UpdateView does not show the slot again, so the owner calls SetShown as well.
 */
#include "game/UI/Models/CompositeTaskUIModel.h"

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Utils/ShortScale.h"

namespace vc {
namespace {

// Looks the part up from the root on each call; a null root, element or component ends in null,
// and callers skip that part.
template <typename T>
T* PartAt(const engine::ElementRef& root, std::string_view path) {
    engine::UIElement* r = root.Get();
    engine::UIElement* e = r != nullptr ? r->Find(path) : nullptr;
    return e != nullptr ? e->Get<T>() : nullptr;
}

}  // namespace

CompositeTaskUIModel::CompositeTaskUIModel(engine::UIElement& root,
                                           const engine::Localization* localization,
                                           std::int32_t index)
    : Index(index), _root(&root), _localization(localization) {
    _backgorundImage = root.Find("Back");
    if (engine::UIElement* back = _backgorundImage.Get()) {
        // Taken at construction, so BackgroundDefaultScale keeps returning the starting scale
        // whatever is later done to the element.
        _backgoundDefaultScale = back->Transform().LocalScale();
        if (auto* button = back->Get<engine::Button>()) {
            // The handler holds this, so the slot must stay at one address while connected.
            _subs.Add(button->onClick, [this] { CompositeTaskInteractedAction.Invoke(*this); });
        }
    }
}

void CompositeTaskUIModel::UpdateView(const CompositeTaskUIConfig& config) {
    _currentConfig = config;
    Key = config.Key;
    TargetRoom = config.TargetRoom;
    TargetValue = config.TargetValue;
    _rewardAmount = config.RewardAmount;
    if (auto* text = PartAt<engine::Text>(_root, "Back/Progress/Text")) {
        // The shown count is capped at the target: 12 out of 10 reads "10/10".
        text->SetText(engine::Format::Composite(
            "{0}/{1}", std::min(config.CurrentValue, config.TargetValue), config.TargetValue));
    }
    if (auto* fill = PartAt<engine::Image>(_root, "Back/Progress/Fill")) {
        // A target of zero or less gives an empty bar instead of a division by zero.
        fill->SetFillAmount(config.TargetValue > 0 ? static_cast<float>(config.CurrentValue) /
                                                         static_cast<float>(config.TargetValue)
                                                   : 0.0f);
    }
    if (auto* icon = PartAt<engine::Image>(_root, "Back/Icon")) {
        icon->SetSprite(config.IconSprite);
    }
    if (auto* reward = PartAt<engine::Text>(_root, "Back/Reward/Amount")) {
        reward->SetText(ShortScale::ParseDouble(config.RewardAmount, ShortScale::DefaultPrecision,
                                                ShortScale::DefaultStartShortScale));
    }
    if (auto* back = PartAt<engine::Image>(_root, "Back")) {
        back->SetSprite(config.BackgroundSprite);
    }
    // Comes after Key and TargetValue are stored, because the title is built from both.
    RefreshTitle();
}

void CompositeTaskUIModel::RefreshTitle() {
    // A free slot has no goal name to look up, so a language change leaves it alone.
    if (Key == kFree) {
        return;
    }
    if (auto* title = PartAt<engine::Text>(_root, "Back/Title")) {
        const std::string key = "Achievement." + EnumName(Key);
        const std::string format = _localization != nullptr ? _localization->Localize(key) : key;
        title->SetText(engine::Format::Composite(format, TargetValue));
    }
}

void CompositeTaskUIModel::SetShown(bool shown) {
    if (engine::UIElement* root = _root.Get()) {
        root->SetActive(shown);
    }
}

void CompositeTaskUIModel::Free() {
    Key = kFree;
    // UpdateView does not touch this flag, so it is cleared here to keep it from passing to the
    // slot's next goal.
    _isReadyToCollect = false;
    SetShown(false);
}

}  // namespace vc
