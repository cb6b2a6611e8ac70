/*
 * Walks a new player through the account setup pages and reports when the setup is done. Awake
 * builds the layout, loads the page list and connects the controls; PrepareAccountSettings then
 * opens the first page or, if setup was done before, reports completion at once. Next and Previous
 * move _currentSetupState through _queueSetupList, and ShowPage makes the screen match. Next also
 * checks and stores the channel name, and on the last page hands over to Finish, which saves the
 * completion flag and raises AccountSetupAction.
 */
#include "game/UI/Panels/AccountSettingsPanel.h"
#include "engine/assets/TextFile.h"
#include "game/Managers/AnalyticsManager.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/Utf8.h"
#include "game/Controllers/ColorPaletteController.h"
#include "game/Managers/DataManager.h"
#include "game/UI/Panels/GenderPanel.h"

namespace vc {
namespace {

void SetShown(const engine::ElementRef& ref, bool shown) {
    if (engine::UIElement* e = ref.Get()) {
        e->SetActive(shown);
    }
}

// The code point at text[i] (and its length in `length`); malformed bytes read as U+FFFD.
char32_t DecodeAt(std::string_view text, std::size_t i, std::size_t& length) {
    length = engine::Utf8::SequenceLength(text, i);
    // A length of one is reported for a bad byte so that callers stepping by length still move
    // forward.
    if (length == 0) {
        length = 1;
        return U'\uFFFD';
    }
    // Goes through unsigned char, because a plain char may be signed and bytes above 0x7F would
    // then widen to negative values.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    switch (length) {
        case 1:
            return byte(0);
        case 2:
            return ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
        case 3:
            // For the bytes E2 80 B9 this joins 0x2000, 0 and 0x39 into U+2039.
            return ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
        default:
            return ((byte(0) & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) |
                   ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
    }
}

// Spaces of every width, and the invisible joiners a name could be made of.
bool IsSpaceLike(char32_t c) {
    // The run from U+2000 to U+200D takes in the zero-width space, non-joiner and joiner as well
    // as the wide and thin spaces.
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == U'\u00A0' || c == U'\u1680' ||
           (c >= U'\u2000' && c <= U'\u200D') || c == U'\u2028' || c == U'\u2029' ||
           c == U'\u202F' || c == U'\u205F' || c == U'\u2060' || c == U'\u3000' || c == U'\uFEFF';
}

}  // namespace

void AccountSettingsPanel::Awake() {
    // Parts that are already set win over the layout file, and likewise a page list that is
    // already filled wins over the content file below.
    if (!_chooseNamePanel && !_layoutFile.empty()) {
        if (engine::UIElement* root = BuildLayout(_layoutFile)) {
            BindLayout(*root);
        }
    }
    if (_queueSetupList.empty() && !_contentFile.empty()) {
        LoadContent(std::string(VC_CONTENT_DIR) + "/" + _contentFile);
    }
    // Remembers the button's laid-out position before PrepareAccountSettings moves it to 0; Next
    // puts it back when the back button appears.
    if (engine::UIElement* next = _nextButtonRect.Get()) {
        _startNextButtonAncPosX = next->Transform().AnchoredPosition().x;
    }
    if (auto* field = _channelInputField.Get<engine::InputField>()) {
        field->SetCharacterLimit(kMaxChannelNameLength);
    }
    // Both child controls work on page elements found by BindLayout, so this has to follow it.
    _genderPanel->Bind(_chooseGenderPanel.Get());
    _genderPanel->ShowSelection(_currentGender);
    _subs.Add(_genderPanel->SelectGenderAction, [this](GenderEnum gender) {
        // Kept here as well as passed on, because Finish reports the last choice.
        _currentGender = gender;
        SelectGenderAction.Invoke(gender);
    });
    _colorPalette->Bind(_chooseSkinPanel.Get());
    _subs.Add(_colorPalette->OnColorChangedAction, [this](const engine::Color& color) {
        _currentColor = color;
        SkinColorChangedAction.Invoke(color);
    });
    // The start and finish pages have their own buttons, but all three go through Next, which
    // decides from the page index what a press means.
    BindButton(_nextButton, &AccountSettingsPanel::Next);
    BindButton(_applyStartPanelButton, &AccountSettingsPanel::Next);
    BindButton(_finishPanelButton, &AccountSettingsPanel::Next);
    BindButton(_prevButton, &AccountSettingsPanel::Previous);
    // A short list is only logged; the setup still runs with the pages it has, and an empty list
    // is handled in PrepareAccountSettings.
    if (static_cast<int>(_queueSetupList.size()) < kMinSetupPages) {
        engine::Log::Error(std::string(kPagesTrouble));
    }
}

void AccountSettingsPanel::OnDestroy() {
    // Handlers and the punch tween's callback hold this, so they are released while the panel
    // still exists and before the base class tears down.
    _subs.Clear();
    _flashTween.Kill();
    _punchTween.Kill();
    BaseUIPanel::OnDestroy();
}

void AccountSettingsPanel::BindLayout(engine::UIElement& root) {
    auto find = [this, &root](engine::ElementRef& ref, std::string_view path) {
        BindPart(root, ref, path);
    };
    find(_accountBackCanvas, "Backdrop");
    find(_startPanel, "StartPage");
    find(_chooseNamePanel, "NamePage");
    find(_chooseGenderPanel, "GenderPage");
    find(_chooseSkinPanel, "SkinPage");
    find(_finishPanel, "FinishPage");
    find(_nextButton, "Navigation/Next");
    // The same element is bound under several references, one for each use: as a button and as a
    // rectangle to move here, and as field, rectangle and image for the name input below.
    find(_nextButtonRect, "Navigation/Next");
    find(_prevButton, "Navigation/Back");
    find(_applyStartPanelButton, "StartPage/Start");
    find(_finishPanelButton, "FinishPage/Finish");
    find(_channelInputField, "NamePage/Card/ChannelInput");
    find(_channelInputFieldRect, "NamePage/Card/ChannelInput");
    find(_channelInputImage, "NamePage/Card/ChannelInput");
}

void AccountSettingsPanel::BindButton(const engine::ElementRef& button,
                                      void (AccountSettingsPanel::*reaction)()) {
    auto* control = button.Get<engine::Button>();
    if (control == nullptr) {
        engine::Log::Error("AccountSettingsPanel: a setup button is missing");
        return;
    }
    _subs.Add(control->onClick, [this, reaction] { (this->*reaction)(); });
}

AccountStateEnum AccountSettingsPanel::CurrentPage() const {
    // An index outside the list reads as the start page, which also covers an empty list.
    if (_currentSetupState < 0 || _currentSetupState >= static_cast<int>(_queueSetupList.size())) {
        return AccountStateEnum::StartPanel;
    }
    return _queueSetupList[static_cast<std::size_t>(_currentSetupState)];
}

void AccountSettingsPanel::PrepareAccountSettings() {
    // A stored non-zero flag means setup was finished earlier, so listeners are told at once and
    // no page opens. Without a preference store the setup is shown.
    if (HasEngine() && Engine().prefs != nullptr &&
        Engine().prefs->GetInt(kAccountSetupKey, 0) != 0) {
        AccountSetupAction.Invoke();
        return;
    }
    if (_queueSetupList.empty()) {
        // Nothing to show: let the game start rather than strand the player on an empty screen.
        engine::Log::Error(std::string(kPagesTrouble));
        AccountSetupAction.Invoke();
        return;
    }
    // The first two steps show no back button, so the next button stands at 0 until step 1 is
    // left.
    SetNextButtonX(0.0f);
    ShowPrevButton(false);
    ShowPage(CurrentPage());
    if (auto* backdrop = _accountBackCanvas.Get<engine::Canvas>()) {
        backdrop->SetEnabled(true);
    }
    OpenPanel();
    _colorPalette->UpdateHue();
    _colorPalette->IsAccountSetup = false;
    // Raised last, when the panel is already open and its page visible.
    FirstLoginAction.Invoke();
}

void AccountSettingsPanel::ShowPage(AccountStateEnum page) {
    // Hiding every page first leaves one visible, whichever page was shown before.
    for (const engine::ElementRef* p :
         {&_chooseNamePanel, &_chooseGenderPanel, &_chooseSkinPanel, &_startPanel, &_finishPanel}) {
        SetShown(*p, false);
    }
    // Shown by default and hidden again by the start and finish pages, which bring their own
    // buttons.
    SetShown(_nextButton, true);
    switch (page) {
        case AccountStateEnum::ChannelName:
            SetShown(_chooseNamePanel, true);
            if (auto* field = _channelInputField.Get<engine::InputField>()) {
                // Takes the keyboard straight away, so the player can type without tapping the
                // field.
                field->Focus();
            }
            break;
        case AccountStateEnum::CharacterSkin:
            SetShown(_chooseSkinPanel, true);
            break;
        case AccountStateEnum::CharacterGender:
            SetShown(_chooseGenderPanel, true);
            break;
        case AccountStateEnum::StartPanel:
            SetShown(_startPanel, true);
            SetShown(_nextButton, false);
            // Coming back to the start page restarts the wait instead of letting two delayed
            // reports run side by side.
            StopRoutine(_sessionStartRoutine);
            _sessionStartRoutine = StartRoutine(DelayedSessionStart());
            break;
        case AccountStateEnum::FinishPanel:
            SetShown(_finishPanel, true);
            SetShown(_nextButton, false);
            ShowPrevButton(false);
            break;
    }
}

engine::Routine AccountSettingsPanel::DelayedSessionStart() {
    co_await engine::WaitForSeconds(kSessionStartDelay);
    LogSessionStart();
}

void AccountSettingsPanel::Next() {
    if (_finished || _queueSetupList.empty()) {
        return;
    }
    // Read before the index moves, since the answer is needed both for the check and for storing
    // the name.
    const bool onNamePage = CurrentPage() == AccountStateEnum::ChannelName;
    std::string name;
    if (onNamePage) {
        if (auto* field = _channelInputField.Get<engine::InputField>()) {
            name = field->GetText();
        }
        // Refused before anything moves, so the page stays exactly as it was.
        if (IsBlankName(name)) {
            RefuseName();
            // Pressing Next took the keyboard from the field; the player is still typing.
            if (auto* field = _channelInputField.Get<engine::InputField>()) {
                field->Focus();
            }
            return;
        }
    }
    // Leaving step 1 brings in the back button, and Previous undoes this on return to step 1. It
    // runs before ShowPage so that a finish page at step 2 can still hide the back button.
    if (_currentSetupState == 1) {
        SetNextButtonX(_startNextButtonAncPosX);
        ShowPrevButton(true);
    }
    // Placed after the name check, so a refused name does not count as a completed step.
    if (_currentSetupState == 0) {
        FirstStepCompleted.Invoke();
    }
    // Stored before the last-page test, so the name is kept even if its page ends the list.
    if (onNamePage) {
        _dataManager->SetChannelName(SanitizeChannelName(name));
    }
    // With five pages the last index is 4, and a press there finishes instead of advancing.
    if (_currentSetupState >= static_cast<int>(_queueSetupList.size()) - 1) {
        Finish();
        return;
    }
    ++_currentSetupState;
    ShowPage(CurrentPage());
}

void AccountSettingsPanel::Previous() {
    if (_currentSetupState <= 0 || _finished) {
        return;
    }
    // The index drops first, so the test below looks at the page being returned to.
    --_currentSetupState;
    if (_currentSetupState == 1) {
        SetNextButtonX(0.0f);
        ShowPrevButton(false);
    }
    ShowPage(CurrentPage());
}

void AccountSettingsPanel::Finish() {
    // Set before anything else, because Next and Previous return early on it and further presses
    // then change nothing.
    _finished = true;
    // A wheel still coasting from a flick must not change the skin once the setup is over.
    _colorPalette->IsAccountSetup = true;
    _colorPalette->omega = 0.0f;
    ClosePanel();
    if (auto* backdrop = _accountBackCanvas.Get<engine::Canvas>()) {
        backdrop->SetEnabled(false);
    }
    if (HasEngine() && Engine().prefs != nullptr) {
        // Saved before the action is raised, so a listener that reads the flag already finds the
        // setup completed.
        Engine().prefs->SetInt(kAccountSetupKey, 1);
    }
    AccountSetupAction.Invoke();
    LogLocationLevelUp(1, 1);
    LogAccountSetupFinished(_currentGender, _currentColor.ToHexRGB());
}

void AccountSettingsPanel::RefuseName() {
    // One refusal animation at a time: a second punch started midway would read an already
    // displaced scale as its starting point.
    if (_isInAnimation || !HasEngine() || Engine().tweens == nullptr) {
        return;
    }
    engine::TweenManager& tweens = *Engine().tweens;
    _isInAnimation = true;
    // The callbacks capture a copy of the reference and resolve it on each call, falling back to a
    // neutral value or doing nothing when the element is gone.
    const engine::ElementRef image = _channelInputImage;
    // The flash to red takes half the time of the punch, 0.3 seconds out of 0.6 for example, and
    // the colour then jumps back to white on completion.
    _flashTween = tweens
                      .To(
                          [image] {
                              auto* i = image.Get<engine::Image>();
                              return i != nullptr ? i->Color() : engine::Color::White();
                          },
                          [image](const engine::Color& c) {
                              if (auto* i = image.Get<engine::Image>()) {
                                  i->SetColor(c);
                              }
                          },
                          engine::Color::Red(), _animationDuration / 2.0f)
                      .OnComplete([image] {
                          if (auto* i = image.Get<engine::Image>()) {
                              i->SetColor(engine::Color::White());
                          }
                      });
    const engine::ElementRef rect = _channelInputFieldRect;
    // The punch, being the longer of the two tweens, is the one that releases _isInAnimation
    // through its kill callback.
    _punchTween =
        tweens
            .Punch(
                [rect] {
                    engine::UIElement* e = rect.Get();
                    return e != nullptr ? e->Transform().LocalScale() : engine::Vector3::One();
                },
                [rect](const engine::Vector3& scale) {
                    if (engine::UIElement* e = rect.Get()) {
                        e->Transform().SetLocalScale(scale);
                    }
                },
                engine::Vector3{kRefusedPunch, kRefusedPunch, kRefusedPunch}, _animationDuration,
                kRefusedPunchVibrato, 1.0f)
            .OnKill([this] { _isInAnimation = false; });
}

void AccountSettingsPanel::SetNextButtonX(float x) {
    if (engine::UIElement* next = _nextButtonRect.Get()) {
        // The current y is read back so that only the horizontal position changes.
        const engine::Vector2 at = next->Transform().AnchoredPosition();
        next->Transform().SetAnchoredPosition({x, at.y});
    }
}

void AccountSettingsPanel::ShowPrevButton(bool shown) {
    SetShown(_prevButton, shown);
}

// An empty name is blank, since the loop never runs. " a" is not, because the second character
// ends the search, and a malformed byte also counts as visible because it reads as U+FFFD.
bool AccountSettingsPanel::IsBlankName(std::string_view name) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < name.size(); i += length) {
        if (!IsSpaceLike(DecodeAt(name, i, length))) {
            return false;
        }
    }
    return true;
}

