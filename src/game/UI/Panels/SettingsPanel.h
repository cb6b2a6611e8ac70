#pragma once

#include <string>

#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/UI/Custom/SettingsToggleItem.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc {

class DataManager;
class PushNotificationManager;
class SettingsManager;

// The settings: sound, music, vibration and reminder switches, the language, the privacy
// policy, and carrying the save to another device through the clipboard.
class SettingsPanel final : public BaseUIPanel {
public:
    static constexpr std::string_view kLanguageKey = "Settings.{0}";
    static constexpr std::string_view kPrivacyLink = "PrivacyPolicy";

    struct Refs {
        SettingsManager& settings;
        DataManager& data;
        PushNotificationManager& notifications;
    };
    void Bind(const Refs& refs);

    SettingsPanel() { _panelType = UIPanelEnum::Settings; }

    // Builds the layout, connects the buttons and follows the settings and the language.
    void Awake() override;
    void OnDestroy() override;
    void OpenPanel() override;

    // The clipboard save: copied as one line; a pasted one is checked, then confirmed.
    void CopySave();
    void PasteSave();
    bool IsPasteConfirmShown() const;

    // Set in the scene, or found in the layout.
    // Children of the flag element, one drawn flag each.
    std::string _rusFlag = "Russian";
    std::string _engFlag = "English";
    engine::ElementRef _closeSettingsButton;
    engine::ElementRef _changeLanguageButton;
    engine::ElementRef _changeLanguageText;
    engine::ElementRef _flagImage;
    SettingsToggleItem _soundToggle;
    SettingsToggleItem _vibrationToggle;
    SettingsToggleItem _musicToggle;
    SettingsToggleItem _notificationsToggle;
    std::string _layoutFile = "settings.json";

private:
    void BindLayout(engine::UIElement& root);
    void BindToggle(engine::UIElement& root, SettingsToggleItem& toggle, const char* path,
                    SettingsToggleEnum kind);
    void OnClick(const engine::ElementRef& button, void (SettingsPanel::*reaction)());
    void OnToggleChanged(SettingsToggleEnum kind);
    void OnSettingsUpdated();
    void OnLanguageChanged();
    void OnChangeLanguageClicked();
    void OnCloseClicked();
    void OnPrivacyClicked();
    void ConfirmPaste();
    void CancelPaste();
    void ShowStatus(const std::string& text);
    void ShowStatusKey(std::string_view key);

    SettingsManager* _settingsManager = nullptr;
    DataManager* _dataManager = nullptr;
    PushNotificationManager* _pushNotifications = nullptr;
    engine::ElementRef _copySaveButton;
    engine::ElementRef _pasteSaveButton;
    engine::ElementRef _saveStatusText;
    engine::ElementRef _privacyButton;
    engine::ElementRef _versionText;
    engine::ElementRef _confirm;
    engine::ElementRef _confirmReplace;
    engine::ElementRef _confirmCancel;
    std::string _pendingSave;
    engine::Subscriptions _subs;
};

}  // namespace vc
