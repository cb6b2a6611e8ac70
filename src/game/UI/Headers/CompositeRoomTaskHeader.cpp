/*
 * Shows a room's goals in a fixed set of slots and pays their rewards. SetTaskView assigns goals
 * to slots and marks reached ones as collectable; a tap on such a slot opens a pop-up, whose
 * buttons lead to Collect directly or after an advert. Collect pays, then FinishSlot frees the
 * slot and tells the listeners. The tapped slot travels between these steps in _selectedModel, and
 * _sequences holds the pulse of each reached goal by its key.
 */
#include "game/UI/Headers/CompositeRoomTaskHeader.h"

#include <algorithm>

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UIElement.h"
#include "game/Controllers/FlyingCurrencyController.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/AnalyticsConstants.h"
#include "game/Managers/AnalyticsManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"

namespace vc {
namespace {
constexpr float kPulseScale = 0.1f;
constexpr float kPulseSeconds = 1.0f;
}  // namespace

void CompositeRoomTaskHeader::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _adsManager = &refs.ads;
    _flyingCurrencyController = refs.flyingCurrency;
}

void CompositeRoomTaskHeader::Awake() {
    engine::UIElement* root = LoadLayout(_layoutFile, _layout);
    if (root == nullptr) {
        return;
    }
    _checkmarksGroup = root->Find("Checks");
    if (engine::UIElement* checks = _checkmarksGroup.Get()) {
        for (std::size_t i = 0; i < checks->ChildCount(); ++i) {
            _checkmarks.emplace_back(checks->Child(i));
        }
    }
    if (engine::UIElement* slots = root->Find("Slots")) {
        for (std::size_t i = 0; i < slots->ChildCount(); ++i) {
            auto slot = std::make_unique<CompositeTaskUIModel>(
                *slots->Child(i), Engine().localization, static_cast<std::int32_t>(i));
            _subs.Add(slot->CompositeTaskInteractedAction,
                      [this](CompositeTaskUIModel& s) { OnSlotTapped(s); });
            // Slots start free, so the first SetTaskView can fill them.
            slot->Free();
            _compositeTaskUIModels.push_back(std::move(slot));
        }
    }
    if (Engine().localization != nullptr) {
        _subs.Add(Engine().localization->LanguageChanged, [this] {
            for (auto& slot : _compositeTaskUIModels) {
                slot->RefreshTitle();
            }
        });
    }
    CloseHeader();
}

void CompositeRoomTaskHeader::OnDestroy() {
    // The pulses loop without end, so they are stopped by hand.
    for (auto& [key, pulse] : _sequences) {
        if (Engine().tweens != nullptr) {
            Engine().tweens->Kill(pulse);
        }
    }
    _sequences.clear();
    // Cleared before the slots, because the tap subscriptions are attached to actions inside them.
    _subs.Clear();
    _compositeTaskUIModels.clear();
}

bool CompositeRoomTaskHeader::IsOpen() const {
    // The alpha is the only record of being open; there is no separate flag to keep in step.
    engine::CanvasGroup* group = Group();
    return group != nullptr && group->Alpha() > 0.0f;
}

// Goals already in a slot are updated in place, then new goals take the first free slots, and
// slots still free are hidden. With slots A, B, free and goals B, C, B stays where it is and C
// takes the third. A slot whose key is not in the list keeps its goal, and a goal that finds no
// free slot is not shown.
void CompositeRoomTaskHeader::SetTaskView(const std::vector<CompositeTaskUIConfig>& configs,
                                          int completedCount, int overallCount) {
    _shownCheckmarks = 0;
    _tickedCheckmarks = 0;
    for (std::size_t i = 0; i < _checkmarks.size(); ++i) {
        engine::UIElement* mark = _checkmarks[i].Get();
        if (mark == nullptr) {
            continue;
        }
        // With 3 goals overall and 1 completed, the first three marks show and only the first is
        // ticked.
        const bool shown = static_cast<int>(i) < overallCount;
        const bool ticked = static_cast<int>(i) < completedCount;
        mark->SetActive(shown);
        if (engine::UIElement* tick = mark->Find("Tick")) {
            tick->SetActive(ticked);
        }
        _shownCheckmarks += shown ? 1 : 0;
        _tickedCheckmarks += shown && ticked ? 1 : 0;
    }
    // Also keeps the division below from dividing by zero.
    if (overallCount > 0) {
        // Fewer marks are set wider apart: with 5 marks, 3 goals and a minimum of 30 the spacing
        // is 30 x 5 / 3 = 50.
        _spacing = _minSpacing *
                   (static_cast<float>(_checkmarks.size()) / static_cast<float>(overallCount));
        if (auto* row = _checkmarksGroup.Get<engine::HorizontalLayoutGroup>()) {
            row->SetSpacing(_spacing);
        }
    }
    _updatedConfigs.clear();
    for (const CompositeTaskUIConfig& config : configs) {
        for (auto& slot : _compositeTaskUIModels) {
            if (slot->Key == config.Key) {
                Show(*slot, config);
                _updatedConfigs.push_back(config);
                break;
            }
        }
    }
    for (const CompositeTaskUIConfig& config : configs) {
        // The list also grows in this loop, so a key given twice still takes one slot.
        const bool placed =
            std::any_of(_updatedConfigs.begin(), _updatedConfigs.end(),
                        [&](const CompositeTaskUIConfig& c) { return c.Key == config.Key; });
        if (placed) {
            continue;
        }
        for (auto& slot : _compositeTaskUIModels) {
            if (slot->Key == CompositeTaskUIModel::kFree) {
                Show(*slot, config);
                _updatedConfigs.push_back(config);
                break;
            }
        }
    }
    for (auto& slot : _compositeTaskUIModels) {
        if (slot->Key == CompositeTaskUIModel::kFree) {
            slot->SetShown(false);
        }
    }
}

