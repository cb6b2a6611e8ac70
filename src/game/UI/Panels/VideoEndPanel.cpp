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

template <typename T>
T* Get(const engine::ElementRef& ref) {
    engine::UIElement* element = ref.Get();
    return element != nullptr ? element->Get<T>() : nullptr;
}

// How many coin icons a reward sends: the pool takes care of amounts above its size.
int IconCount(double amount) {
    return static_cast<int>(std::clamp(amount, 0.0, static_cast<double>(INT_MAX)));
}

void ReadRange(const Json& section, const char* key, std::int32_t& min, std::int32_t& max) {
    auto it = section.find(key);
    if (it != section.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number_integer() &&
        (*it)[1].is_number_integer()) {
        min = (*it)[0].get<std::int32_t>();
        max = (*it)[1].get<std::int32_t>();
    }
}

}  // namespace

VideoEndPanel::VideoEndPanel() {
    _panelType = UIPanelEnum::VideoEnd;
}

void VideoEndPanel::Awake() {
    ReadPanelSettings();
    if (!_selfCanvas) {
        BuildLayout(_layoutFile);
    }
    if (engine::UIElement* root = _selfCanvas.Get()) {
        BindParts(*root);
    }
    ListenTo(_collectButton, [this] { OnCollectClicked(); });
    ListenTo(_collectAdsButton, [this] { OnCollectAdsClicked(); });
    if (_gameManager != nullptr) {
        _finishToken = _gameManager->FinishRecordAction.Subscribe([this] { OnRecordFinished(); });
    }
    if (HasEngine() && Engine().localization != nullptr) {
        _languageToken =
            Engine().localization->LanguageChanged.Subscribe([this] { OnLanguageChanged(); });
        // The language may have been chosen before this panel listened.
        OnLanguageChanged();
    }
}

void VideoEndPanel::OnDestroy() {
    for (auto& [button, token] : _clicks) {
        if (auto* b = Get<engine::Button>(button)) {
            b->onClick.Unsubscribe(token);
        }
    }
    _clicks.clear();
    if (_gameManager != nullptr) {
        _gameManager->FinishRecordAction.Unsubscribe(_finishToken);
    }
    if (HasEngine() && Engine().localization != nullptr) {
        Engine().localization->LanguageChanged.Unsubscribe(_languageToken);
    }
    BaseUIPanel::OnDestroy();
}

void VideoEndPanel::ReadPanelSettings() {
    engine::UILayoutLoader loader;
    std::string text;
    if (!loader.ReadText(_layoutFile, text)) {
        return;
    }
    Json doc = Json::parse(text, nullptr, false);
    auto section = doc.is_object() ? doc.find("panel") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || section == doc.end() || !section->is_object()) {
        return;
    }
    if (auto titles = section->find("titleSprites"); titles != section->end()) {
        _engTitleSprite = titles->value("en", _engTitleSprite);
        _rusTitleSprite = titles->value("ru", _rusTitleSprite);
    }
    ReadRange(*section, "randomMinutes", _minRandomMinutes, _maxRandomMinutes);
    ReadRange(*section, "randomSeconds", _minRandomSeconds, _maxRandomSeconds);
    _snapshotPlaceholder = section->value("snapshotPlaceholder", _snapshotPlaceholder);
}

