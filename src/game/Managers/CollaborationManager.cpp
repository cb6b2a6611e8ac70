/*
 * Runs the guest offer from button to payout. A looping routine shows the button with a random
 * guest, the offer computes its reward from the idle income, and an accepted advert stores the
 * collaboration and sends the player to the football room. Recording events then start and end the
 * scene there, and the end of a recording restarts the routine. The accepted state lives in
 * DataManager and the reward in preferences, so both can be picked up after a restart. Bind must
 * come before Awake, which subscribes to the bound objects.
 */
#include "game/Managers/CollaborationManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TextFile.h"
#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/storage/InvariantNumber.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Enums/EnumInfo.h"
#include "game/Enums/SoundEnum.h"
#include "game/GoalkeeperTest/CollabRoomController.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/UI/Panels/MainUIController.h"
#include "game/UI/Panels/VideoEndPanel.h"
#include "game/Utils/ShortScale.h"

namespace vc {
namespace {

constexpr std::string_view kButtonPath = "MainScreen/RightButtons/Collaboration";
// The guest's enum name fills the placeholder, and the result is looked up as a localization key.
constexpr std::string_view kNameKey = "Collab.Guest.{0}";

void PlaySound(SoundEnum sound) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(sound);
    }
}

std::string Short(double value) {
    return ShortScale::ParseDouble(value, ShortScale::DefaultPrecision,
                                   ShortScale::DefaultStartShortScale);
}

}  // namespace

CollaborationManager::CollaborationManager() = default;
CollaborationManager::~CollaborationManager() = default;

void CollaborationManager::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _idleManager = &refs.idle;
    _videoProgressManager = &refs.recording;
    _gameManager = &refs.game;
    _adsManager = &refs.ads;
    _videoEndPanel = &refs.videoEnd;
    _mainUIController = &refs.mainScreen;
    _footballRoom = &refs.footballRoom;
    _offerBlockers = refs.offerBlockers;
}

// Content is loaded before the layout and the subscriptions, so the guest list is ready by the
// time an event can start the button routine. Without a UI the element references stay empty, and
// the show and text methods then do nothing.
void CollaborationManager::Awake() {
    LoadContent();
    if (Engine().ui != nullptr) {
        engine::UILayoutLoader loader;
        loader.SetLocalization(Engine().localization);
        if (engine::UIElement* root = loader.LoadFile(_layoutFile, Engine().ui->Root()).Root()) {
            BindLayout(*root);
        }
        _openCollaborationPopupButton = Engine().ui->Root().Find(kButtonPath);
        if (engine::UIElement* button = _openCollaborationPopupButton.Get()) {
            _collaborationButtonImage = button->Find("Icon");
        }
    }
    ShowButton(false);
    ShowOffer(false);
    _subs.Add(_gameManager->StartRecordAction, [this] { OnRecordStarted(); });
    _subs.Add(_gameManager->FinishRecordAction, [this] { OnRecordFinished(); });
    _subs.Add(_mainUIController->TapDoneAction, [this](int) {
        // Taps matter only while the penalty scene runs; the flag is set in OnRecordStarted and
        // cleared in OnRecordFinished.
        if (_collabPlaying) {
            _footballRoom->BoostCollab();
        }
    });
    // Before any recording resumes, so that a collaboration video pays what was offered.
    _subs.Add(_dataManager->DataLoadAction, [this] {
        if (_dataManager->IsCollaboration()) {
            // After a restart _isRoomCollaboration is still false, so this call reads the stored
            // reward back instead of writing the zeros the fields start with.
            StoreReward(true);
        }
    });
}

void CollaborationManager::OnDestroy() {
    _subs.Clear();
}

