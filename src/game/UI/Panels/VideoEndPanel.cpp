/*
 * Shows the reward of a finished video and pays it once, or doubled after a rewarded advert. The
 * end of a recording leads to OnRecordFinished, which stores the reward as pending in the data
 * manager and shows it; ReopenPendingReward shows a stored one again. Both ways of collecting
 * disable the buttons, pay, clear the pending reward and send the coins, and leave closing to the
 * callback given to the coin controller. Bind must come before Awake, which already uses the game
 * manager.
 */
#include "game/UI/Panels/VideoEndPanel.h"
#include "game/Managers/AnalyticsManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Controllers/FlyingCurrencyController.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/Enums/EnumInfo.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/GameManager.h"
#include "game/Utils/RewardCalculator.h"
#include "game/Utils/UpdateCurrency.h"

namespace vc {
namespace {

using Json = nlohmann::json;

// How many coin icons a reward sends: the pool takes care of amounts above its size.
int IconCount(double amount) {
    // Clamped before the cast, because converting a double outside the int range is undefined. An
    // amount of 5e12 becomes INT_MAX, a negative one 0, and 12.7 is cut to 12.
    return static_cast<int>(std::clamp(amount, 0.0, static_cast<double>(INT_MAX)));
}

// Changes both bounds or neither: [2, 15] is taken, while [2] or [2, "15"] leaves the values that
// were there.
void ReadRange(const Json& section, const char* key, std::int32_t& min, std::int32_t& max) {
    auto it = section.find(key);
    if (it != section.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number_integer() &&
        (*it)[1].is_number_integer()) {
        min = (*it)[0].get<std::int32_t>();
        max = (*it)[1].get<std::int32_t>();
    }
}

}  // namespace

void VideoEndPanel::Bind(const Refs& refs) {
    _flyingCurrencyController = &refs.flyingCurrency;
    _dataManager = &refs.data;
    _gameManager = &refs.game;
    _adsManager = &refs.ads;
    _updateCurrency = &refs.updateCurrency;
}

VideoEndPanel::VideoEndPanel() {
    _panelType = UIPanelEnum::VideoEnd;
}

void VideoEndPanel::Awake() {
    if (!_selfCanvas) {
        BuildLayout(_layoutFile);
    }
    // The settings and the parts come before OnLanguageChanged below, which needs the sprite names
    // from one and the title image from the other.
    ReadPanelSettings();
    if (engine::UIElement* root = _selfCanvas.Get()) {
        BindParts(*root);
    }
    ListenTo(_collectButton, [this] { OnCollectClicked(); });
    ListenTo(_collectAdsButton, [this] { OnCollectAdsClicked(); });
    _subs.Add(_gameManager->FinishRecordAction, [this] { OnRecordFinished(); });
    if (HasEngine() && Engine().localization != nullptr) {
        _subs.Add(Engine().localization->LanguageChanged, [this] { OnLanguageChanged(); });
        // The language may have been chosen before this panel listened.
        OnLanguageChanged();
    }
}

void VideoEndPanel::OnDestroy() {
    _subs.Clear();
    BaseUIPanel::OnDestroy();
}

void VideoEndPanel::ReadPanelSettings() {
    const Json* section = Layout().Section("panel");
    if (section == nullptr || !section->is_object()) {
        return;
    }
    if (auto titles = section->find("titleSprites"); titles != section->end()) {
        // The current name is passed as the default, so a language missing from the section keeps
        // its sprite.
        _engTitleSprite = titles->value("en", _engTitleSprite);
        _rusTitleSprite = titles->value("ru", _rusTitleSprite);
    }
    ReadRange(*section, "randomMinutes", _minRandomMinutes, _maxRandomMinutes);
    ReadRange(*section, "randomSeconds", _minRandomSeconds, _maxRandomSeconds);
    _snapshotPlaceholder = section->value("snapshotPlaceholder", _snapshotPlaceholder);
}

void VideoEndPanel::BindParts(engine::UIElement& root) {
    // A new part needs a line here and a larger array size.
    const std::array<std::pair<engine::ElementRef*, std::string_view>, 8> parts{{
        {&_collectButton, "Card/CollectButton"},
        {&_collectAdsButton, "Card/CollectAdsButton"},
        {&_viewsCountText, "Card/Stats/Views/Value"},
        {&_subscribersCountText, "Card/Stats/Subscribers/Value"},
        {&_videoLenghtText, "Card/Screen/Duration/Text"},
        {&_videoCountText, "Card/Screen/VideoCount"},
        {&_videoScreenImage, "Card/Screen/Picture"},
        {&_titleImage, "Card/TitleImage"},
    }};
    for (const auto& [ref, path] : parts) {
        BindPart(root, *ref, path);
    }
}

// A button that is absent is passed over. The handlers live in _subs, so OnDestroy disconnects
// them.
void VideoEndPanel::ListenTo(const engine::ElementRef& button, std::function<void()> handler) {
    if (auto* b = button.Get<engine::Button>()) {
        _subs.Add(b->onClick, std::move(handler));
    }
}

// Replaces the calculated reward of a video. Call it before the recording finishes; the values
// hold until EndCollect clears them.
void VideoEndPanel::SetCollaborationReward(double softReward, double subscribersReward) {
    _collaborationRewardSoft = softReward;
    _collaborationRewardSubscribers = subscribersReward;
    _isCollaboration = true;
}

void VideoEndPanel::OnRecordFinished() {
    // A collaboration reward takes precedence, and the calculator is then not asked at all.
    if (_isCollaboration) {
        _viewsCount = _collaborationRewardSoft;
        _subscribersCount = _collaborationRewardSubscribers;
    } else if (RewardCalculator* calculator = RewardCalculator::Instance()) {
        _viewsCount = calculator->CalculateViews();
        _subscribersCount = calculator->CalculateSubscribers();
    } else {
        engine::Log::Error("VideoEndPanel: no reward calculator");
        _viewsCount = 0.0;
        _subscribersCount = 0.0;
    }
    const int videoNumber = _dataManager != nullptr ? _dataManager->TotalRecordedVideos() : 0;
    if (_dataManager != nullptr) {
        // Saved with the video's count right after this, so closing the game before Collect
        // does not lose the money.
        _dataManager->SetPendingVideoReward({_viewsCount, _subscribersCount, videoNumber});
    }
    Show(videoNumber);
}

// Does nothing without a stored reward or while the panel is already open, so a reward on screen
// is not replaced. The stored amounts are shown as they are, not calculated again.
void VideoEndPanel::ReopenPendingReward() {
    if (_dataManager == nullptr || !_dataManager->PendingVideoReward() || IsCanvasEnable()) {
        return;
    }
    const vc::PendingVideoReward& pending = *_dataManager->PendingVideoReward();
    engine::Log::Info("VideoEndPanel: the reward of video " + std::to_string(pending.VideoNumber) +
                      " was not collected, shown again");
    _viewsCount = pending.Soft;
    _subscribersCount = pending.Subscribers;
    Show(pending.VideoNumber);
}

void VideoEndPanel::Show(int videoNumber) {
    // A previous collect may have left the buttons disabled.
    SetButtonsInteractable(true);
    // A made-up duration: the real recording time is what the taps shortened.
    int minutes = RandomIn(_minRandomMinutes, _maxRandomMinutes);
    int seconds = RandomIn(_minRandomSeconds, _maxRandomSeconds);
    SetText(_videoLenghtText, engine::Format::Composite(kTimeFormat, minutes, seconds));
    if (HasEngine() && Engine().localization != nullptr) {
        SetText(_videoCountText, Engine().localization->Localize(kRecordVideoKey, videoNumber));
    }
    if (auto* picture = _videoScreenImage.Get<engine::Image>()) {
        picture->SetSprite(SnapshotSprite());
    }
    OpenPanel();
    // Both texts go back to zero first, so the last video's amounts are gone before the new ones
    // are handed to _updateCurrency.
    SetText(_viewsCountText, std::string(kZero));
    SetText(_subscribersCountText, std::string(kZero));
    _updateCurrency->UpdateUICurrencyValue(_viewsCountText.Get<engine::Text>(), _viewsCount);
    _updateCurrency->UpdateUICurrencyValue(_subscribersCountText.Get<engine::Text>(),
                                           _subscribersCount);
}

// Asks the snapshot service first, if one is set. An empty answer counts as no picture, and the
// placeholder pattern is then filled with the name of the current room.
std::string VideoEndPanel::SnapshotSprite() const {
    if (_snapshotService) {
        std::string sprite = _snapshotService(SnapshotEnum::Rectangle);
        if (!sprite.empty()) {
            return sprite;
        }
    }
    const RoomEnum room = _dataManager->CurrentRoom();
    return engine::Format::Composite(_snapshotPlaceholder, EnumName(room));
}

void VideoEndPanel::OnCollectClicked() {
    PlaySound(SoundEnum::CollectReward);
    // The panel stays open while the coins fly, so the buttons are blocked before paying to keep a
    // second press from paying again.
    SetButtonsInteractable(false);
    Pay(1.0);
    // The money is already paid here; the callback only closes the panel and decides what follows.
    FlyCoins([this] {
        EndCollect();
        engine::PreferenceStore* prefs = Engine().prefs;
        // Read before the new count is written below, so the choice rests on the count stored by
        // an earlier collect. If the limit were 3, a stored 2 would be early and a stored 3 would
        // not. No store or no key counts as early.
        const bool early = prefs == nullptr || !prefs->HasKey(kVideoCounterKey) ||
                           prefs->GetInt(kVideoCounterKey) < kInterstitialFromVideo;
        if (prefs != nullptr) {
            // EndCollect has already raised the counter, so the stored value includes this video.
            prefs->SetInt(kVideoCounterKey, _videoCounter);
        }
        if (early) {
            ClosePanelAfterCollect();
        } else {
            // ClosePanelAfterCollect is not called on this branch; ShowVideoEndInterstitial calls
            // it once the advert reports back.
            VideoEndWithIntAction.Invoke();
        }
    });
}

void VideoEndPanel::OnCollectAdsClicked() {
    _adsManager->ShowRewardVideo([this](bool success) { OnDoubleAdvertWatched(success); },
                                 kDoublePlacement, false, false);
}

void VideoEndPanel::OnDoubleAdvertWatched(bool success) {
    // An advert that did not succeed pays nothing and leaves the panel and the pending reward as
    // they were, so the plain collect is still possible.
    if (!success) {
        return;
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogAdsShown("Rewarded", std::string(kDoublePlacement), "Finished");
    }
    PlaySound(SoundEnum::CollectReward);
    // Paid now; a press on either button while the coins fly would pay again.
    SetButtonsInteractable(false);
    // With 100 views and 5 subscribers this adds 200 and 10.
    Pay(2.0);
    FlyCoins([this] {
        EndCollect();
        if (engine::PreferenceStore* prefs = Engine().prefs) {
            prefs->SetInt(kVideoCounterKey, _videoCounter);
        }
        // Unlike the plain collect, this path does not look at the stored count and does not raise
        // VideoEndWithIntAction.
        VideoEndWithRewardAction.Invoke();
        ClosePanelAfterCollect();
    });
}

// Takes both amounts from the values on show; the factor is applied only here, so the fields keep
// the single reward.
void VideoEndPanel::Pay(double factor) {
    _dataManager->AddCurrecy(factor * _viewsCount, CurrencyEnum::Soft);
    _dataManager->AddCurrecy(factor * _subscribersCount, CurrencyEnum::Subcrisbers);
    // Cleared only once paid: a crash in between pays twice rather than not at all.
    _dataManager->ClearPendingVideoReward();
}

void VideoEndPanel::FlyCoins(std::function<void()> ready) {
    // The number of icons follows the single amount: a doubled reward of 100 views still asks for
    // 100.
    _flyingCurrencyController->AddCurrency(_viewsCountText.Get(), CurrencyEnum::Soft,
                                           IconCount(_viewsCount), std::move(ready));
}

// Ends one collect. The collaboration reward counts for one video, so it is cleared and the next
// recording uses the calculator again. The counter goes up here, before the callers store it.
void VideoEndPanel::EndCollect() {
    _collaborationRewardSoft = 0.0;
    _collaborationRewardSubscribers = 0.0;
    _isCollaboration = false;
    ClosePanel();
    ++_videoCounter;
}

void VideoEndPanel::ShowVideoEndInterstitial() {
    // The closing steps run whether or not the advert was shown, so a failed one does not hold up
    // the player.
    _adsManager->ShowInterstitialAd([this](bool /*shown*/) { ClosePanelAfterCollect(); });
}

// The last step of both ways of collecting. The panel itself was closed earlier by EndCollect;
// this tells the listeners and frees the buttons.
void VideoEndPanel::ClosePanelAfterCollect() {
    VideoEndConfirmAction.Invoke();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogEvent(AnalyticsEnum::Ads_Interstitial_Success);
    }
    SetButtonsInteractable(true);
}

