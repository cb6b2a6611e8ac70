/*
 * Drives the settings panel: toggles, language switch, privacy link, and moving a save through the
 * clipboard. Awake binds the elements and routes clicks to the handlers, which call the managers
 * and then show the state those report back. Settings and language events refresh the same
 * elements when a change comes from elsewhere. Pasting takes two steps that share _pendingSave:
 * PasteSave validates the text and keeps it, then ConfirmPaste hands it to a restart request or
 * CancelPaste drops it. Bind must run before Awake, because Awake subscribes to the settings
 * manager only if it is already set.
 */
#include "game/UI/Panels/SettingsPanel.h"

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/services/ApplicationService.h"
#include "engine/services/ClipboardService.h"
#include "engine/services/LinkSettings.h"
#include "engine/storage/SaveTransfer.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/PushNotificationManager.h"
#include "game/Managers/SettingsManager.h"

namespace vc {
namespace {

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(SoundEnum::ButtonClick);
    }
}

// An unset reference is skipped, so a scene or layout may leave out optional elements such as the
// confirmation box.
void SetActive(const engine::ElementRef& ref, bool active) {
    if (engine::UIElement* e = ref.Get()) {
        e->SetActive(active);
    }
}

// Localisation keys of the reasons a pasted save is refused.
std::string_view ProblemKey(engine::SaveTransfer::Problem problem) {
    using P = engine::SaveTransfer::Problem;
    // There is no default case, which lets compilers that check enum switches warn when a new
    // problem is added. The last three values leave the switch and share the general message below
    // it.
    switch (problem) {
        case P::Truncated:
            return "Settings.Paste.Truncated";
        case P::Newer:
            return "Settings.Paste.Newer";
        case P::Incomplete:
        case P::BadDocument:
            return "Settings.Paste.Damaged";
        case P::None:
        case P::NotJson:
        case P::NotASave:
            break;
    }
    return "Settings.Paste.NotASave";
}

}  // namespace

void SettingsPanel::Bind(const Refs& refs) {
    _settingsManager = &refs.settings;
    _dataManager = &refs.data;
    _pushNotifications = &refs.notifications;
}

void SettingsPanel::Awake() {
    // The close button stands for the whole set: if the scene provided it, no layout is built and
    // the other references stay as the scene left them.
    if (!_closeSettingsButton && !_layoutFile.empty()) {
        if (engine::UIElement* root = BuildLayout(_layoutFile)) {
            BindLayout(*root);
        }
    }
    OnClick(_closeSettingsButton, &SettingsPanel::OnCloseClicked);
    OnClick(_changeLanguageButton, &SettingsPanel::OnChangeLanguageClicked);
    OnClick(_copySaveButton, &SettingsPanel::CopySave);
    OnClick(_pasteSaveButton, &SettingsPanel::PasteSave);
    OnClick(_privacyButton, &SettingsPanel::OnPrivacyClicked);
    OnClick(_confirmReplace, &SettingsPanel::ConfirmPaste);
    OnClick(_confirmCancel, &SettingsPanel::CancelPaste);
    for (SettingsToggleItem* toggle :
         {&_soundToggle, &_musicToggle, &_vibrationToggle, &_notificationsToggle}) {
        _subs.Add(toggle->ToggleChangedAction,
                  [this](SettingsToggleEnum kind) { OnToggleChanged(kind); });
    }
    if (_settingsManager != nullptr) {
        _subs.Add(_settingsManager->SettingsUpdatedAction, [this] { OnSettingsUpdated(); });
    }
    if (Engine().localization != nullptr) {
        _subs.Add(Engine().localization->LanguageChanged, [this] { OnLanguageChanged(); });
    }
    const engine::LinkSettings* links = Engine().links;
    // Without an address for the privacy page the button is hidden, so the player is not offered a
    // link that leads nowhere.
    SetActive(_privacyButton, links != nullptr && links->Has(kPrivacyLink));
    if (auto* version = _versionText.Get<engine::Text>()) {
        version->SetText(std::string("Viewcount ") + VC_VERSION);
    }
    // The subscription above reports later changes only, so the flag and label are filled once by
    // hand.
    OnLanguageChanged();
}

void SettingsPanel::BindLayout(engine::UIElement& root) {
    BindPart(root, _closeSettingsButton, "Card/Close");
    BindPart(root, _changeLanguageButton, "Card/Language/Change");
    BindPart(root, _changeLanguageText, "Card/Language/Change/Label");
    BindPart(root, _flagImage, "Card/Language/IconBack/Flag");
    BindPart(root, _copySaveButton, "Card/CopySave");
    BindPart(root, _pasteSaveButton, "Card/PasteSave");
    BindPart(root, _saveStatusText, "Card/SaveStatus");
    BindPart(root, _privacyButton, "Card/Privacy");
    BindPart(root, _versionText, "Card/Version");
    BindPart(root, _confirm, "Card/Confirm");
    BindPart(root, _confirmReplace, "Card/Confirm/Replace");
    BindPart(root, _confirmCancel, "Card/Confirm/Cancel");
    BindToggle(root, _soundToggle, "Card/Sound", SettingsToggleEnum::Sound);
    BindToggle(root, _musicToggle, "Card/Music", SettingsToggleEnum::Music);
    BindToggle(root, _vibrationToggle, "Card/Vibration", SettingsToggleEnum::Vibration);
    BindToggle(root, _notificationsToggle, "Card/Notifications", SettingsToggleEnum::Notifications);
}

