/*
 * Runs the achievements list: it builds a row and a model for each content entry, fills them from
 * the player's records and keeps rewards, sounds, row order and the button's attention mark in
 * step. Bind must come before Awake, which subscribes to the data load only when a data manager is
 * set. Game events enter through OnAchievementNotified and presses through the row's action; both
 * reach the model, whose actions come back to OnReady, OnRewardClaim and OnCollected. These
 * handlers share the ready count, which decides when the attention mark goes off.
 */
#include "game/UI/Achievments/AchievementsPanel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Controllers/AttentionItemsController.h"
#include "game/Controllers/FlyingCurrencyController.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/Enums/SoundEnum.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/SO/AchievementDataSO.h"

namespace vc {
namespace {

constexpr std::string_view kCollectedKey = "Achievements.Collected";
constexpr std::string_view kCollectKey = "Achievements.Collect";
constexpr std::string_view kRowPrototype = "Sheet/Scroll/Content/Row";
constexpr std::string_view kDefaultIcon = "trophy";

void PlaySound(SoundEnum sound) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(sound);
    }
}

// A missing key or a value that is not text gives the fallback, which is also handed to the hex
// conversion.
engine::Color ColorOf(const nlohmann::json& looks, const char* key, engine::Color fallback) {
    if (!looks.contains(key) || !looks[key].is_string()) {
        return fallback;
    }
    return engine::Color::FromHex(looks[key].get<std::string>(), fallback);
}

}  // namespace

AchievementsPanel::AchievementsPanel() {
    _panelType = UIPanelEnum::Achievements;
}

AchievementsPanel::~AchievementsPanel() = default;

// Only addresses are kept, so the bound objects must outlive the panel's use of them.
void AchievementsPanel::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _attentionItemsController = &refs.attention;
    _flyingCurrencyController = &refs.flyingCurrency;
}

void AchievementsPanel::Awake() {
    engine::UIElement* root = BuildLayout(_layoutFile);
    if (root == nullptr) {
        return;
    }
    // The content element has to be bound before BuildRows, which clones the rows into it.
    BindPart(*root, _scrollRect, "Sheet/Scroll");
    BindPart(*root, _contentRect, "Sheet/Scroll/Content");
    BindPart(*root, _closeButton, "Sheet/Close");
    if (auto* close = _closeButton.Get<engine::Button>()) {
        _subs.Add(close->onClick, [this] {
            PlaySound(SoundEnum::ButtonClick);
            ClosePanel();
        });
    }
    BuildRows(*root);
    if (_dataManager != nullptr) {
        // Rows are built here but filled only once data arrives, since the records are not read
        // before that.
        _subs.Add(_dataManager->DataLoadAction, [this] { PrepareAchievements(); });
    }
    if (Engine().localization != nullptr) {
        // Titles and labels are texts already set on the rows, so a language change has to prepare
        // them all again. Before the data is loaded there is nothing to refresh, as the load
        // itself will do it.
        _subs.Add(Engine().localization->LanguageChanged, [this] {
            if (_dataManager != nullptr && _dataManager->IsDataLoaded()) {
                PrepareAchievements();
            }
        });
    }
}

void AchievementsPanel::OnDestroy() {
    // The handlers capture this and the models, so they are dropped before the base class takes
    // the panel down.
    _subs.Clear();
    BaseUIPanel::OnDestroy();
}

// Reads the "looks" section from the layout file itself. The two labels are not touched here;
// BuildRows sets them from the localization.
void AchievementsPanel::ReadLooks(AchievementUIModel::Looks& looks) const {
    engine::UILayoutLoader loader;
    std::string text;
    if (!loader.ReadText(_layoutFile, text)) {
        return;
    }
    // With exceptions off, bad JSON gives a discarded value instead of throwing. That is not an
    // object, so the section becomes empty and every look takes its default.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json section =
        doc.is_object() && doc.contains("looks") ? doc["looks"] : nlohmann::json::object();
    looks.progressText = ColorOf(section, "progressText", engine::Color::Black());
    looks.readyText = ColorOf(section, "readyText", engine::Color::Black());
    looks.collectedText = ColorOf(section, "collectedText", engine::Color::Black());
    looks.progressBack = ColorOf(section, "progressBack", engine::Color::White());
    looks.readyBack = ColorOf(section, "readyBack", engine::Color::White());
    looks.collectedBack = ColorOf(section, "collectedBack", engine::Color::White());
    looks.progressRewardBack = section.value("progressRewardBack", "pill");
    looks.readyRewardBack = section.value("readyRewardBack", "pill");
    looks.collectedRewardBack = section.value("collectedRewardBack", "pill");
}