void VideoEndPanel::BindParts(engine::UIElement& root) {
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

void VideoEndPanel::ListenTo(const engine::ElementRef& button, std::function<void()> handler) {
    if (auto* b = Get<engine::Button>(button)) {
        _clicks.emplace_back(button, b->onClick.Subscribe(std::move(handler)));
    }
}

void VideoEndPanel::SetCollaborationReward(double softReward, double subscribersReward) {
    _collaborationRewardSoft = softReward;
    _collaborationRewardSubscribers = subscribersReward;
    _isCollaboration = true;
}

void VideoEndPanel::OnRecordFinished() {
    SetButtonsInteractable(true);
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
    // A made-up duration: the real recording time is what the taps shortened.
    int minutes = RandomIn(_minRandomMinutes, _maxRandomMinutes);
    int seconds = RandomIn(_minRandomSeconds, _maxRandomSeconds);
    SetText(_videoLenghtText, engine::Format::Composite(kTimeFormat, minutes, seconds));
    if (_dataManager != nullptr && HasEngine() && Engine().localization != nullptr) {
        SetText(_videoCountText, Engine().localization->Localize(
                                     kRecordVideoKey, _dataManager->TotalRecordedVideos()));
    }
    if (auto* picture = Get<engine::Image>(_videoScreenImage)) {
        picture->SetSprite(SnapshotSprite());
    }
    OpenPanel();
    SetText(_viewsCountText, std::string(kZero));
    SetText(_subscribersCountText, std::string(kZero));
    if (_updateCurrency != nullptr) {
        _updateCurrency->UpdateUICurrencyValue(Get<engine::Text>(_viewsCountText), _viewsCount);
        _updateCurrency->UpdateUICurrencyValue(Get<engine::Text>(_subscribersCountText),
                                               _subscribersCount);
    }
}

std::string VideoEndPanel::SnapshotSprite() const {
    if (_snapshotService) {
        std::string sprite = _snapshotService(SnapshotEnum::Rectangle);
        if (!sprite.empty()) {
            return sprite;
        }
    }
    RoomEnum room = _dataManager != nullptr ? _dataManager->CurrentRoom() : RoomEnum::LivingRoom;
    return engine::Format::Composite(_snapshotPlaceholder, EnumName(room));
}

void VideoEndPanel::OnCollectClicked() {
    PlaySound(SoundEnum::CollectReward);
    SetButtonsInteractable(false);
    Pay(1.0);
    FlyCoins([this] {
        EndCollect();
        engine::PreferenceStore* prefs = Engine().prefs;
        const bool early = prefs == nullptr || !prefs->HasKey(kVideoCounterKey) ||
                           prefs->GetInt(kVideoCounterKey) < kInterstitialFromVideo;
        if (prefs != nullptr) {
            prefs->SetInt(kVideoCounterKey, _videoCounter);
        }
        if (early) {
            ClosePanelAfterCollect();
        } else {
            VideoEndWithIntAction.Invoke();
        }
    });
}

void VideoEndPanel::OnCollectAdsClicked() {
    PlaySound(SoundEnum::ButtonClick);
    if (_adsManager == nullptr) {
        return;
    }
    _adsManager->ShowRewardVideo([this](bool success) { OnDoubleAdvertWatched(success); },
                                 kDoublePlacement, false, false);
}

void VideoEndPanel::OnDoubleAdvertWatched(bool success) {
    if (!success) {
        return;
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogAdsShown("Rewarded", std::string(kDoublePlacement), "Finished");
    }
    PlaySound(SoundEnum::CollectReward);
    // Paid now; a press on either button while the coins fly would pay again.
    SetButtonsInteractable(false);
    Pay(2.0);
    FlyCoins([this] {
        EndCollect();
        if (engine::PreferenceStore* prefs = Engine().prefs) {
            prefs->SetInt(kVideoCounterKey, _videoCounter);
        }
        VideoEndWithRewardAction.Invoke();
        ClosePanelAfterCollect();
    });
}

void VideoEndPanel::Pay(double factor) {
    if (_dataManager == nullptr) {
        return;
    }
    _dataManager->AddCurrecy(factor * _viewsCount, CurrencyEnum::Soft);
    _dataManager->AddCurrecy(factor * _subscribersCount, CurrencyEnum::Subcrisbers);
}

void VideoEndPanel::FlyCoins(std::function<void()> ready) {
    if (_flyingCurrencyController == nullptr) {
        ready();
        return;
    }
    _flyingCurrencyController->AddCurrency(_viewsCountText.Get(), CurrencyEnum::Soft,
                                           IconCount(_viewsCount), std::move(ready));
}

void VideoEndPanel::EndCollect() {
    _collaborationRewardSoft = 0.0;
    _collaborationRewardSubscribers = 0.0;
    _isCollaboration = false;
    ClosePanel();
    ++_videoCounter;
}

void VideoEndPanel::ShowVideoEndInterstitial() {
    if (_adsManager == nullptr) {
        ClosePanelAfterCollect();
        return;
    }
    _adsManager->ShowInterstitialAd([this](bool /*shown*/) { ClosePanelAfterCollect(); });
}

void VideoEndPanel::ClosePanelAfterCollect() {
    VideoEndConfirmAction.Invoke();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogEvent(AnalyticsEnum::Ads_Interstitial_Success);
    }
    SetButtonsInteractable(true);
}

void VideoEndPanel::OnLanguageChanged() {
    auto* title = Get<engine::Image>(_titleImage);
    if (title == nullptr) {
        return;
    }
    const std::string& language = Engine().localization->CurrentLanguage();
    if (language == "ru") {
        title->SetSprite(_rusTitleSprite);
    } else if (language == "en") {
        title->SetSprite(_engTitleSprite);
    }
}

void VideoEndPanel::SetButtonsInteractable(bool interactable) {
    for (const engine::ElementRef* ref : {&_collectButton, &_collectAdsButton}) {
        if (auto* button = Get<engine::Button>(*ref)) {
            button->SetInteractable(interactable);
        }
    }
}

void VideoEndPanel::SetText(const engine::ElementRef& ref, std::string text) {
    if (auto* label = Get<engine::Text>(ref)) {
        label->SetText(std::move(text));
    }
}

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