void SettingsPanel::BindToggle(engine::UIElement& root, SettingsToggleItem& toggle,
                               const char* path, SettingsToggleEnum kind) {
    // The kind is set before the row is looked up, so the toggle is identified correctly even when
    // the layout lacks its row and only an error is logged.
    toggle._settingsToggleEnum = kind;
    if (engine::UIElement* row = root.Find(path)) {
        toggle.Bind(*row, Engine().tweens);
    } else {
        engine::Log::Error("Layout " + root.Name() + ": no element " + path);
    }
}

// Subscribes a member function to a button. A reference without a Button component is passed over
// silently, and the subscription lives in _subs, so OnDestroy ends it.
void SettingsPanel::OnClick(const engine::ElementRef& button, void (SettingsPanel::*reaction)()) {
    if (auto* b = button.Get<engine::Button>()) {
        _subs.Add(b->onClick, [this, reaction] { (this->*reaction)(); });
    }
}

void SettingsPanel::OnDestroy() {
    // The handlers capture this, so they must be dropped before the panel goes away.
    _subs.Clear();
    BaseUIPanel::OnDestroy();
}

void SettingsPanel::OpenPanel() {
    // Clears a paste left unanswered when the panel was last closed; otherwise the old
    // confirmation would still be waiting on reopening.
    CancelPaste();
    ShowStatusKey("Settings.SaveHint");
    // Notifications belong to a separate manager and are not covered by OnSettingsUpdated, so
    // their state is read again at each opening.
    if (_pushNotifications != nullptr) {
        _notificationsToggle.SetState(_pushNotifications->IsPushNotificationsEnable());
    }
    BaseUIPanel::OpenPanel();
}

// Each settings call returns the resulting state, and that value is what the toggle shows, so the
// display follows the manager instead of keeping a count of clicks.
void SettingsPanel::OnToggleChanged(SettingsToggleEnum kind) {
    if (_settingsManager == nullptr) {
        return;
    }
    switch (kind) {
        case SettingsToggleEnum::Sound:
            _soundToggle.SetState(_settingsManager->SoundSetEnable());
            break;
        case SettingsToggleEnum::Music:
            _musicToggle.SetState(_settingsManager->MusicSetEnable());
            break;
        case SettingsToggleEnum::Vibration:
            _vibrationToggle.SetState(_settingsManager->VibrationSetEnable());
            break;
        case SettingsToggleEnum::Notifications:
            if (_pushNotifications != nullptr) {
                _pushNotifications->SetPushNotificationsEnable(
                    !_pushNotifications->IsPushNotificationsEnable());
                // Read back rather than assumed: if notifications were off and the request to turn
                // them on has no effect, the toggle still shows off.
                _notificationsToggle.SetState(_pushNotifications->IsPushNotificationsEnable());
            }
            break;
        case SettingsToggleEnum::Graphics:
            break;
    }
}

// Needs no null check, because Awake subscribes this handler only when the settings manager
// exists.
void SettingsPanel::OnSettingsUpdated() {
    _soundToggle.SetState(_settingsManager->IsSoundOn());
    _musicToggle.SetState(_settingsManager->IsMusicOn());
    _vibrationToggle.SetState(_settingsManager->IsVibrationOn());
}

void SettingsPanel::OnLanguageChanged() {
    // English stands in when no settings manager is bound.
    const engine::Language language = _settingsManager != nullptr
                                          ? _settingsManager->CurrentLanguage()
                                          : engine::Language::English;
    // The flag element holds one drawn flag per language, named after it.
    const std::string& flag = language == engine::Language::English ? _engFlag : _rusFlag;
    if (engine::UIElement* flags = _flagImage.Get()) {
        // Exactly the children whose name equals the chosen flag are shown. If no name matches,
        // all of them are hidden, so a renamed flag element must be matched in _engFlag or
        // _rusFlag.
        for (std::size_t i = 0; i < flags->ChildCount(); ++i) {
            engine::UIElement* child = flags->Child(i);
            child->SetActive(child->Name() == flag);
        }
    }
    if (auto* text = _changeLanguageText.Get<engine::Text>()) {
        const std::string key =
            engine::Format::Composite(engine::Culture::Invariant(), kLanguageKey,
                                      std::string(engine::LanguageName(language)));
        const engine::Localization* localization = Engine().localization;
        // Without localization the raw key is displayed, which keeps the label from being blank.
        text->SetText(localization != nullptr ? localization->Localize(key) : key);
    }
}

