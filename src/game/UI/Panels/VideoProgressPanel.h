#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"
#include "engine/ui/layout/UILayoutLoader.h"

namespace vc::engine {
class Text;
class UIElement;
}  // namespace vc::engine

namespace vc {

// The recording widget: a ring and a line that fill up with the recording, the time left, and
// pause / continue buttons. Its look is the layout content/ui/recording.json, which Awake
// builds under the UI root unless the scene has set a widget.
class VideoProgressPanel final : public engine::Component {
public:
    engine::Action<> PauseRecordAction;
    engine::Action<> ContinueRecordAction;

    void Awake() override;
    void OnDestroy() override;

    // Takes the parts the scene did not set from a built widget, by their names in the layout.
    // False (logged) when one is missing.
    bool Bind(engine::UIElement& widget);
    bool IsBound() const { return _bound; }

    engine::Text* TimeLeftText() const;

    void UpdateTopicUI();
    void UpdateViewOnFinished();
    void CalculateSliderValue(float leftRecordTime, float recordTime);
    void UpdatePauseState();
    void UpdateContinueState();

    // Set in the scene, or taken from the layout by name.
    engine::ElementRef _selfCanvas;
    engine::ElementRef _lineProgressSlider;
    engine::ElementRef _timeLeftText;
    engine::ElementRef _linePatternImage;
    engine::ElementRef _pauseRecordButton;
    engine::ElementRef _continueRecordButton;
    engine::ElementRef _chooseState;
    engine::ElementRef _continueRecordState;
    engine::ElementRef _pauseRecordState;
    engine::ElementRef _circleFillPauseStateImage;
    engine::ElementRef _circleFillContinueStateImage;
    std::string _layoutFile = "recording.json";

private:
    void BuildFromLayout();
    void ListenTo(const engine::ElementRef& button, engine::Action<>& event);
    void ShowOnly(const engine::ElementRef& shown);
    void SetFills(float fraction);

    bool _bound = false;
    engine::UILayoutResult _layout;
    engine::Subscriptions _subs;
};

}  // namespace vc