void VideoEndPanel::OnLanguageChanged() {
    auto* title = _titleImage.Get<engine::Image>();
    if (title == nullptr) {
        return;
    }
    // A language other than these two keeps the title picture that is already there.
    const std::string& language = Engine().localization->CurrentLanguage();
    if (language == "ru") {
        title->SetSprite(_rusTitleSprite);
    } else if (language == "en") {
        title->SetSprite(_engTitleSprite);
    }
}

void VideoEndPanel::SetButtonsInteractable(bool interactable) {
    for (const engine::ElementRef* ref : {&_collectButton, &_collectAdsButton}) {
        if (auto* button = ref->Get<engine::Button>()) {
            button->SetInteractable(interactable);
        }
    }
}

void VideoEndPanel::SetText(const engine::ElementRef& ref, std::string text) {
    if (auto* label = ref.Get<engine::Text>()) {
        label->SetText(std::move(text));
    }
}

// The upper bound is left out: 0 and 60 give 0 to 59. An empty or reversed range, or no random
// generator, gives the lower bound, so 5 and 5 give 5.
int VideoEndPanel::RandomIn(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive || !HasEngine() || Engine().random == nullptr) {
        return minInclusive;
    }
    return Engine().random->Range(minInclusive, maxExclusive);
}

void VideoEndPanel::PlaySound(SoundEnum sound) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(sound);
    }
}

}  // namespace vc