void CollaborationManager::LoadContent() {
    const std::string path =
        _contentFile.empty() ? std::string(VC_CONTENT_DIR) + "/collaborations.json" : _contentFile;
    auto text = engine::ReadTextFile(path, "Collaborations content");
    const nlohmann::json doc =
        text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // Parsing runs without exceptions: broken JSON gives a discarded value, which is not an object
    // and ends here just like a missing file. The guest list then stays as it was, and with an
    // empty list no button routine starts.
    if (!doc.is_object() || !doc.contains("guests") || !doc["guests"].is_array()) {
        engine::Log::Error("Collaborations content " + path + ": guests: expected a list");
    } else {
        for (const auto& guest : doc["guests"]) {
            auto blogger = guest.is_object()
                               ? EnumParse<BloggersEnum>(guest.value("blogger", std::string()))
                               : std::nullopt;
            // An entry that is not an object and one with an unknown name are both skipped, and
            // the other guests still load.
            if (!blogger) {
                engine::Log::Error("Collaborations content " + path + ": unknown blogger");
                continue;
            }
            _collaborationDatas.push_back({*blogger, guest.value("icon", "Topic_Collaboration"),
                                           guest.value("popupIcon", "Topic_Collaboration")});
        }
        // The current value is the fallback, so a key left out of the content keeps the delay set
        // on the component.
        _collaborationButtonActiveDelay =
            doc.value("buttonActiveSeconds", _collaborationButtonActiveDelay);
        _collaborationButtonReloadDelay =
            doc.value("buttonReloadSeconds", _collaborationButtonReloadDelay);
    }
}

void CollaborationManager::BindLayout(engine::UIElement& root) {
    _collaborationPopupCanvas = &root;
    _startCollaborationButton = root.Find("Card/Buttons/Start");
    _declineCollaborationButton = root.Find("Card/Buttons/Decline");
    _collaborationPopupImage = root.Find("Card/Guest/Picture");
    _rewardText = root.Find("Card/Reward/Text");
    _guestNameText = root.Find("Card/Name");
    if (auto* start = _startCollaborationButton.Get<engine::Button>()) {
        _subs.Add(start->onClick, [this] { OnAccept(); });
    }
    if (auto* decline = _declineCollaborationButton.Get<engine::Button>()) {
        _subs.Add(decline->onClick, [this] { OnDecline(); });
    }
}

// True while a video records or while one of the bound conditions holds. It is asked again at each
// step (button, offer, advert answer), because the state can change between them.
bool CollaborationManager::IsOfferBlocked() const {
    if (_videoProgressManager->IsVideoRecording()) {
        return true;
    }
    for (const auto& blocked : _offerBlockers) {
        // An empty std::function is skipped, since calling one throws.
        if (blocked && blocked()) {
            return true;
        }
    }
    return false;
}

// Decides how a session goes on. An accepted collaboration that was not yet filmed is filmed now
// or dropped; a recording under way is left alone, and its end starts the routine through
// OnRecordFinished; in the remaining case the button routine starts here.
void CollaborationManager::PrepareCollaborationManager() {
    if (_dataManager->IsCollaboration() && !_videoProgressManager->IsVideoRecording()) {
        // Closed between the advert and the first second of the video: film it now.
        if (_dataManager->CurrentRoom() == RoomEnum::FootballRoom &&
            _dataManager->VideoTopic() == TopicEnum::Room_Collab) {
            engine::Log::Info("Collaboration: the accepted collaboration is filmed now");
            _videoProgressManager->StartRecording();
            // No routine is started on this path: the recording just begun would only have to stop
            // it again.
            return;
        }
        engine::Log::Error(
            "Collaboration: a collaboration under way outside the football room; "
            "it is dropped");
        // State and stored reward go together, otherwise the next start would find a collaboration
        // again.
        _dataManager->SetCollaborationState(false);
        StoreReward(false);
    }
    if (!_videoProgressManager->IsVideoRecording()) {
        RestartButtonRoutine();
    }
}

void CollaborationManager::RestartButtonRoutine() {
    // Stopping first keeps a single loop alive however often this is called.
    StopButtonRoutine();
    // The routine indexes the guest list without a check of its own, so it must not run on an
    // empty one.
    if (_collaborationDatas.empty()) {
        return;
    }
    _collaborationButtonCor = StartRoutine(ButtonRoutine());
}

void CollaborationManager::StopButtonRoutine() {
    StopRoutine(_collaborationButtonCor);
}