// The config is a copy because the background sprite is filled in here. A goal counts as reached
// at its target: 5 of 5 is collectable, 4 of 5 is not.
void CompositeRoomTaskHeader::Show(CompositeTaskUIModel& slot, CompositeTaskUIConfig config) {
    slot.SetShown(true);
    if (config.CurrentValue >= config.TargetValue) {
        CompleteTaskView(slot, std::move(config));
        return;
    }
    config.BackgroundSprite = _notAchievedTaskBackgoundSprite;
    slot.UpdateView(config);
}

void CompositeRoomTaskHeader::CompleteTaskView(CompositeTaskUIModel& slot,
                                               CompositeTaskUIConfig config) {
    // A reached goal is set up once; later updates would otherwise stack a second pulse on the
    // same background.
    if (_sequences.contains(config.Key)) {
        return;
    }
    config.BackgroundSprite = _achievedTaskBackgroundSprite;
    slot.UpdateView(config);
    slot.SetReadyToCollect(true);
    engine::UIElement* back = slot.BackgroundTransform();
    engine::TweenHandle pulse;
    if (back != nullptr && Engine().tweens != nullptr) {
        const engine::ElementRef ref(back);
        pulse =
            Engine()
                .tweens
                ->Punch(
                    [ref] {
                        engine::UIElement* e = ref.Get();
                        return e != nullptr ? e->Transform().LocalScale() : engine::Vector3::One();
                    },
                    [ref](const engine::Vector3& scale) {
                        if (engine::UIElement* e = ref.Get()) {
                            e->Transform().SetLocalScale(scale);
                        }
                    },
                    engine::Vector3{kPulseScale, kPulseScale, kPulseScale}, kPulseSeconds, 10, 1.0f)
                .SetLoops(-1);
    }
    // Stored even when no tween was started, since the entry also marks the goal as already set
    // up.
    _sequences[config.Key] = pulse;
}

std::pair<std::vector<AchievementEventEnum>, RoomEnum> CompositeRoomTaskHeader::GetActiveTasks()
    const {
    std::vector<AchievementEventEnum> keys;
    RoomEnum room = RoomEnum::Default;
    for (const auto& slot : _compositeTaskUIModels) {
        if (slot->Key != CompositeTaskUIModel::kFree) {
            // The room is that of the first occupied slot; with none occupied it stays Default.
            if (keys.empty()) {
                room = slot->TargetRoom;
            }
            keys.push_back(slot->Key);
        }
    }
    return {keys, room};
}

bool CompositeRoomTaskHeader::IsAllTasksDisabled() const {
    // Also true when there are no slots at all.
    return std::all_of(_compositeTaskUIModels.begin(), _compositeTaskUIModels.end(),
                       [](const auto& slot) { return slot->Key == CompositeTaskUIModel::kFree; });
}