void SettingsPanel::OnChangeLanguageClicked() {
    PlayClick();
    if (_settingsManager == nullptr) {
        return;
    }
    // Switches between two languages: Russian becomes English, and any other current language
    // becomes Russian. The label and flag are not touched here; they follow through
    // OnLanguageChanged.
    _settingsManager->ChangeLanguage(_settingsManager->CurrentLanguage() ==
                                             engine::Language::Russian
                                         ? engine::Language::English
                                         : engine::Language::Russian);
}

void SettingsPanel::OnCloseClicked() {
    PlayClick();
    ClosePanel();
}

void SettingsPanel::OnPrivacyClicked() {
    PlayClick();
    const engine::LinkSettings* links = Engine().links;
    if (links != nullptr && Engine().application != nullptr) {
        Engine().application->OpenURL(links->Get(kPrivacyLink));
    }
}

void SettingsPanel::CopySave() {
    PlayClick();
    engine::SaveTransfer* saves = Engine().saves;
    engine::ClipboardService* clipboard = Engine().clipboard;
    // The clock is required as well, because the export is given the current time.
    if (saves == nullptr || clipboard == nullptr || Engine().clock == nullptr) {
        engine::Log::Warning("Copy save: no save storage or clipboard in this build");
        ShowStatusKey("Settings.Copy.Failed");
        return;
    }
    if (_dataManager != nullptr) {
        // Saving comes before the export so that the copied text can include progress made since
        // the last save.
        _dataManager->SaveData();
    }
    const std::string text = saves->Export(Engine().clock->Now(), true);
    // The empty check comes first, so a failed export does not overwrite what the player has on
    // the clipboard.
    const bool copied = !text.empty() && clipboard->SetText(text);
    engine::Log::Info(copied ? "Copy save: the save is on the clipboard"
                             : "Copy save: the save could not be copied");
    ShowStatusKey(copied ? "Settings.Copy.Done" : "Settings.Copy.Failed");
}

void SettingsPanel::PasteSave() {
    PlayClick();
    engine::SaveTransfer* saves = Engine().saves;
    engine::ClipboardService* clipboard = Engine().clipboard;
    if (saves == nullptr || clipboard == nullptr) {
        engine::Log::Warning("Paste save: no save storage or clipboard in this build");
        ShowStatusKey("Settings.Paste.NotASave");
        return;
    }
    std::string text = clipboard->GetText();
    std::string reason;
    if (text.empty()) {
        engine::Log::Info("Paste save: the clipboard holds no text");
        ShowStatusKey("Settings.Paste.Empty");
        return;
    }
    // Validation happens before anything is kept, so ConfirmPaste can pass the text on without
    // checking it again. The reason goes to the log, while the player sees a localized message
    // chosen from LastProblem, which has to be read before another validation.
    if (!saves->Validate(text, reason)) {
        engine::Log::Warning("Paste save refused: " + reason);
        ShowStatusKey(ProblemKey(saves->LastProblem()));
        return;
    }
    // Nothing is replaced yet; the text waits here until the player answers the confirmation.
    _pendingSave = std::move(text);
    SetActive(_confirm, true);
}

bool SettingsPanel::IsPasteConfirmShown() const {
    const engine::UIElement* confirm = _confirm.Get();
    return confirm != nullptr && confirm->ActiveSelf();
}

void SettingsPanel::ConfirmPaste() {
    PlayClick();
    // The box is hidden before the checks, so it closes even when there is nothing to import or no
    // application service to restart.
    SetActive(_confirm, false);
    if (_pendingSave.empty() || Engine().application == nullptr) {
        return;
    }
    engine::Log::Info("Paste save: replacing the progress and starting again");
    Engine().application->RequestRestart(
        {engine::ApplicationService::Restart::Kind::ImportSave, std::move(_pendingSave)});
    // A moved-from string is valid but its content is unspecified, so it is cleared explicitly to
    // make the empty check above reliable next time.
    _pendingSave.clear();
}

// Serves both the cancel button and OpenPanel, so it must stay harmless when no paste is pending.
// It plays no click, which would otherwise sound at every opening.
void SettingsPanel::CancelPaste() {
    _pendingSave.clear();
    SetActive(_confirm, false);
}

void SettingsPanel::ShowStatus(const std::string& text) {
    if (auto* status = _saveStatusText.Get<engine::Text>()) {
        status->SetText(text);
    }
}

// Falls back to the key itself when there is no localization, so a status is still visible.
void SettingsPanel::ShowStatusKey(std::string_view key) {
    const engine::Localization* localization = Engine().localization;
    ShowStatus(localization != nullptr ? localization->Localize(key) : std::string(key));
}

}  // namespace vc