// Loops until StopButtonRoutine ends it. A blocked round shows nothing but still waits both
// delays, so with 15 s active and 30 s reload the next try comes 45 s later.
engine::Routine CollaborationManager::ButtonRoutine() {
    for (;;) {
        if (!IsOfferBlocked()) {
            // The pick is kept in a member because the offer and OfferedBlogger use the same index
            // later.
            _randomBlogger =
                Engine().random != nullptr
                    ? Engine().random->Range(0, static_cast<int>(_collaborationDatas.size()))
                    : 0;
            if (auto* icon = _collaborationButtonImage.Get<engine::Image>()) {
                icon->SetSprite(
                    _collaborationDatas[static_cast<std::size_t>(_randomBlogger)]._bloggerIcon);
            }
            ShowButton(true);
        }
        co_await engine::WaitForSeconds(_collaborationButtonActiveDelay);
        ShowButton(false);
        co_await engine::WaitForSeconds(_collaborationButtonReloadDelay);
    }
}

void CollaborationManager::ShowButton(bool show) {
    if (engine::UIElement* button = _openCollaborationPopupButton.Get()) {
        button->SetActive(show);
    }
}

void CollaborationManager::ShowOffer(bool show) {
    // The offer is switched through its canvas, and IsOfferOpen reads the same flag back, so no
    // separate open state has to be kept in step.
    if (auto* canvas = _collaborationPopupCanvas.Get<engine::Canvas>()) {
        canvas->SetEnabled(show);
    }
}

bool CollaborationManager::IsButtonShown() const {
    engine::UIElement* button = _openCollaborationPopupButton.Get();
    return button != nullptr && button->ActiveSelf();
}

bool CollaborationManager::IsOfferOpen() const {
    auto* canvas = _collaborationPopupCanvas.Get<engine::Canvas>();
    return canvas != nullptr && canvas->Enabled();
}

// An empty guest list gives Vexo, the same fallback DataManager uses when no guest is stored.
BloggersEnum CollaborationManager::OfferedBlogger() const {
    return _collaborationDatas.empty()
               ? BloggersEnum::Vexo
               : _collaborationDatas[static_cast<std::size_t>(_randomBlogger)]._bloggerEnum;
}

const std::string& CollaborationManager::RewardText() const {
    // Static, so that the returned reference stays valid when there is no text element.
    static const std::string kNone;
    auto* text = _rewardText.Get<engine::Text>();
    return text != nullptr ? text->GetText() : kNone;
}

// Computes the reward once and keeps it in the two public fields, which StoreReward later saves
// and hands to the end panel. When the offer is blocked or there are no guests it returns zeros,
// hides the button and leaves the fields untouched.
std::pair<double, double> CollaborationManager::StartCollaboration() {
    if (IsOfferBlocked() || _collaborationDatas.empty()) {
        engine::Log::Warning("Collaboration: offer postponed, the channel is busy");
        ShowButton(false);
        return {0.0, 0.0};
    }
    const double accrual = _idleManager->TotalAccural();
    // An accrual of 100 gives 100 * 20 + 400 = 2400 soft and (2000 + 40) / 10 = 204 subscribers;
    // an accrual of 0 still gives 400 and 4.
    CollaborationSoftReward = accrual * 20.0 + 400.0;
    CollaborationSubscribersReward = (accrual * 20.0 + 40.0) / 10.0;
    const CollaborationData& guest = _collaborationDatas[static_cast<std::size_t>(_randomBlogger)];
    if (auto* text = _rewardText.Get<engine::Text>()) {
        text->SetText(engine::Format::Composite(_rewardFormat, Short(CollaborationSoftReward),
                                                Short(CollaborationSubscribersReward)));
    }
    if (auto* picture = _collaborationPopupImage.Get<engine::Image>()) {
        picture->SetSprite(guest._bloggerPopupIcon);
    }
    if (auto* name = _guestNameText.Get<engine::Text>(); name && Engine().localization) {
        name->SetText(Engine().localization->Localize(
            engine::Format::Composite(kNameKey, EnumName(guest._bloggerEnum))));
    }
    ShowOffer(true);
    return {CollaborationSoftReward, CollaborationSubscribersReward};
}

// Only hides things: the button routine keeps running, so another guest can show up after the
// usual wait.
void CollaborationManager::OnDecline() {
    PlaySound(SoundEnum::ButtonClick);
    ShowOffer(false);
    ShowButton(false);
}

void CollaborationManager::OnAccept() {
    PlaySound(SoundEnum::ButtonClick);
    // Must be set before the advert answers: it tells StoreReward to save the reward just offered
    // rather than read an older one back.
    _isRoomCollaboration = true;
    _adsManager->ShowRewardVideo([this](bool success) { OnAdvertAnswered(success); }, kPlacement);
}

