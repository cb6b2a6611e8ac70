/*
 * Drives the recording widget from binding to hiding. Awake takes the scene's widget or builds one
 * from the layout, and either way Bind fills the element references that the later calls use.
 * Button clicks only go out through the panel's two actions; the states swap in UpdatePauseState
 * and UpdateContinueState. A run goes from UpdateTopicUI through CalculateSliderValue to
 * UpdateViewOnFinished.
 */
#include "game/UI/Panels/VideoProgressPanel.h"

#include <array>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "game/Enums/SoundEnum.h"
#include "game/Managers/AudioManager.h"

namespace vc {
namespace {

void SetActive(const engine::ElementRef& ref, bool active) {
    if (engine::UIElement* element = ref.Get()) {
        element->SetActive(active);
    }
}

void SetFill(const engine::ElementRef& ref, float fraction) {
    if (auto* image = ref.Get<engine::Image>()) {
        image->SetFillAmount(fraction);
    }
}

}  // namespace

void VideoProgressPanel::Awake() {
    if (!_selfCanvas) {
        BuildFromLayout();
    } else if (engine::UIElement* widget = _selfCanvas.Get()) {
        Bind(*widget);
    }
    // Listening comes after binding because ListenTo looks up the Button at once; a reference
    // still empty at this point gets no click handler.
    ListenTo(_pauseRecordButton, PauseRecordAction);
    ListenTo(_continueRecordButton, ContinueRecordAction);
}

void VideoProgressPanel::OnDestroy() {
    _subs.Clear();
}

void VideoProgressPanel::BuildFromLayout() {
    if (!HasEngine() || Engine().ui == nullptr) {
        return;
    }
    engine::Localization* localization = Engine().localization;
    engine::UILayoutLoader loader;
    loader.SetTheme(Engine().theme);
    loader.SetLocalization(localization);
    _layout = loader.LoadFile(_layoutFile, Engine().ui->Root());
    if (engine::UIElement* widget = _layout.Root()) {
        Bind(*widget);
    }
    // Labels built from the layout are translated again on a language change; a widget set in the
    // scene does not come through here.
    if (localization != nullptr && !_layout.labels.empty()) {
        _subs.Add(localization->LanguageChanged,
                  [this, localization] { _layout.Relocalize(*localization); });
    }
}

// References the scene has set are kept, and only empty ones are looked up by path. The loop
// carries on past a missing part so that one pass logs them all. Success also needs a canvas,
// which may come from the widget itself.
bool VideoProgressPanel::Bind(engine::UIElement& widget) {
    const std::array<std::pair<engine::ElementRef*, std::string_view>, 10> parts{{
        {&_lineProgressSlider, "LineProgress"},
        {&_timeLeftText, "TimeLeft"},
        {&_linePatternImage, "LineProgress/LinePattern"},
        {&_pauseRecordButton, "PauseState/PauseButton"},
        {&_continueRecordButton, "ContinueState/ContinueButton"},
        {&_chooseState, "ChooseState"},
        {&_continueRecordState, "ContinueState"},
        {&_pauseRecordState, "PauseState"},
        {&_circleFillPauseStateImage, "PauseState/CircleFill"},
        {&_circleFillContinueStateImage, "ContinueState/CircleFill"},
    }};
    bool complete = true;
    if (!_selfCanvas && widget.Get<engine::Canvas>() != nullptr) {
        _selfCanvas = &widget;
    }
    for (const auto& [ref, path] : parts) {
        if (!*ref) {
            *ref = widget.Find(path);
        }
        if (!*ref) {
            engine::Log::Error("VideoProgressPanel: the widget has no " + std::string(path));
            complete = false;
        }
    }
    _bound = complete && static_cast<bool>(_selfCanvas);
    return _bound;
}

// The handler keeps a reference to the action, so the action must outlive the subscription; both
// belong to this panel, and OnDestroy clears the subscriptions.
void VideoProgressPanel::ListenTo(const engine::ElementRef& button, engine::Action<>& event) {
    auto* b = button.Get<engine::Button>();
    if (b == nullptr) {
        return;
    }
    _subs.Add(b->onClick, [&event] { event.Invoke(); });
}

engine::Text* VideoProgressPanel::TimeLeftText() const {
    return _timeLeftText.Get<engine::Text>();
}

void VideoProgressPanel::UpdateTopicUI() {
    SetFills(0.0f);
    ShowOnly(_pauseRecordState);
    if (auto* canvas = _selfCanvas.Get<engine::Canvas>()) {
        canvas->SetEnabled(true);
    }
}

void VideoProgressPanel::UpdateViewOnFinished() {
    if (auto* canvas = _selfCanvas.Get<engine::Canvas>()) {
        canvas->SetEnabled(false);
    }
    ShowOnly(_chooseState);
}

// The fill is leftRecordTime over recordTime, unclamped, so the bars grow as the first argument
// grows: 15 of 60 gives 0.25.
void VideoProgressPanel::CalculateSliderValue(float leftRecordTime, float recordTime) {
    // A video boosted down to no length at all is complete.
    SetFills(recordTime > 0.0f ? leftRecordTime / recordTime : 1.0f);
}

void VideoProgressPanel::UpdatePauseState() {
    SetActive(_continueRecordState, true);
    SetActive(_pauseRecordState, false);
}

void VideoProgressPanel::UpdateContinueState() {
    SetActive(_continueRecordState, false);
    SetActive(_pauseRecordState, true);
}

// Matches by comparing references, so pass one of the three state members; a reference equal to
// none of them hides all three.
void VideoProgressPanel::ShowOnly(const engine::ElementRef& shown) {
    for (const engine::ElementRef* state :
         {&_chooseState, &_continueRecordState, &_pauseRecordState}) {
        SetActive(*state, *state == shown);
    }
}

// Both rings get the same fraction, even the one in the hidden state, so swapping pause and
// continue shows no jump.
void VideoProgressPanel::SetFills(float fraction) {
    SetFill(_circleFillPauseStateImage, fraction);
    SetFill(_circleFillContinueStateImage, fraction);
    SetFill(_linePatternImage, fraction);
    if (auto* slider = _lineProgressSlider.Get<engine::Slider>()) {
        slider->SetValueWithoutNotify(fraction);
    }
}

}  // namespace vc