// Clones the layout's sample row once per content entry and ties each clone to a view and a model.
// Without the sample or the content element the panel is left with no rows.
void AchievementsPanel::BuildRows(engine::UIElement& root) {
    engine::UIElement* prototype = root.Find(kRowPrototype);
    engine::UIElement* content = _contentRect.Get();
    if (prototype == nullptr || content == nullptr) {
        engine::Log::Error("Layout " + root.Name() + ": no element " + std::string(kRowPrototype));
        return;
    }
    AchievementUIModel::Looks looks;
    ReadLooks(looks);
    looks.collectedLabel = Label(kCollectedKey);
    looks.collectLabel = Label(kCollectKey);
    auto entries = AchievementDataSO::LoadContent(
        _contentFile.empty() ? AchievementDataSO::DefaultContentPath() : _contentFile);
    const engine::Localization* localization = Engine().localization;
    for (auto& entry : entries) {
        engine::UIElement* row = prototype->Clone(*content);
        if (row == nullptr) {
            continue;
        }
        row->SetName(EnumName(entry.event));
        auto ui = std::make_unique<AchievementUIModel>(*row, looks);
        ui->SetIcon(entry.icon.empty() ? std::string(kDefaultIcon) : entry.icon);
        // The entry's data is moved out here, so only its event is used afterwards. The model
        // keeps a plain pointer to the view, which stays valid when the unique_ptr moves into
        // _rows.
        auto model = std::make_unique<AchievementModel>(entry.event, std::move(entry.data),
                                                        ui.get(), localization);
        Subscribe(*model);
        // The dictionary points at models owned by _achievementModels; growing that vector moves
        // the owners, not the models.
        _achievementModelsDictionary[entry.event] = model.get();
        _achievementModels.push_back(std::move(model));
        _rows.push_back(std::move(ui));
    }
    // Removed only after the loop, because each row is cloned from it.
    prototype->Destroy();
}

// Connects a model and its row to the panel. The handlers keep the model's address, so the model
// must live as long as these subscriptions.
void AchievementsPanel::Subscribe(AchievementModel& model) {
    AchievementModel* m = &model;
    _subs.Add(model.AchievementRewardClaimAction,
              [this, m](int reward) { OnRewardClaim(*m, reward); });
    _subs.Add(model.AchievementCollectAction,
              [this, m](AchievementEventEnum e, int index) { OnCollected(*m, e, index); });
    _subs.Add(model.AchievementReadyAction, [this, m](AchievementEventEnum) { OnReady(*m); });
    if (AchievementUIModel* row = model.Row()) {
        // A press goes to the model first; paying and saving follow from the actions the model
        // raises.
        _subs.Add(row->AchievementCollectAction, [m] {
            PlaySound(SoundEnum::CollectReward);
            m->CollectAchievement();
        });
    }
}

// Without a localization the key itself is shown.
std::string AchievementsPanel::Label(std::string_view key) const {
    const engine::Localization* localization = Engine().localization;
    return localization != nullptr ? localization->Localize(key) : std::string(key);
}

// Brings all rows in line with the stored records, on data load and on language change. Callers
// make sure the data manager is set.
void AchievementsPanel::PrepareAchievements() {
    // Reset here because SortAchievements only adds to the count; without this a second run would
    // count ready rows twice.
    _readyAchievemensCount = 0;
    const std::string collected = Label(kCollectedKey);
    const std::string collect = Label(kCollectKey);
    for (auto& row : _rows) {
        // Labels must be replaced before Prepare, which redraws the rows with them.
        row->SetLabels(collected, collect);
    }
    const auto& records = _dataManager->AchievementData();
    for (auto& model : _achievementModels) {
        auto it = records.find(model->AchievementEventEnum());
        if (it != records.end()) {
            model->Prepare(it->second.CurrentValue, it->second.CollectedIndex);
        } else {
            model->Prepare();
        }
    }
    SortAchievements();
}

