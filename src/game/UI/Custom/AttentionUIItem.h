#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/AttentionPlaceEnum.h"

namespace vc::engine {
class TweenManager;
}

namespace vc {

// A pulsing badge on one button that asks the player to look there.
class AttentionUIItem {
public:
    // `tweens` may be null (the badge then shows without pulsing).
    AttentionUIItem(vc::AttentionPlaceEnum place, engine::ElementRef attentionImage,
                    engine::TweenManager* tweens);
    ~AttentionUIItem();
    AttentionUIItem(const AttentionUIItem&) = delete;
    AttentionUIItem& operator=(const AttentionUIItem&) = delete;

    vc::AttentionPlaceEnum AttentionPlaceEnum() const { return _attentionPlaceEnum; }
    void EnableAttentionMark(bool isEnable);
    bool IsShown() const;

private:
    void Pulse(bool on);

    engine::ElementRef _attentionImage;
    vc::AttentionPlaceEnum _attentionPlaceEnum;
    engine::TweenManager* _tweens;
    engine::TweenHandle _animation;
};

}  // namespace vc