void CompositeRoomTaskHeader::OnSlotTapped(CompositeTaskUIModel& slot) {
    if (!slot.IsReadyToCollect() || !IsOpen()) {
        return;
    }
    PopUpUniversal* popUps = PopUpUniversal::Instance();
    if (popUps == nullptr) {
        return;
    }
    // The pop-up callbacks carry no slot, so it is remembered here. The pointer stays valid while
    // the header lives, as slots are created in Awake and destroyed in OnDestroy.
    _selectedModel = &slot;
    const std::string reward = engine::Format::Composite(kRewardFormat, slot.RewardAmount());
    popUps->GetPopUp(PopUpEnum::RoomTaskPopUp)
        .Open()
        .SetText(PopUpTextEnum::MainInfo, reward)
        .SetCallback(ButtonEnum::Accept, [this] { TaskAcceptedCallback(); })
        .SetCallback(ButtonEnum::AcceptWithAdWatch, [this] {
            if (_adsManager != nullptr) {
                _adsManager->ShowRewardVideo(
                    [this](bool success) { OnRewardAdvertWatched(success); }, kRewardPlacement,
                    false, false);
            }
        });
}

void CompositeRoomTaskHeader::TaskAcceptedCallback() {
    if (_selectedModel == nullptr) {
        return;
    }
    Collect(_selectedModel->RewardAmount(), ButtonEnum::Accept);
}

void CompositeRoomTaskHeader::OnRewardAdvertWatched(bool success) {
    // The slot may have been collected with the plain button meanwhile: pay it once.
    if (!success || _selectedModel == nullptr || !_selectedModel->IsReadyToCollect()) {
        return;
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogAdsShown(std::string(AnalyticsConstants::Rewarded),
                               std::string(kRewardPlacement),
                               std::string(AnalyticsConstants::Finished));
    }
    // The advert doubles the reward: 10 becomes 20.
    Collect(_selectedModel->RewardAmount() * 2.0, ButtonEnum::AcceptWithAdWatch);
    if (PopUpUniversal* popUps = PopUpUniversal::Instance()) {
        // Closed after Collect, which asks this pop-up for the button the currency flies from.
        popUps->ClosePopUp(PopUpEnum::RoomTaskPopUp);
    }
}

void CompositeRoomTaskHeader::Collect(double amount, ButtonEnum button) {
    // A local copy, because FinishSlot clears _selectedModel.
    CompositeTaskUIModel* slot = _selectedModel;
    if (slot == nullptr || !slot->IsReadyToCollect() || _dataManager == nullptr) {
        return;
    }
    // Taken before paying, so a second press of the pop-up cannot pay the goal again.
    slot->SetReadyToCollect(false);
    // The payment and the collected mark set in FinishSlot belong in the same write, so keep both
    // inside. The completion actions are invoked from here too.
    _dataManager->RunAsOneWrite([&] {
        _dataManager->AddCurrecy(amount, CurrencyEnum::Hard);
        if (_flyingCurrencyController != nullptr) {
            PopUpUniversal* popUps = PopUpUniversal::Instance();
            const engine::UIElement* start =
                popUps != nullptr ? popUps->GetButtonTransform(PopUpEnum::RoomTaskPopUp, button)
                                  : nullptr;
            // The balance gets the full amount; the flying currency gets whole units, so 7.5 is
            // passed as 7.
            _flyingCurrencyController->AddCurrency(start, CurrencyEnum::Hard,
                                                   static_cast<int>(amount), nullptr);
        }
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlaySound(SoundEnum::CollectReward);
        }
        FinishSlot(*slot);
    });
}

void CompositeRoomTaskHeader::StopPulse(AchievementEventEnum key) {
    auto it = _sequences.find(key);
    if (it == _sequences.end()) {
        return;
    }
    if (Engine().tweens != nullptr) {
        Engine().tweens->Kill(it->second);
    }
    // With the entry gone, the same key can be set up and pulse again.
    _sequences.erase(it);
}

// Needs _dataManager, which Collect has checked. The pulse, the room and the collected mark all
// depend on the slot's key or room, so they are dealt with before Free.
void CompositeRoomTaskHeader::FinishSlot(CompositeTaskUIModel& slot) {
    StopPulse(slot.Key);
    if (engine::UIElement* back = slot.BackgroundTransform()) {
        // The killed pulse may have left the background mid-swing.
        back->Transform().SetLocalScale(slot.BackgroundDefaultScale());
    }
    const RoomEnum room = slot.TargetRoom;
    _dataManager->SetRoomAchievementIsCollected(room, slot.Key);
    slot.Free();
    // Cleared before the actions run, so a late press or advert result finds nothing to pay.
    _selectedModel = nullptr;
    // Noted before the update: it may already fill the slots with the next room's goals.
    const bool allFree = IsAllTasksDisabled();
    TaskCompletedAction.Invoke();
    if (allFree) {
        // Closed before the action, so a listener that opens the header for new goals is not
        // undone.
        CloseHeader();
        // Passes the room copied before the slot was freed, so listeners learn which room was
        // finished.
        AllTasksCompletedAction.Invoke(room);
    }
}

}  // namespace vc