// Moves ready rows to the top and collected ones to the bottom, and counts the ready ones, as
// Prepare raises no ready action. Each ready row goes to the very front, so the last one found
// ends on top: A ready, B closed, C ready, D collected becomes C, A, B, D.
void AchievementsPanel::SortAchievements() {
    for (auto& model : _achievementModels) {
        engine::UIElement* row = model->SelfTransform();
        switch (model->AchievementStateEnum()) {
            case AchievementStateEnum::Collected:
                if (row != nullptr) {
                    row->SetAsLastSibling();
                }
                break;
            case AchievementStateEnum::Ready:
                ++_readyAchievemensCount;
                if (row != nullptr) {
                    row->SetAsFirstSibling();
                }
                break;
            case AchievementStateEnum::Closed:
                break;
        }
    }
    // Raised once for the whole list, not once per ready row.
    if (_readyAchievemensCount > 0) {
        AchievementReadyAction.Invoke();
        _attentionItemsController->EnableAttentionItem(AttentionPlaceEnum::AchievementButton, true);
    }
}

// Advances the model, if the event has one, and then the stored record. An event without a row is
// still recorded.
void AchievementsPanel::OnAchievementNotified(AchievementEventEnum e) {
    auto it = _achievementModelsDictionary.find(e);
    if (it != _achievementModelsDictionary.end()) {
        it->second->IncreaseCurrentValue();
    }
    // The stored counter counts every notification, also past the last level.
    _dataManager->SetAchievementData(e);
}

// Takes the same path as a press on the row's button, but without the sound.
void AchievementsPanel::ClaimAchievement(AchievementEventEnum e) {
    auto it = _achievementModelsDictionary.find(e);
    if (it != _achievementModelsDictionary.end()) {
        it->second->CollectAchievement();
    }
}

// Switches vertical scrolling on or off. In both cases it also stops any running movement and puts
// the content back at its zero position.
void AchievementsPanel::EnableRect(bool isEnable) {
    if (auto* scroll = _scrollRect.Get<engine::ScrollRect>()) {
        scroll->SetVertical(isEnable);
        scroll->StopMovement();
    }
    if (engine::UIElement* content = _contentRect.Get()) {
        content->Transform().SetAnchoredPosition({0.0f, 0.0f});
    }
}

const AchievementModel* AchievementsPanel::FindModel(AchievementEventEnum e) const {
    auto it = _achievementModelsDictionary.find(e);
    return it != _achievementModelsDictionary.end() ? it->second : nullptr;
}

// Runs when a level becomes ready during play, including the next level right after a collect. In
// that case OnCollected has already lowered the count, so it ends where it was and the attention
// mark comes back on.
void AchievementsPanel::OnReady(AchievementModel& model) {
    ++_readyAchievemensCount;
    AchievementReadyAction.Invoke();
    _attentionItemsController->EnableAttentionItem(AttentionPlaceEnum::AchievementButton, true);
    if (engine::UIElement* row = model.SelfTransform()) {
        row->SetAsFirstSibling();
    }
}

// The model raises this before the collect action, so the currency is added before the level is
// recorded and the icons fly.
void AchievementsPanel::OnRewardClaim(AchievementModel& /*model*/, int reward) {
    _dataManager->AddCurrecy(static_cast<double>(reward), CurrencyEnum::Hard);
}

void AchievementsPanel::OnCollected(AchievementModel& model, AchievementEventEnum e, int index) {
    _dataManager->SetAchievementData(e, index);
    // A level claimed before it was ready (the tutorial may) never takes the count below 0.
    if (_readyAchievemensCount > 0) {
        --_readyAchievemensCount;
    }
    if (_readyAchievemensCount == 0) {
        _attentionItemsController->EnableAttentionItem(AttentionPlaceEnum::AchievementButton,
                                                       false);
    }
    // Uses the index from the action, so the icons match the collected level. A reward of 0 still
    // sends one icon.
    const int icons = model.SettingDatas()[static_cast<std::size_t>(index)].RewardCount();
    _flyingCurrencyController->AddCurrency(model.RewardImageTransform(), CurrencyEnum::Hard,
                                           std::max(icons, 1), {});
    // True only after the last level, where the model sets the state before raising the action; on
    // earlier levels the row stays where it is.
    if (model.AchievementStateEnum() == AchievementStateEnum::Collected) {
        if (engine::UIElement* row = model.SelfTransform()) {
            row->SetAsLastSibling();
        }
    }
}

}  // namespace vc
