/*
 * Fills one item card from its data and turns clicks on its price buttons into upgrade or unlock
 * events. The constructor looks up the two states and connects the buttons; PrepareItemUIModel
 * then picks the state, writes the texts and stores the item's enum, which the click handlers
 * send. Later changes go through UnlockItemModelUI or UpdateItemModelUI, which rewrite the open
 * texts from the data passed in. The card decides no purchase itself: it raises an action and
 * shows what it is told afterwards. Parts the layout lacks are skipped.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/ElementRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/Enums/SoundEnum.h"
#include "game/Managers/AudioManager.h"
#include "game/SO/ItemUpgradeLevelsSO.h"
#include "game/Utils/ShortScale.h"

namespace vc {

// The card of one upgradeable item: a closed layout offering the unlock for soft or hard
// currency and an open layout with the level, the income, the progress to the next model
// stage and the upgrade for soft or hard currency. Bound to a card element with the parts
// "Open", "Closed", "<layout>/Icon", "<layout>/Name", "<layout>/Income",
// "<layout>/SubsIncome", "Open/Level", "Open/Progress/Fill", "Open/Max", and the buttons
// "Open/UpgradeSoft", "Open/UpgradeHard", "Closed/UnlockSoft", "Closed/UnlockHard" with a
// "Price" text each.
template <typename TEnum, typename TItemData>
class BaseUpgradeItemUIModel {
public:
    // The trailing slash is completed by the time word appended to it, so the icon is followed by
    // "/sec" when that word is "sec".
    static constexpr std::string_view kSoftIncomeFormat = " <size=25><sprite name=Soft></size>/";
    static constexpr std::string_view kSubsIncomeFormat =
        " <size=25><sprite name=Subcrisbers></size>/";

    engine::Action<TEnum, CurrencyEnum> UpgradeItemAction;
    engine::Action<TEnum, CurrencyEnum> UnlockItemAction;

    BaseUpgradeItemUIModel(engine::UIElement& root, const engine::Localization* localization,
                           const ItemUpgradeLevelsSO* levels, int maxLevel)
        : _root(&root),
          _localization(localization),
          _itemUpgradeLevels(levels),
          _maxLevel(maxLevel) {
        _openState = root.Find("Open");
        _closeState = root.Find("Closed");
        BindButton("Open/UpgradeSoft", true, CurrencyEnum::Soft);
        BindButton("Open/UpgradeHard", true, CurrencyEnum::Hard);
        BindButton("Closed/UnlockSoft", false, CurrencyEnum::Soft);
        BindButton("Closed/UnlockHard", false, CurrencyEnum::Hard);
    }
    virtual ~BaseUpgradeItemUIModel() = default;
    // The click handlers hold this, so a card must keep its address; deleting the copies also
    // leaves it without implicit moves.
    BaseUpgradeItemUIModel(const BaseUpgradeItemUIModel&) = delete;
    BaseUpgradeItemUIModel& operator=(const BaseUpgradeItemUIModel&) = delete;

    virtual void PrepareItemUIModel(const TItemData& data, bool isOpen, const std::string& name) {
        // These words come first because UpdateChangeableTexts below builds its strings from them.
        // They are kept until the next prepare, so a language change reaches the card only through
        // another call here.
        _equipmentLevel = Localize("Equipment.ItemLevel");
        _seconds = Localize("Equipment.Seconds");
        _minutes = Localize("Equipment.Minutes");
        SetActive(_openState, isOpen);
        SetActive(_closeState, !isOpen);
        if (isOpen) {
            UpdateChangeableTexts(data);
        } else {
            SetText("Closed/UnlockSoft/Price", Short(data.UnlockSoftCost()));
            SetText("Closed/UnlockHard/Price", Short(data.UnlockHardCost()));
        }
        SetSprite("Open/Icon", data.UpgradeItemSprite());
        SetSprite("Closed/Icon", data.UpgradeItemSprite());
        SetText("Open/Name", name);
        SetText("Closed/Name", name);
        SetText("Closed/Income",
                Short(data.IncomeFactor()) + std::string(kSoftIncomeFormat) + _seconds);
        // The amount is the income factor times six, labelled with the minutes word: a factor of
        // 2.5 gives 15 before shortening.
        SetText("Closed/SubsIncome",
                Short(data.IncomeFactor() * 6.0) + std::string(kSubsIncomeFormat) + _minutes);
        // The handlers read this at click time, so the same card can be prepared again for another
        // item without reconnecting its buttons.
        _upgradeItemEnum = data.UpgradeItemEnum();
    }

    void UnlockItemModelUI(const TItemData& data) {
        SetActive(_openState, true);
        SetActive(_closeState, false);
        UpdateChangeableTexts(data);
    }
    void UpdateItemModelUI(const TItemData& data) { UpdateChangeableTexts(data); }

    TEnum UpgradeItemEnum() const { return _upgradeItemEnum; }
    engine::UIElement* Root() const { return _root.Get(); }
    // The bar's fraction after the last refresh.
    float ProgressValue() const { return _progress; }

    // Progress towards the next model stage, as the card's bar shows it.
    static float ProgressOf(const ItemUpgradeLevelsSO& levels, int level) {
        // Measures the levels gained since the previous stage against the distance between the
        // stages. With stages at 10 and 25, level 12 gives r = 2 and 2 / 15, about 0.13; level 10
        // gives r = 0 and an empty bar.
        const int next = levels.GetUpgradeLevel(level);
        const int prev = levels.GetPreviousUpgradeLevel(level);
        // Leaving here also keeps the remainder below from dividing by zero.
        if (next <= 0) {
            return 0.0f;
        }
        const int r = (level - prev) % next;
        if (r == 0) {
            return 0.0f;
        }
        if (next > prev) {
            return static_cast<float>(r) / static_cast<float>(next - prev);
        }
        // Reached when the next stage is not above the previous one: with both at 25, level 30
        // leaves r = 5 and the bar is full.
        return 1.0f;
    }

protected:
    void UpdateChangeableTexts(const TItemData& data) {
        SetText("Open/Level", _equipmentLevel + " " + std::to_string(data.Level()));
        SetText("Open/UpgradeSoft/Price", Short(data.UpgradeSoftCost()));
        SetText("Open/UpgradeHard/Price", Short(data.UpgradeHardCost()));
        SetText("Open/Income",
                Short(data.IncomeFactor()) + std::string(kSoftIncomeFormat) + _seconds);
        SetText("Open/SubsIncome",
                Short(data.IncomeFactor() * 6.0) + std::string(kSubsIncomeFormat) + _minutes);
        // Stored even when the card has no fill image, so ProgressValue still answers; without a
        // level table it is 0.
        _progress =
            _itemUpgradeLevels != nullptr ? ProgressOf(*_itemUpgradeLevels, data.Level()) : 0.0f;
        if (auto* fill = Part<engine::Image>("Open/Progress/Fill")) {
            fill->SetFillAmount(_progress);
        }
        // A maximum of zero or less means no cap. With a maximum of 50, level 50 hides both
        // upgrade buttons and shows the max mark.
        const bool atMax = _maxLevel > 0 && data.Level() >= _maxLevel;
        SetActive(Find("Open/UpgradeSoft"), !atMax);
        SetActive(Find("Open/UpgradeHard"), !atMax);
        SetActive(Find("Open/Max"), atMax);
    }

    // Paths are resolved afresh on each call, and a null at either step reaches the setters below,
    // which then do nothing.
    engine::UIElement* Find(std::string_view path) const {
        engine::UIElement* root = _root.Get();
        return root != nullptr ? root->Find(path) : nullptr;
    }
    template <typename T>
    T* Part(std::string_view path) const {
        engine::UIElement* e = Find(path);
        return e != nullptr ? e->Get<T>() : nullptr;
    }
    void SetText(std::string_view path, const std::string& text) const {
        if (auto* t = Part<engine::Text>(path)) {
            t->SetText(text);
        }
    }
    void SetSprite(std::string_view path, const std::string& sprite) const {
        if (auto* image = Part<engine::Image>(path)) {
            image->SetSprite(sprite);
        }
    }
    static void SetActive(const engine::ElementRef& ref, bool active) {
        if (engine::UIElement* e = ref.Get()) {
            e->SetActive(active);
        }
    }
    // Without a localization the key itself is shown.
    std::string Localize(std::string_view key) const {
        return _localization != nullptr ? _localization->Localize(key) : std::string(key);
    }
    static std::string Short(double value) {
        return ShortScale::ParseDouble(value, ShortScale::DefaultPrecision,
                                       ShortScale::DefaultStartShortScale);
    }

private:
    void BindButton(std::string_view path, bool upgrade, CurrencyEnum currency) {
        auto* button = Part<engine::Button>(path);
        if (button == nullptr) {
            return;
        }
        // The sound is played before the action is raised, so it does not depend on how the
        // listeners answer the click.
        _subs.Add(button->onClick, [this, upgrade, currency] {
            if (AudioManager* audio = AudioManager::Instance()) {
                audio->PlaySound(upgrade ? SoundEnum::BuyShopItem : SoundEnum::ButtonClick);
            }
            (upgrade ? UpgradeItemAction : UnlockItemAction).Invoke(_upgradeItemEnum, currency);
        });
    }

    engine::ElementRef _root;
    engine::ElementRef _openState;
    engine::ElementRef _closeState;
    const engine::Localization* _localization;
    const ItemUpgradeLevelsSO* _itemUpgradeLevels;
    int _maxLevel;
    TEnum _upgradeItemEnum{};
    std::string _seconds = "sec";
    std::string _minutes = "min";
    std::string _equipmentLevel;
    float _progress = 0.0f;
    engine::Subscriptions _subs;
};

}  // namespace vc
