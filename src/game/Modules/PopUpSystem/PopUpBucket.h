#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/math/Color.h"
#include "engine/ui/ElementRef.h"
#include "game/Extensions/IContentable.h"
#include "game/Modules/PopUpSystem/ButtonEnum.h"
#include "game/Modules/PopUpSystem/PopUpAnimator.h"
#include "game/Modules/PopUpSystem/PopUpButtonBucket.h"
#include "game/Modules/PopUpSystem/PopUpEnum.h"
#include "game/Modules/PopUpSystem/PopUpTextBucket.h"

namespace vc::engine {
class Canvas;
class Image;
class Slider;
class UIElement;
}  // namespace vc::engine

namespace vc {

struct PopUpButtonProps {
    // A deque keeps every bucket where it was made (their handlers point at them).
    std::deque<PopUpButtonBucket> Buckets;
};

struct PopUpTextProps {
    std::vector<PopUpTextBucket> TextsToChange;
};

// One pre-built pop-up: a canvas that is shown or hidden and optional components (buttons,
// replaceable texts, animation, progress slider, replaceable image), each switched on by its
// flag. Every operation returns the pop-up so calls chain; an operation on a component that is
// switched off does nothing.
class PopUpBucket final : public IContentable<PopUpEnum> {
public:
    using ButtonCallback = std::function<void(ButtonEnum)>;
    using Callback = std::function<void()>;

    // The service's queue hook: appends the pop-up if needed and answers whether it may show now.
    std::function<bool(PopUpBucket&)> OpeningQueueAction;
    // Raised by Close of a queued pop-up.
    engine::Action<PopUpBucket&> ClosingQueueAction;
    std::string EditorName;

    PopUpBucket(PopUpEnum key, engine::UIElement* canvas);
    ~PopUpBucket() override;
    PopUpBucket(const PopUpBucket&) = delete;
    PopUpBucket& operator=(const PopUpBucket&) = delete;

    PopUpEnum Key() const override { return _key; }
    // The surface is enabled.
    bool IsOpen() const;
    engine::UIElement* CanvasElement() const { return _canvas.Get(); }

    PopUpBucket& Open();
    PopUpBucket& Close();

    PopUpBucket& SetText(PopUpTextEnum type, std::string_view info);
    PopUpBucket& SetTextColor(PopUpTextEnum type, const engine::Color& color);
    // Per button: the first callback for a key stays until the pop-up closes.
    PopUpBucket& SetCallback(ButtonEnum buttonEnum, Callback action);
    // Detaches the key's callback from its buttons; removeFromDict also forgets the key, so a
    // new callback may be set for it.
    PopUpBucket& RemoveCallback(ButtonEnum buttonEnum, bool removeFromDict);
    PopUpBucket& RemoveAllCallbacks();
    // Pop-up-wide: every button reports its key to `callback`, then asks to close.
    PopUpBucket& SetCallback(const ButtonCallback& callback);
    PopUpBucket& SetSliderProgress(float value);
    PopUpBucket& SetMaxSliderProgress(float value);
    PopUpBucket& SetAnimation(int animHash);
    // An empty name clears the picture (the image is not drawn until it gets one).
    PopUpBucket& SetImage(std::string_view sprite);

    bool HasCallback(ButtonEnum buttonEnum) const { return _callbacks.contains(buttonEnum); }
    // The first button with the key, or null.
    PopUpButtonBucket* FindButton(ButtonEnum key);

    // Set with the layout.
    bool AddToOpeningQueue = false;
    bool UseButtonsComponent = false;
    PopUpButtonProps ButtonProps;
    bool UseMutableTextsComponent = false;
    PopUpTextProps TextProps;
    bool UseAnimationsComponent = false;
    PopUpAnimator Animator;
    bool UseProgressSlider = false;
    engine::ElementRef ProgressSlider;
    bool UseMutableImageComponent = false;
    engine::ElementRef MutableImage;

private:
    struct AttachedCallback {
        Callback action;
        engine::Subscriptions attached;
    };

    engine::Canvas* Surface() const;
    engine::Slider* Slider() const;
    engine::Image* Image() const;
    void CloseRequest(bool closeAutomatically);
    static void Detach(AttachedCallback& entry);

    PopUpEnum _key;
    engine::ElementRef _canvas;
    std::map<ButtonEnum, AttachedCallback> _callbacks;
};

}  // namespace vc
