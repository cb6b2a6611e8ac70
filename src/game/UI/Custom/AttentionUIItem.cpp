/*
 * Shows or hides a badge and, while it is shown, runs an endless scale tween on it.
 * EnableAttentionMark switches the element and passes the same flag to Pulse, which stops the old
 * tween, restores the scale and starts a new one if asked. The element is looked up through its
 * reference at each use, so a badge destroyed earlier is skipped.
 */
#include "game/UI/Custom/AttentionUIItem.h"

#include "engine/math/Vector3.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIElement.h"

namespace vc {
namespace {
constexpr float kPulseScale = 1.18f;
// Time of one way; out and back takes twice this, 0.9 s.
constexpr float kPulseSeconds = 0.45f;
}  // namespace

AttentionUIItem::AttentionUIItem(vc::AttentionPlaceEnum place, engine::ElementRef attentionImage,
                                 engine::TweenManager* tweens)
    : _attentionImage(attentionImage), _attentionPlaceEnum(place), _tweens(tweens) {}

AttentionUIItem::~AttentionUIItem() {
    // The tween repeats without end, so it has to be stopped here.
    Pulse(false);
}

bool AttentionUIItem::IsShown() const {
    engine::UIElement* image = _attentionImage.Get();
    return image != nullptr && image->ActiveSelf();
}

void AttentionUIItem::EnableAttentionMark(bool isEnable) {
    engine::UIElement* image = _attentionImage.Get();
    if (image == nullptr) {
        return;
    }
    // Switching on twice keeps the one pulse running.
    if (isEnable == image->ActiveSelf() && isEnable == _animation.IsActive()) {
        // Both must match: a badge that is already active but has no running pulse goes on and
        // gets one.
        return;
    }
    image->SetActive(isEnable);
    Pulse(isEnable);
}

void AttentionUIItem::Pulse(bool on) {
    if (_tweens == nullptr) {
        return;
    }
    if (_animation.IsActive()) {
        _animation.Kill();
    }
    engine::UIElement* image = _attentionImage.Get();
    if (image == nullptr) {
        return;
    }
    // The killed tween may have stopped mid-swing, say at 1.1; the next pulse has to start from 1.
    image->Transform().SetLocalScale(1.0f);
    if (!on) {
        return;
    }
    // The callbacks copy the reference and do not capture this.
    const engine::ElementRef ref = _attentionImage;
    _animation =
        _tweens
            ->To(
                [ref] {
                    engine::UIElement* e = ref.Get();
                    return e != nullptr ? e->Transform().LocalScale() : engine::Vector3::One();
                },
                [ref](const engine::Vector3& scale) {
                    if (engine::UIElement* e = ref.Get()) {
                        e->Transform().SetLocalScale(scale);
                    }
                },
                engine::Vector3{kPulseScale, kPulseScale, 1.0f}, kPulseSeconds)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace vc
