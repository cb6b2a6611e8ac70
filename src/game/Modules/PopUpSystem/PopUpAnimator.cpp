/*
 * Drives a pop-up's scale, opacity and spinner through tweens that are all tagged with the
 * animator itself, so one KillTarget call ends them together. Play resets to the resting state,
 * starts the opening tweens and, if a hold time is set, schedules FadeOut, which calls the
 * finished callback at its end. Bind has to come first, since without a tween manager Play does
 * nothing but reset.
 */
#include "game/Modules/PopUpSystem/PopUpAnimator.h"

#include <cstdint>

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIElement.h"

namespace vc {

// The arithmetic is unsigned so that it wraps at 32 bits, and the cast to unsigned char keeps
// bytes above 127 from being sign-extended. The result may be negative.
int PopUpAnimator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// The tweens' lambdas hold this pointer, so none may outlive the animator.
PopUpAnimator::~PopUpAnimator() {
    if (_tweens != nullptr) {
        _tweens->KillTarget(this);
    }
}

void PopUpAnimator::Bind(engine::TweenManager* tweens, engine::UIElement* scale,
                         engine::UIElement* fade, engine::UIElement* spinner) {
    // Runs against the old manager and elements, which would otherwise keep their tweens and
    // half-finished state.
    Stop();
    _tweens = tweens;
    _scale = scale;
    _fade = fade;
    _spinner = spinner;
}

void PopUpAnimator::SetTrigger(int hash) {
    if (hash == StringToHash(kOpenTrigger)) {
        Play();
    }
}

void PopUpAnimator::SetScale(float scale) const {
    if (engine::UIElement* e = _scale.Get()) {
        e->Transform().SetLocalScale(scale);
    }
}

void PopUpAnimator::SetAlpha(float alpha) const {
    if (engine::UIElement* e = _fade.Get()) {
        if (auto* group = e->Get<engine::CanvasGroup>()) {
            group->SetAlpha(alpha);
        }
    }
}

void PopUpAnimator::Play() {
    Stop();
    if (_tweens == nullptr) {
        return;
    }
    auto scale = [this] {
        engine::UIElement* e = _scale.Get();
        return e != nullptr ? e->Transform().LocalScale().x : 1.0f;
    };
    auto alpha = [this] {
        engine::UIElement* e = _fade.Get();
        auto* group = e != nullptr ? e->Get<engine::CanvasGroup>() : nullptr;
        return group != nullptr ? group->Alpha() : 1.0f;
    };
    _tweens
        ->FromTo(
            scale, [this](float v) { SetScale(v); }, kFromScale, 1.0f, kScaleSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .SetTarget(this);
    _tweens
        ->FromTo(
            alpha, [this](float v) { SetAlpha(v); }, 0.0f, 1.0f, kFadeSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(true)
        .SetTarget(this);
    if (_spinner) {
        auto angle = [this] {
            engine::UIElement* e = _spinner.Get();
            return e != nullptr ? e->Transform().Rotation() : 0.0f;
        };
        auto setAngle = [this](float v) {
            if (engine::UIElement* e = _spinner.Get()) {
                e->Transform().SetRotation(v);
            }
        };
        _tweens->FromTo(angle, setAngle, 0.0f, -360.0f, kSpinSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1)
            .SetUpdate(true)
            .SetTarget(this);
    }
    // With a hold of 2 the fade-out starts 0.28 + 2 = 2.28 seconds after Play and ends at 2.46. A
    // second Play kills the pending call, so the hold counts anew.
    if (_hold > 0.0f) {
        _tweens->DelayedCall(kScaleSeconds + _hold, [this] { FadeOut(); })
            .SetUpdate(true)
            .SetTarget(this);
    }
}

void PopUpAnimator::FadeOut() {
    auto alpha = [this] {
        engine::UIElement* e = _fade.Get();
        auto* group = e != nullptr ? e->Get<engine::CanvasGroup>() : nullptr;
        return group != nullptr ? group->Alpha() : 1.0f;
    };
    _tweens
        ->To(
            alpha, [this](float v) { SetAlpha(v); }, 0.0f, kFadeSeconds)
        .SetUpdate(true)
        .SetTarget(this)
        .OnComplete([this] {
            // Copied because the callback may close the pop-up or set another callback while it
            // runs.
            if (std::function<void()> finished = _finished) {
                finished();
            }
        });
}

void PopUpAnimator::Stop() {
    if (_tweens != nullptr) {
        _tweens->KillTarget(this);
    }
    SetScale(1.0f);
    SetAlpha(1.0f);
    if (engine::UIElement* e = _spinner.Get()) {
        e->Transform().SetRotation(0.0f);
    }
}

// A spinner loops without end, so with one bound this stays true from Play until Stop.
bool PopUpAnimator::IsPlaying() const {
    return _tweens != nullptr && _tweens->IsTweening(this);
}

}  // namespace vc