// Filters the name to printable text, cuts it at the length limit and swaps angle brackets for
// look-alike quotes, so that "<b>A" becomes "‹b›A" and cannot be taken for a rich text tag.
std::string AccountSettingsPanel::SanitizeChannelName(std::string_view name) {
    std::string printable;
    engine::Utf8::AppendPrintable(printable, name);
    std::string out;
    std::size_t length = 0;
    int count = 0;
    // The limit counts code points, not bytes: a replaced bracket adds three bytes to the result
    // but one to the count.
    for (std::size_t i = 0; i < printable.size() && count < kMaxChannelNameLength;
         i += length, ++count) {
        const char32_t c = DecodeAt(printable, i, length);
        if (c == U'<') {
            out += "\u2039";
        } else if (c == U'>') {
            out += "\u203A";
        } else {
            out.append(printable, i, length);
        }
    }
    return out;
}

bool AccountSettingsPanel::LoadContent(const std::string& path) {
    auto text = engine::ReadTextFile(path, "Account setup");
    // The parser runs only if the file was read; the path goes along to name the source in error
    // messages.
    return text && LoadContentFromString(*text, path);
}

// A document that is no object or has no page list is refused as a whole and leaves the current
// settings alone, whereas a bad single entry is logged and skipped.
bool AccountSettingsPanel::LoadContentFromString(std::string_view json, std::string_view source) {
    using Json = nlohmann::json;
    const std::string where = "Account setup " + std::string(source) + ": ";
    // With exceptions switched off, broken JSON comes back as a discarded value, which the next
    // test catches.
    const Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error(where + "not a valid JSON object");
        return false;
    }
    const auto pages = doc.find("setupPages");
    if (pages == doc.end() || !pages->is_array()) {
        engine::Log::Error(where + "setupPages: expected a list of pages");
        return false;
    }
    std::vector<AccountStateEnum> list;
    for (std::size_t i = 0; i < pages->size(); ++i) {
        const Json& entry = (*pages)[i];
        const std::string at = where + "setupPages[" + std::to_string(i) + "]";
        const auto page = entry.is_string() ? EnumParse<AccountStateEnum>(entry.get<std::string>())
                                            : std::nullopt;
        // The name must match exactly, whatever other spellings EnumParse accepts. A non-string
        // entry has no page, so the test stops before get<std::string> could throw.
        if (!page || EnumName(*page) != entry.get<std::string>()) {
            engine::Log::Error(at +
                               ": expected a page name (StartPanel, ChannelName, "
                               "CharacterGender, CharacterSkin, FinishPanel)");
            continue;
        }
        // The first mention keeps its place: StartPanel, ChannelName, StartPanel yields a list of
        // two.
        if (std::find(list.begin(), list.end(), *page) != list.end()) {
            engine::Log::Error(at + " (" + EnumName(*page) + "): the page is listed twice");
            continue;
        }
        list.push_back(*page);
    }
    // Optional: a missing value keeps the present duration silently, while a wrong type or a value
    // of zero or less keeps it with an error.
    if (const auto duration = doc.find("animationDuration"); duration != doc.end()) {
        if (duration->is_number() && duration->get<double>() > 0.0) {
            _animationDuration = duration->get<float>();
        } else {
            engine::Log::Error(where + "animationDuration: expected seconds above 0");
        }
    }
    // The list is replaced in one go after parsing, and this happens even if no entry was valid.
    _queueSetupList = std::move(list);
    return true;
}

// ---- Analytics ----------------------------------------------------------------------------

void AccountSettingsPanel::LogSessionStart() {
    // Without an analytics manager the event is dropped, and the setup goes on; the two reports
    // below behave the same way.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogSessionStartEvent();
    }
}

void AccountSettingsPanel::LogAccountSetupFinished(GenderEnum gender,
                                                   const std::string& skinColorHex) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogAccountSetupFinished(gender, skinColorHex);
    }
}

void AccountSettingsPanel::LogLocationLevelUp(int room, int level) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogLocationLevelUp(room, level);
    }
}

}  // namespace vc
