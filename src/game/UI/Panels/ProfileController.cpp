/*
 * Shows the player's channel (totals, name, face picture and a row per subscriber award) and
 * grants awards as subscribers grow. PrepareData rebuilds the award state from the balance and the
 * stored progress and sets _currentButtonIndex, the next award to reach. OnCurrencyUpdated moves
 * that index on, saves it and queues a pop-up for each new award, and a routine shows the queued
 * pop-ups one by one. Another routine takes the face snapshot at the end of a frame and puts it on
 * the profile and currency pictures. The data manager has to be set before Awake.
 */
#include "game/UI/Panels/ProfileController.h"

#include "game/Utils/SnapshotUtils/SnapshotService.h"

#include "engine/ui/UITree.h"

#include <algorithm>

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Enums/SoundEnum.h"
#include "game/Enums/TopicEnum.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/UI/Panels/AccountSettingsPanel.h"
#include "game/Utils/ShortScale.h"

namespace vc {
namespace {

constexpr std::string_view kAwardRowPrototype = "AwardRow";

// An element that is missing or has no text is skipped, so a layout may leave a value out.
void SetText(const engine::ElementRef& ref, std::string text) {
    if (auto* t = ref.Get<engine::Text>()) {
        t->SetText(std::move(text));
    }
}

std::string Amount(double value) {
    return ShortScale::ParseDouble(value, ShortScale::DefaultPrecision,
                                   ShortScale::DefaultStartShortScale);
}

// The text of a key made from a pattern and a name ("Profile.{0}" and "ProgressButton_1"); the key
// itself when there is no localisation.
std::string LocalizeNamed(const engine::Localization* localization, std::string_view pattern,
                          const std::string& name) {
    const std::string key = engine::Format::Composite(pattern, name);
    return localization != nullptr ? localization->Localize(key) : key;
}

// Lets ShowAwardPopUps tell a pop-up that is still waiting its turn from one that has left the
// queue.
bool IsQueued(const PopUpUniversal& popUps, PopUpEnum key) {
    const std::vector<PopUpEnum> queue = popUps.OpeningQueue();
    return std::find(queue.begin(), queue.end(), key) != queue.end();
}

}  // namespace

void ProfileController::Awake() {
    // The awards are loaded before the layout because BuildAwardRows makes a row for each loaded
    // entry; the other way round the list would stay empty.
    if (_buttonProgressDataSOs.empty() && !_awardsFile.empty()) {
        _buttonProgressDataSOs =
            ButtonProgressDataSO::LoadList(std::string(VC_CONTENT_DIR) + "/" + _awardsFile);
    }
    // The views text stands for the whole layout: when it is already set, the panel counts as
    // wired and no layout is built.
    if (!_totalViewsText && !_layoutFile.empty()) {
        if (engine::UIElement* root = BuildLayout(_layoutFile)) {
            BindLayout(*root);
        }
    }
    // This face sits outside the panel's own layout, so it is looked up by path in the whole UI
    // tree. The same element serves as the picture to fill and as the one SmallImage and BigImage
    // move.
    if (!_currencyFaceShotImage && !_currencyFacePath.empty() && HasEngine() &&
        Engine().ui != nullptr) {
        if (engine::UIElement* face = Engine().ui->Find(_currencyFacePath)) {
            _currencyFaceShotImage = face;
            _smallFaceImageTransform = face;
        }
    }
    BindButton(_closeProfileButton, &ProfileController::OnCloseClicked);
    BindButton(_settingsButton, &ProfileController::OnSettingsClicked);
    if (auto* field = _channelInputField.Get<engine::InputField>()) {
        // Shares its limit with the account settings panel, so both places accept names of the
        // same length.
        field->SetCharacterLimit(AccountSettingsPanel::kMaxChannelNameLength);
        _subs.Add(field->onEndEdit, [this](const std::string& name) { OnChannelNameEdited(name); });
    }
    _subs.Add(_dataManager->CurrencyUpdateAction,
              [this](CurrencyEnum currency) { OnCurrencyUpdated(currency); });
    if (HasEngine() && Engine().localization != nullptr) {
        _subs.Add(Engine().localization->LanguageChanged, [this] { OnLanguageChanged(); });
    }
}

void ProfileController::OnDestroy() {
    // Subscriptions and tweens are ended by hand here so that no callback or animation keeps
    // working on a destroyed panel.
    _subs.Clear();
    _faceMove.Kill();
    _faceScale.Kill();
    _nameFlash.Kill();
    _nameShake.Kill();
    BaseUIPanel::OnDestroy();
}

void ProfileController::BindLayout(engine::UIElement& root) {
    auto find = [this, &root](engine::ElementRef& ref, std::string_view path) {
        BindPart(root, ref, path);
    };
    find(_closeProfileButton, "Card/Header/Close");
    find(_settingsButton, "Card/Header/Settings");
    find(_profileFaceShotImage, "Card/Face/Picture");
    find(_channelInputField, "Card/NameField");
    find(_totalSubscribersText, "Card/Stats/Subscribers/Value");
    find(_totalViewsText, "Card/Stats/Views/Value");
    find(_totalRecordVideosText, "Card/Stats/Videos/Value");
    find(_mostRecordTopicText, "Card/Stats/Topic/Value");
    // Rows supplied beforehand are kept; only an empty list is filled from the prototype.
    if (_buttonItemUIModels.empty()) {
        if (engine::UIElement* list = root.Find("Card/Awards/Viewport/Content")) {
            BuildAwardRows(*list);
        } else {
            engine::Log::Error("ProfileController: the layout has no Card/Awards/Viewport/Content");
        }
    }
}

void ProfileController::BuildAwardRows(engine::UIElement& list) {
    engine::UIElement* prototype = list.FindChild(kAwardRowPrototype);
    if (prototype == nullptr) {
        engine::Log::Error("ProfileController: the award list has no AwardRow");
        return;
    }
    // The prototype stays in the list as a hidden template. Its clones are made from an inactive
    // element, so each one is switched on below.
    prototype->SetActive(false);
    for (const ButtonProgressDataSO& data : _buttonProgressDataSOs) {
        engine::UIElement* row = prototype->Clone(list);
        if (row == nullptr) {
            continue;
        }
        row->SetName("Award_" + EnumName(data.ButtonProgressEnum()));
        row->SetActive(true);
        // Rows are added in the order of the award list, because later code pairs row i with award
        // i by index alone.
        _buttonItemUIModels.emplace_back(*row);
    }
}

// A missing button is logged and leaves the others working. The reaction is a member function, so
// the subscription must not outlive the controller.
void ProfileController::BindButton(const engine::ElementRef& button,
                                   void (ProfileController::*reaction)()) {
    auto* control = button.Get<engine::Button>();
    if (control == nullptr) {
        engine::Log::Error("ProfileController: a profile button is missing");
        return;
    }
    _subs.Add(control->onClick, [this, reaction] { (this->*reaction)(); });
}

void ProfileController::OnCloseClicked() {
    ClosePanel();
}

void ProfileController::OnSettingsClicked() {
    SettingsPanelOpenAction.Invoke();
}

void ProfileController::OpenPanel() {
    BaseUIPanel::OpenPanel();
    // Currency updates refresh the texts only while the canvas is enabled, so changes made while
    // the panel was closed are caught up here.
    RefreshTexts();
}

// The award names are localised in PrepareData, so new totals alone would leave the rows in the
// old language. The rerun also rebuilds the progress from the balance.
void ProfileController::OnLanguageChanged() {
    RefreshTexts();
    PrepareData();
}

void ProfileController::RefreshTexts() {
    // The panel can be opened, or the language changed, before the data has loaded; the texts then
    // stay as they are.
    if (!_dataManager->IsDataLoaded()) {
        return;
    }
    SetText(_totalSubscribersText, Amount(_dataManager->SubscribersCurrency()));
    SetText(_totalViewsText, Amount(_dataManager->TotalViews()));
    SetText(_totalRecordVideosText, std::to_string(_dataManager->TotalRecordedVideos() - 1));
    const engine::Localization* localization = HasEngine() ? Engine().localization : nullptr;
    const TopicEnum topic = _dataManager->MostViewedTopic();
    // A channel without videos has no topic to name.
    SetText(_mostRecordTopicText,
            topic == TopicEnum::None ? LocalizeNamed(localization, kNoTopicKey, {})
                                     : LocalizeNamed(localization, kTopicNameKey, EnumName(topic)));
}

void ProfileController::OnChannelNameEdited(const std::string& name) {
    // A blank name is refused as on the set-up page: the old name stays and the field says so.
    if (AccountSettingsPanel::IsBlankName(name)) {
        if (auto* field = _channelInputField.Get<engine::InputField>()) {
            field->SetTextWithoutNotify(_dataManager->ChannelName());
            if (field->IsInteractable()) {
                field->Focus();
            }
        }
        RefuseName();
        return;
    }
    const std::string stored = AccountSettingsPanel::SanitizeChannelName(name);
    _dataManager->SetChannelName(stored);
    // The stored name can differ from the typed one, so the field is set to what was really kept.
    // It is written without notifying, so the correction does not come back as another edit.
    if (stored != name) {
        if (auto* field = _channelInputField.Get<engine::InputField>()) {
            field->SetTextWithoutNotify(stored);
        }
    }
}

void ProfileController::RefuseName() {
    engine::UIElement* field = _channelInputField.Get();
    auto* image = field != nullptr ? field->Get<engine::Image>() : nullptr;
    // A refusal during a running flash is ignored. Otherwise the resting colour would be read
    // halfway to red, and the field would be left with that tint.
    if (image == nullptr || !HasEngine() || Engine().tweens == nullptr || _nameFlash.IsActive()) {
        return;
    }
    engine::TweenManager& tweens = *Engine().tweens;
    const engine::ElementRef ref(field);
    const engine::Color rest = image->Color();
    const float seconds = AccountSettingsPanel::kDefaultAnimationDuration;
    auto color = [ref] {
        auto* i = ref.Get<engine::Image>();
        return i != nullptr ? i->Color() : engine::Color::White();
    };
    auto setColor = [ref](const engine::Color& c) {
        if (auto* i = ref.Get<engine::Image>()) {
            i->SetColor(c);
        }
    };
    // The field turns red over half the animation time and then jumps back to its resting colour,
    // with no fade back, while the punch below runs for the full time.
    _nameFlash = tweens.To(color, setColor, engine::Color::Red(), seconds / 2.0f)
                     .OnComplete([setColor, rest] { setColor(rest); });
    const float punch = AccountSettingsPanel::kRefusedPunch;
    _nameShake = tweens.Punch(
        [ref] {
            engine::UIElement* e = ref.Get();
            return e != nullptr ? e->Transform().LocalScale() : engine::Vector3::One();
        },
        [ref](const engine::Vector3& scale) {
            if (engine::UIElement* e = ref.Get()) {
                e->Transform().SetLocalScale(scale);
            }
        },
        engine::Vector3{punch, punch, punch}, seconds, AccountSettingsPanel::kRefusedPunchVibrato,
        1.0f);
}

void ProfileController::PrepareData() {
    if (!_dataManager->IsDataLoaded()) {
        return;
    }
    // Shows the existing picture or the placeholder straight away; when there is no file yet, a
    // shot is started and replaces the placeholder once taken.
    ApplyFaceSnapshot();
    if (!FaceSnapshotExists()) {
        StartWaitForShot();
    }
    if (auto* field = _channelInputField.Get<engine::InputField>()) {
        field->SetTextWithoutNotify(_dataManager->ChannelName());
    }
    const engine::Localization* localization = HasEngine() ? Engine().localization : nullptr;
    // The shorter list decides, so five awards with four rows prepare four rows and no index runs
    // past either list.
    const std::size_t lines = std::min(_buttonProgressDataSOs.size(), _buttonItemUIModels.size());
    for (std::size_t i = 0; i < lines; ++i) {
        const ButtonProgressDataSO& data = _buttonProgressDataSOs[i];
        _buttonItemUIModels[i].Prepare(
            data, LocalizeNamed(localization, kAwardNameKey, EnumName(data.ButtonProgressEnum())));
    }

    const double subscribers = _dataManager->SubscribersCurrency();
    const std::size_t count = _buttonProgressDataSOs.size();
    std::size_t reached = 0;
    // Stops at the first award not reached, so the list has to be sorted by rising cost. With
    // costs of 100, 1000 and 10000, a balance of 1500 gives 2.
    while (reached < count &&
           subscribers >=
               static_cast<double>(_buttonProgressDataSOs[reached].UnlockSubscribersCost())) {
        ++reached;
    }
    // An award once granted stays granted even when subscribers were spent since; otherwise it
    // would be granted (and its plaque unlocked) a second time.
    const int stored = EnumToInt(_dataManager->ButtonProgressEnum());
    // A negative stored value counts as 0 and one beyond the list is cut to its length. If the
    // balance now reaches 1 award but 2 were granted, the result is 2.
    reached = std::max(reached, std::min(count, static_cast<std::size_t>(std::max(stored, 0))));
    // These rows are only marked as reached. Saving and pop-ups belong to OnCurrencyUpdated, so
    // loading a profile does not announce its awards again.
    for (std::size_t i = 0; i < reached; ++i) {
        MarkReached(i);
        SetLineProgress(i, 1.0f);
    }
    // The number of awards reached is also the index of the next one. It equals the list's size
    // once all are granted.
    _currentButtonIndex = static_cast<std::int32_t>(reached);
    // A channel with no subscribers and no awards raises no progress update; its rows stay as
    // Prepare left them.
    if (reached == 0 && subscribers <= 0.0) {
        return;
    }
    ReportProgress(subscribers);
}

void ProfileController::OnCurrencyUpdated(CurrencyEnum currency) {
    // The totals follow the game while the profile is open.
    if (IsCanvasEnable()) {
        RefreshTexts();
    }
    // Before PrepareData there is no award state to update; PrepareData builds it from the
    // balance.
    if (currency != CurrencyEnum::Subcrisbers || _currentButtonIndex < 0) {
        return;
    }
    const double subscribers = _dataManager->SubscribersCurrency();
    const auto count = static_cast<std::int32_t>(_buttonProgressDataSOs.size());
    // One jump can pass several awards: with costs of 100, 1000 and 10000, a rise from 50 to 1200
    // grants the first two, then reports progress toward the third and returns.
    while (_currentButtonIndex < count) {
        const auto award = static_cast<std::size_t>(_currentButtonIndex);
        if (subscribers <
            static_cast<double>(_buttonProgressDataSOs[award].UnlockSubscribersCost())) {
            ReportProgress(subscribers);
            return;
        }
        MarkReached(award);
        SetLineProgress(award, 1.0f);
        if (award > 0) {
            ButtonProgressUpdateAction.Invoke(1.0f);
        }
        // The index moves on before it is saved, so the stored value is the number of awards
        // granted: 1 after the first. PrepareData reads it back in that sense.
        ++_currentButtonIndex;
        _dataManager->SaveButtonProgress(_currentButtonIndex);
        LogYoutubeButtonClaimed(_currentButtonIndex);
        // Takes the position in the list from before the step, not the new count.
        QueueAwardPopUp(award);
    }
}

void ProfileController::ReportProgress(double subscribers) {
    const std::size_t count = _buttonProgressDataSOs.size();
    if (count == 0 || _currentButtonIndex < 0) {
        return;
    }
    const auto k = static_cast<std::size_t>(_currentButtonIndex);
    // With all awards granted there is no next row to fill, so only the full value is reported.
    if (k >= count) {
        ButtonProgressUpdateAction.Invoke(1.0f);
        return;
    }
    const auto cost = [this](std::size_t i) {
        return static_cast<double>(_buttonProgressDataSOs[i].UnlockSubscribersCost());
    };
    // Each row's bar fills toward its own award, from the award before it.
    float p = 0.0f;
    // The first award has none before it, so its bar starts from zero: 25 subscribers toward a
    // cost of 100 give 0.25.
    if (k == 0) {
        p = std::clamp(static_cast<float>(subscribers / cost(0)), 0.0f, 1.0f);
    } else {
        const float span = static_cast<float>(cost(k) - cost(k - 1));
        // With costs of 100 and 1000, 550 subscribers give (550 - 100) / 900 = 0.5. When
        // subscribers were spent and the balance is below the previous award, the clamp keeps the
        // bar at 0 instead of a negative value.
        p = std::clamp(static_cast<float>(subscribers - cost(k - 1)) / span, 0.0f, 1.0f);
    }
    SetLineProgress(k, p);
    ButtonProgressUpdateAction.Invoke(p);
}

// There may be fewer rows than awards. An award without a row is still granted; it just has
// nothing to mark.
void ProfileController::MarkReached(std::size_t index) {
    if (index < _buttonItemUIModels.size()) {
        _buttonItemUIModels[index].SetOpen(_openStateSprite);
    }
}

void ProfileController::SetLineProgress(std::size_t index, float value) {
    if (index < _buttonItemUIModels.size()) {
        _buttonItemUIModels[index].SetProgress(value);
    }
}

void ProfileController::QueueAwardPopUp(std::size_t award) {
    _pendingAwards.push_back(award);
    // One routine empties the whole list. An award added while it runs is picked up by its loop,
    // so a second routine would only compete for the same pop-up.
    if (!_awardPopUpRoutine.IsRunning()) {
        _awardPopUpRoutine = StartRoutine(ShowAwardPopUps());
    }
}

// One award pop-up at a time, in the order the awards were reached: the pop-up is a single
// object, so the next one opens only after the player has closed the last.
engine::Routine ProfileController::ShowAwardPopUps() {
    while (!_pendingAwards.empty()) {
        PopUpUniversal* popUps = PopUps();
        if (popUps == nullptr || !popUps->HasPopUp(PopUpEnum::YouTubeButton)) {
            engine::Log::Error("ProfileController: no YouTubeButton pop-up to show an award");
            // The awards were saved before they were queued, so only their announcements are
            // dropped. Clearing the list also keeps them from turning up with a later award.
            _pendingAwards.clear();
            co_return;
        }
        ShowAwardPopUp(_pendingAwards.front());
        PopUpBucket* popUp = &popUps->GetPopUp(PopUpEnum::YouTubeButton);
        // It may wait behind other queued pop-ups before it shows.
        co_await engine::WaitUntil(
            [popUps, popUp] { return popUp->IsOpen() || !IsQueued(*popUps, popUp->Key()); });
        // If the pop-up left the queue without opening, the wait above has ended and this one
        // passes at once, so the routine goes on to the next award instead of hanging.
        co_await engine::WaitUntil([popUp] { return !popUp->IsOpen(); });
        _pendingAwards.pop_front();
    }
}

void ProfileController::ShowAwardPopUp(std::size_t award) {
    const ButtonProgressDataSO& data = _buttonProgressDataSOs[award];
    const engine::Localization* localization = HasEngine() ? Engine().localization : nullptr;
    // The caller has already checked that this pop-up exists. Accepting only raises
    // ButtonUnlockAction; the award itself was saved earlier, so it does not depend on how the
    // player closes the pop-up.
    PopUps()
        ->GetPopUp(PopUpEnum::YouTubeButton)
        .Open()
        .SetCallback(ButtonEnum::Accept, [this] { ButtonUnlockAction.Invoke(); })
        .SetImage(data.ButtonSprite())
        .SetText(PopUpTextEnum::Label,
                 LocalizeNamed(localization, kAwardNameKey, EnumName(data.ButtonProgressEnum())))
        .SetText(PopUpTextEnum::MainInfo,
                 engine::Format::Composite(
                     kAwardPopUpText, Amount(static_cast<double>(data.UnlockSubscribersCost()))));
    if (AudioManager* audio = Audio()) {
        audio->PlaySound(SoundEnum::YoutubeButton);
    }
}

void ProfileController::TakeSnapshot() {
    // An existing picture is reused here; only a missing one is taken.
    if (!FaceSnapshotExists()) {
        TakeFaceSnapshot();
    }
    ApplyFaceSnapshot();
}

// Takes a new shot even when a picture already exists, unlike TakeSnapshot.
void ProfileController::CloseWardrobe() {
    StartWaitForShot();
}

void ProfileController::StartWaitForShot() {
    // A shot still pending is dropped first, so several requests in one frame end in a single
    // picture.
    StopRoutine(_shotRoutine);
    _shotRoutine = StartRoutine(WaitForShot());
}

engine::Routine ProfileController::WaitForShot() {
    // Waiting for the end of the frame puts the shot after the frame's other work, so changes made
    // earlier in it can appear in the picture.
    co_await engine::WaitForEndOfFrame{};
    TakeFaceSnapshot();
    ApplyFaceSnapshot();
}

// Without a snapshot service the answer is no, and the faces fall back to the placeholder.
bool ProfileController::FaceSnapshotExists() const {
    return _snapshotService != nullptr &&
           _snapshotService->IsShapshotFileExist(SnapshotEnum::Square);
}

void ProfileController::TakeFaceSnapshot() {
    if (_snapshotService != nullptr) {
        _snapshotService->TakeSnapshot(SnapshotEnum::Square);
    }
}

void ProfileController::ApplyFaceSnapshot() {
    std::string picture =
        _snapshotService != nullptr ? _snapshotService->PictureSprite(SnapshotEnum::Square) : "";
    for (const engine::ElementRef* face : {&_profileFaceShotImage, &_currencyFaceShotImage}) {
        if (auto* image = face->Get<engine::Image>()) {
            // The placeholder keeps the element's own colour and corners. A real picture gets a
            // white tint, which leaves its colours unchanged.
            if (picture.empty()) {
                image->SetSprite(std::string(kPlaceholderFaceSprite));
                continue;
            }
            // The host's own face, round like the frame it sits in.
            image->SetSprite(picture);
            image->SetColor(engine::Color::White());
            image->SetCornerRadius(1000.0f);
        }
    }
}

void ProfileController::SmallImage() {
    MoveSmallFace(kSmallFaceHeight, kSmallFaceScale);
}

void ProfileController::BigImage() {
    // Height 0 and scale 1 are the resting state that undoes SmallImage.
    MoveSmallFace(0.0f, 1.0f);
}

void ProfileController::MoveSmallFace(float height, float scale) {
    if (!_smallFaceImageTransform || !HasEngine() || Engine().tweens == nullptr) {
        return;
    }
    // Both old tweens are stopped first, or two would write to the same element in opposite
    // directions. The getters read the current values, so a reversal halfway carries on from where
    // the face is.
    _faceMove.Kill();
    _faceScale.Kill();
    const engine::ElementRef face = _smallFaceImageTransform;
    engine::TweenManager& tweens = *Engine().tweens;
    _faceMove = tweens.To(
        [face] {
            engine::UIElement* e = face.Get();
            return e != nullptr ? e->Transform().AnchoredPosition().y : 0.0f;
        },
        [face](float y) {
            if (engine::UIElement* e = face.Get()) {
                // Only the height is animated; x is read back at each step, so a horizontal
                // position set elsewhere is kept.
                e->Transform().SetAnchoredPosition({e->Transform().AnchoredPosition().x, y});
            }
        },
        height, kFaceTweenSeconds);
    _faceScale = tweens.To(
        [face] {
            engine::UIElement* e = face.Get();
            return e != nullptr ? e->Transform().LocalScale() : engine::Vector3::One();
        },
        [face](const engine::Vector3& s) {
            if (engine::UIElement* e = face.Get()) {
                e->Transform().SetLocalScale(s);
            }
        },
        engine::Vector3{scale, scale, 1.0f}, kFaceTweenSeconds);
}

PopUpUniversal* ProfileController::PopUps() const {
    return _popUpUniversal;
}

AudioManager* ProfileController::Audio() const {
    return _audioManager;
}

}  // namespace vc
