#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/math/Color.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/AccountStateEnum.h"
#include "game/Enums/GenderEnum.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc {

class ColorPaletteController;
class DataManager;
class GenderPanel;

// The first-run account setup: a start page, the channel's name, the character's gender and
// skin colour and a finish page, shown in the order of the page list. Once finished it is never
// shown again: every later start announces the account as set up at once.
class AccountSettingsPanel final : public BaseUIPanel {
public:
    static constexpr std::string_view kAccountSetupKey = "accountSetupKey";
    static constexpr std::string_view kPagesTrouble = "Troubles with setup account panel";
    static constexpr int kMinSetupPages = 4;
    // Longest channel name, in characters; longer ones do not fit the profile and headers.
    static constexpr int kMaxChannelNameLength = 24;
    static constexpr float kDefaultAnimationDuration = 0.5f;
    static constexpr float kRefusedPunch = 0.1f;
    static constexpr int kRefusedPunchVibrato = 5;
    static constexpr float kSessionStartDelay = 1.0f;

    engine::Action<GenderEnum> SelectGenderAction;
    engine::Action<engine::Color> SkinColorChangedAction;
    engine::Action<> AccountSetupAction;
    engine::Action<> FirstLoginAction;
    engine::Action<> FirstStepCompleted;

    struct Refs {
        DataManager& data;
        GenderPanel& gender;
        ColorPaletteController& colorPalette;
    };

    AccountSettingsPanel() { _panelType = UIPanelEnum::AccountSettings; }

    // Once, before Awake.
    void Bind(const Refs& refs) {
        _dataManager = &refs.data;
        _genderPanel = &refs.gender;
        _colorPalette = &refs.colorPalette;
    }

    // Builds the layout and reads the page list unless the scene set them, binds the controls.
    void Awake() override;
    void OnDestroy() override;

    // On data load: a set-up account is announced at once, otherwise the first page opens.
    void PrepareAccountSettings();

    // The buttons' reactions (also reachable for the tutorial and tests).
    void Next();
    void Previous();

    // Reads `setupPages` and `animationDuration`; problems are logged with the file, entry and
    // field (an unknown page is left out). False when the file cannot be used at all.
    bool LoadContent(const std::string& path);
    bool LoadContentFromString(std::string_view json, std::string_view source);

    // The name as it is stored: cut to kMaxChannelNameLength characters, with rich-text brackets
    // replaced by look-alikes so that no text showing the name can be restyled by it.
    static std::string SanitizeChannelName(std::string_view name);
    // Empty, or made only of space characters.
    static bool IsBlankName(std::string_view name);

    int CurrentSetupState() const { return _currentSetupState; }
    AccountStateEnum CurrentPage() const;
    GenderEnum CurrentGender() const { return _currentGender; }
    const engine::Color& CurrentColor() const { return _currentColor; }
    bool IsInAnimation() const { return _isInAnimation; }

    // Set in the scene, or found in the layout.
    engine::ElementRef _accountBackCanvas;
    engine::ElementRef _chooseNamePanel;
    engine::ElementRef _chooseGenderPanel;
    engine::ElementRef _chooseSkinPanel;
    engine::ElementRef _startPanel;
    engine::ElementRef _finishPanel;
    engine::ElementRef _nextButton;
    engine::ElementRef _nextButtonRect;
    engine::ElementRef _prevButton;
    engine::ElementRef _applyStartPanelButton;
    engine::ElementRef _finishPanelButton;
    engine::ElementRef _channelInputField;
    engine::ElementRef _channelInputFieldRect;
    engine::ElementRef _channelInputImage;
    std::vector<AccountStateEnum> _queueSetupList;
    float _animationDuration = kDefaultAnimationDuration;
    // Relative to content/ui and content/; empty: the scene provides them.
    std::string _layoutFile = "account_setup.json";
    std::string _contentFile = "account.json";

private:
    void BindLayout(engine::UIElement& root);
    void BindButton(const engine::ElementRef& button, void (AccountSettingsPanel::*reaction)());
    void ShowPage(AccountStateEnum page);
    void SetNextButtonX(float x);
    void ShowPrevButton(bool shown);
    void RefuseName();
    void Finish();
    engine::Routine DelayedSessionStart();
    // Analytics hooks, forwarded to the analytics manager.
    void LogSessionStart();
    void LogAccountSetupFinished(GenderEnum gender, const std::string& skinColorHex);
    void LogLocationLevelUp(int room, int level);

    DataManager* _dataManager = nullptr;
    GenderPanel* _genderPanel = nullptr;
    ColorPaletteController* _colorPalette = nullptr;
    engine::Subscriptions _subs;

    bool _isInAnimation = false;
    float _startNextButtonAncPosX = 0.0f;
    std::int32_t _currentSetupState = 0;
    GenderEnum _currentGender = GenderEnum::Male;
    engine::Color _currentColor;
    bool _finished = false;

    engine::RoutineHandle _sessionStartRoutine;
    engine::TweenHandle _flashTween;
    engine::TweenHandle _punchTween;
};

}  // namespace vc
