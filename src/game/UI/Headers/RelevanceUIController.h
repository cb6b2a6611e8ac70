#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ElementRef.h"
#include "game/UI/Headers/BaseUIHeader.h"

namespace vc::engine {
class UIElement;
struct UILayoutResult;
}  // namespace vc::engine

namespace vc {

// A relevance bar: "x{n}", a fill that grows with the number of recent videos, a localised
// word for the level (punched when it changes) and a fire once the bar is full. The bar of the
// video-end panel counts the video just finished as well.
class RelevanceUIController final : public BaseUIHeader {
public:
    static constexpr int kMaxRelevance = 10;
    static constexpr std::string_view kXFormat = "x{0}";
    static constexpr std::string_view kRelevanceKey = "Relevance.{0}";
    static constexpr std::string_view kBarTemplate = "RelevanceBar";
    static constexpr std::string_view kBarName = "RelevanceBar";

    RelevanceUIController();
    ~RelevanceUIController() override;

    // Takes the ranges from content when the scene gave none, and builds the bar under
    // `_hostPath` when the scene names one.
    void Awake() override;
    // Every component has been built by now: a host that was missing at Awake is tried again
    // and shows the relevance it was sent meanwhile.
    void Start() override;
    void OnDestroy() override;

    // Takes the parts of a bar built from the "RelevanceBar" template: "XText",
    // "AdditiveText", "Track/Fill" and "Fire"; the bar's own element is the canvas group.
    void BindBar(engine::UIElement& bar);

    // A bar whose host did not exist yet at Awake (a pop-up built later) is built here.
    void UpdateRelevanceView(int relevance);

    // Builds a "RelevanceBar" from the content file's templates under the element at
    // `_hostPath`, filling it, and binds it. False while the host does not exist.
    bool BuildBar();
    bool HasBar() const { return static_cast<bool>(_canvasGroup); }

    // The "relevanceBar" section of content/ui/idle_relevance.json (or `path`): the fill amount
    // for 1, 2, ... relevance steps. Problems are logged with the file and field; false then.
    static std::string DefaultContentPath();
    static bool LoadRanges(const std::string& path, std::vector<float>& ranges);
    static bool ParseRanges(std::string_view json, std::string_view source,
                            std::vector<float>& ranges);

    // Set in the scene, or taken from a bar with BindBar.
    engine::ElementRef _additiveText;
    engine::ElementRef _xText;
    engine::ElementRef _fillImage;
    engine::ElementRef _trandFireImage;
    std::vector<float> _ranges;
    float _sliderDuration = 1.0f;
    float _textPunchForce = 0.3f;
    float _textPunchDuration = 1.0f;
    int _textPunchVibrato = 5;
    bool _isInVideoRecord = false;
    // The ranges and the bar template; empty: DefaultContentPath().
    std::string _contentFile;
    // Set in the scene: the path (from the UI root) of the element the bar is built in; empty
    // when the scene binds a bar itself.
    std::string _hostPath;

private:
    void AnimateFill(float target);
    void PunchAdditiveText();
    std::string ContentFile() const;

    engine::TweenHandle _fillTween;
    engine::TweenHandle _punchTween;
    std::unique_ptr<engine::UILayoutResult> _layout;
    engine::Subscriptions _layoutSubs;
    bool _templateReported = false;
    int _lastRelevance = -1;
};

}  // namespace vc