// Closes the offer and ends the routine whatever the answer. After a refusal nothing is stored;
// the routine comes back with the next call of RestartButtonRoutine, for example when a recording
// ends.
void CollaborationManager::OnAdvertAnswered(bool success) {
    ShowOffer(false);
    StopButtonRoutine();
    if (!success) {
        return;
    }
    // Asked again because a recording or a blocker may have begun while the advert was showing.
    if (IsOfferBlocked()) {
        engine::Log::Warning("Collaboration: accepted while the channel is busy; postponed");
        return;
    }
    // Guest, state, topic, previous room and reward are all stored before the room change is
    // announced. A restart after that point finds what PrepareCollaborationManager checks, and the
    // previous room is taken while CurrentRoom still names the room the player is leaving.
    _dataManager->SaveCollabBlogger(OfferedBlogger());
    _dataManager->SetCollaborationState(true);
    _dataManager->SaveVideoTopic(TopicEnum::Room_Collab);
    _dataManager->SetPreviousRoom(_dataManager->CurrentRoom());
    StoreReward(true);
    SelectCollabRoomTopic.Invoke(RoomEnum::FootballRoom, TopicEnum::Room_Collab);
}

// Only the accepted collaboration's video pays the offer: a refused or failed one leaves the
// next video's reward alone.
void CollaborationManager::StoreReward(bool underWay) {
    engine::PreferenceStore* prefs = Engine().prefs;
    // Deletes only the stored copy; the fields and the end panel keep their values.
    if (!underWay) {
        if (prefs != nullptr) {
            prefs->DeleteKey(kSoftRewardKey);
            prefs->DeleteKey(kSubscribersRewardKey);
        }
        return;
    }
    // Two directions: if the offer was accepted in this run the fields are written out, otherwise
    // they are filled from the store. Text that does not parse counts as 0.
    if (prefs != nullptr && !_isRoomCollaboration) {
        // A restart: the reward the offer showed before.
        CollaborationSoftReward =
            engine::InvariantNumber::Parse(prefs->GetString(kSoftRewardKey)).value_or(0.0);
        CollaborationSubscribersReward =
            engine::InvariantNumber::Parse(prefs->GetString(kSubscribersRewardKey)).value_or(0.0);
    } else if (prefs != nullptr) {
        // Both amounts go in one call, so that the pair is stored together.
        prefs->SetStrings(
            {{kSoftRewardKey, engine::InvariantNumber::ToText(CollaborationSoftReward)},
             {kSubscribersRewardKey,
              engine::InvariantNumber::ToText(CollaborationSubscribersReward)}});
    }
    _videoEndPanel->SetCollaborationReward(CollaborationSoftReward, CollaborationSubscribersReward);
}

// A recording of any kind ends the offer round; the penalty scene starts only if it is filmed in
// the football room with a collaboration under way.
void CollaborationManager::OnRecordStarted() {
    StopButtonRoutine();
    ShowButton(false);
    ShowOffer(false);
    if (_dataManager->CurrentRoom() == RoomEnum::FootballRoom && _dataManager->IsCollaboration()) {
        // The character starts the scene when it reaches its spot; until the character joins
        // the scene, it starts with the recording.
        _footballRoom->PrepareCollab(_dataManager->CollabBlogger());
        _footballRoom->StartCollab(nullptr);
        _collabPlaying = true;
    }
}

void CollaborationManager::OnRecordFinished() {
    // The next offer has to be accepted anew before its reward is saved.
    _isRoomCollaboration = false;
    if (_dataManager->CurrentRoom() == RoomEnum::FootballRoom) {
        // The scene is closed only if it was started, since a football room recording can also run
        // without a guest.
        if (_collabPlaying) {
            _footballRoom->FinishCollab();
            _collabPlaying = false;
        }
        // Announced before the state is cleared, so listeners still find the collaboration under
        // way.
        CollabRoomTopicFinished.Invoke();
        _dataManager->SetCollaborationState(false);
        StoreReward(false);
    }
    // Runs after recordings in other rooms too, because OnRecordStarted stopped the routine for
    // them as well.
    RestartButtonRoutine();
}

}  // namespace vc
