#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "engine/ui/ElementRef.h"
#include "game/UI/Headers/BaseUIHeader.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

// A relevance bar: "x{n}", a fill that grows with the number of recent videos, a localised
// word for the level (punched when it changes) and a fire once the bar is full. The bar of the
// video-end panel counts the video just finished as well.
class RelevanceUIController final : public BaseUIHeader {
public:
    static constexpr int kMaxRelevance = 10;
    static constexpr std::string_view kXFormat = "x{0}";
    static constexpr std::string_view kRelevanceKey = "Relevance.{0}";

    // Takes the ranges from content when the scene gave none.
    void Awake() override;
    void OnDestroy() override;

    // Takes the parts of a bar built from the "RelevanceBar" template: "XText",
    // "AdditiveText", "Track/Fill" and "Fire"; the bar's own element is the canvas group.
    void BindBar(engine::UIElement& bar);

    void UpdateRelevanceView(int relevance);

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
    std::string _contentFile;

private:
    void AnimateFill(float target);
    void PunchAdditiveText();

    engine::TweenHandle _fillTween;
    engine::TweenHandle _punchTween;
};

}  // namespace vc
