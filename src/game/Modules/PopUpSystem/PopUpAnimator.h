#pragma once

#include <functional>
#include <string_view>

#include "engine/tween/TweenHandle.h"
#include "engine/ui/ElementRef.h"

namespace vc::engine {
class TweenManager;
class UIElement;
}  // namespace vc::engine

namespace vc {

// The pop-ups' animation: on the "OpenAnim" trigger the card scales up from a little smaller
// while the whole pop-up fades in. A pop-up with a hold time (a toast) fades out again after it
// and then reports that it has finished; a spinner element turns for as long as it is shown.
// Runs on real time, so a paused game still animates its pop-ups.
class PopUpAnimator {
public:
    static constexpr std::string_view kOpenTrigger = "OpenAnim";
    static constexpr float kFromScale = 0.85f;
    static constexpr float kScaleSeconds = 0.28f;
    static constexpr float kFadeSeconds = 0.18f;
    static constexpr float kSpinSeconds = 1.2f;

    // A stable number for a trigger name (the name's FNV-1a hash).
    static int StringToHash(std::string_view name);

    PopUpAnimator() = default;
    ~PopUpAnimator();
    PopUpAnimator(const PopUpAnimator&) = delete;
    PopUpAnimator& operator=(const PopUpAnimator&) = delete;

    // scale: the card; fade: the element with the pop-up's canvas group; spinner may be null.
    void Bind(engine::TweenManager* tweens, engine::UIElement* scale, engine::UIElement* fade,
              engine::UIElement* spinner = nullptr);
    // Seconds to stay after the open animation before fading out; 0 stays.
    void SetHold(float seconds) { _hold = seconds; }
    float Hold() const { return _hold; }
    void SetFinishedCallback(std::function<void()> finished) { _finished = std::move(finished); }

    // Known triggers play their animation; others are ignored.
    void SetTrigger(int hash);
    void Play();
    // Ends every motion at its resting state (full size, opaque, unturned).
    void Stop();
    bool IsPlaying() const;

private:
    void SetScale(float scale) const;
    void SetAlpha(float alpha) const;
    void FadeOut();

    engine::TweenManager* _tweens = nullptr;
    engine::ElementRef _scale;
    engine::ElementRef _fade;
    engine::ElementRef _spinner;
    float _hold = 0.0f;
    std::function<void()> _finished;
};

}  // namespace vc
