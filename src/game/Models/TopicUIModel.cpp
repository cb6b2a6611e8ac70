/*
 * Runs one topic button and the ready effect that it shares with room cards. TopicReadyEffect
 * needs Bind before Start, then loops a glow pulse and a shake until Stop or Halt. A cell is built
 * closed, gets its topic from Prepare, may be announced by SetReadyToOpen, and OpenTopic ends that
 * announcement with a short flare. Its _isOpen flag decides both whether an announcement is
 * accepted and which action a press raises. Tweens reach elements through ElementRef, since an
 * element can disappear while one is running.
 */
#include "game/Models/TopicUIModel.h"

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "engine/scene/EngineContext.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/AudioManager.h"
#include "game/SO/TopicDataSO.h"

namespace vc {
namespace {

// The pulse takes 0.8 s each way, so a full swing from 1 to 1.12 and back lasts 1.6 s. The flare
// runs once, from 0.8 to 1.4 in 0.6 s.
constexpr float kPulseScale = 1.12f;
constexpr float kPulseSeconds = 0.8f;
constexpr float kFlareScale = 1.4f;
constexpr float kFlareSeconds = 0.6f;

template <typename T>
T* FindPart(engine::UIElement& root, std::string_view path) {
    engine::UIElement* element = root.Find(path);
    T* part = element != nullptr ? element->Get<T>() : nullptr;
    if (part == nullptr) {
        engine::Log::Error("Topic cell " + root.Path() + ": missing part " + std::string(path));
    }
    return part;
}

// Scale getter and setter of an element that may go away while a tween drives it.
auto ScaleGetter(engine::ElementRef ref) {
    // The reference is captured by value, so the tween holds its own copy. Once the element is
    // gone this reads as scale 1 and the matching setter does nothing.
    return [ref] { return ref ? ref->Transform().LocalScale() : engine::Vector3::One(); };
}
auto ScaleSetter(engine::ElementRef ref) {
    return [ref](const engine::Vector3& v) {
        if (ref) {
            ref->Transform().SetLocalScale(v);
        }
    };
}

// The rest pose is fixed at scale 1 and rotation 0, not remembered from before the shake, so a
// back image laid out differently would lose its own pose.
void ResetPose(engine::UIElement* e) {
    if (e != nullptr) {
        e->Transform().SetLocalScale(1.0f);
        e->Transform().SetRotation(0.0f);
    }
}

engine::TweenManager* TweensOf(engine::EngineContext* engine) {
    return engine != nullptr ? engine->tweens : nullptr;
}

}  // namespace

// ---- TopicReadyEffect ----------------------------------------------------------------------

TopicReadyEffect::~TopicReadyEffect() {
    // Halt and not Stop: destruction ends the tweens but leaves the back image alone.
    Halt();
}

void TopicReadyEffect::Bind(engine::EngineContext* engine, engine::UIElement* glow,
                            engine::UIElement* back, ShakeStrength strength) {
    _engine = engine;
    _glow = glow;
    _back = back;
    _strength = strength;
    // Either element may be null: without a glow only the shake runs, without a back image only
    // the pulse. Hiding the glow here matters because IsGlowing reads its active state.
    if (glow != nullptr) {
        glow->SetActive(false);
    }
}

void TopicReadyEffect::Start() {
    // Clears an earlier run, so repeated calls do not stack tweens, and the pulse starts from
    // scale 1.
    Halt();
    if (engine::UIElement* glow = _glow.Get()) {
        glow->SetActive(true);
        if (engine::TweenManager* tweens = TweensOf(_engine)) {
            tweens
                ->To(ScaleGetter(glow), ScaleSetter(glow),
                     engine::Vector3{kPulseScale, kPulseScale, 1.0f}, kPulseSeconds)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetTarget(glow);
        }
    }
    engine::TweenManager* tweens = TweensOf(_engine);
    engine::UIElement* back = _back.Get();
    // The glow is already showing by now, so leaving here gives a glow without a shake. Testing
    // tweens first also guards _engine, because TweensOf gives null for a null engine.
    if (tweens == nullptr || _engine->random == nullptr || back == nullptr) {
        return;
    }
    const engine::ElementRef ref(back);
    const engine::Vector3 scale{_strength.scale, _strength.scale, _strength.scale};
    engine::TweenHandle scaleShake =
        tweens->Shake(ScaleGetter(ref), ScaleSetter(ref), *_engine->random, scale, kShakeDuration,
                      _strength.scaleVibrato, kShakeRandomness, true);
    engine::TweenHandle rotationShake =
        tweens->Shake([ref] { return ref ? ref->Transform().Rotation() : 0.0f; },
                      [ref](const float& v) {
                          if (ref) {
                              ref->Transform().SetRotation(v);
                          }
                      },
                      *_engine->random, _strength.rotation, kShakeDuration,
                      _strength.rotationVibrato, kShakeRandomness, true);
    // Join runs the rotation alongside the scale shake, so one round lasts kShakeDuration, 5 s,
    // not 10, and then repeats without end. Keeping the sequence in a member lets Halt kill it and
    // IsShaking query it.
    _shakeSequence = tweens->CreateSequence();
    _shakeSequence.Append(scaleShake).Join(rotationShake).SetLoops(-1).SetTarget(back);
}

void TopicReadyEffect::Halt() {
    _shakeSequence.Kill();
    _shakeSequence.Clear();
    // The pulse has no handle of its own and is found by its target. It must be killed before the
    // scale is reset, or its next step would overwrite the 1.
    if (engine::UIElement* glow = _glow.Get()) {
        if (engine::TweenManager* tweens = TweensOf(_engine)) {
            tweens->KillTarget(glow);
        }
        glow->Transform().SetLocalScale(1.0f);
        glow->SetActive(false);
    }
}

void TopicReadyEffect::Stop() {
    Halt();
    // Resetting has to follow Halt, otherwise a live shake would move the image again.
    ResetPose(_back.Get());
}

bool TopicReadyEffect::IsGlowing() const {
    engine::UIElement* glow = _glow.Get();
    return glow != nullptr && glow->ActiveSelf();
}

// ---- TopicUIModel --------------------------------------------------------------------------

TopicUIModel::TopicUIModel(engine::EngineContext& engine, engine::UIElement& root,
                           std::string openBackSprite, std::string closeBackSprite)
    : _engine(&engine),
      _root(&root),
      _openBackSprite(std::move(openBackSprite)),
      _closeBackSprite(std::move(closeBackSprite)) {
    _backImage = FindPart<engine::Image>(root, "Back");
    _topicImage = FindPart<engine::Image>(root, "Icon");
    _lockImage = root.Find("Lock");
    _topicNameText = FindPart<engine::Text>(root, "Name");
    // "Back" carries both the image and the button, so if that element is missing two errors are
    // logged.
    _selectTopicButton = FindPart<engine::Button>(root, "Back");
    _readyToOpenGlow.Bind(&engine, root.Find("ReadyGlow"),
                          _backImage != nullptr ? &_backImage->Element() : nullptr, kReadyShake);
    _openGlow = root.Find("OpenGlow");
    if (_openGlow) {
        _openGlow->SetActive(false);
    }
    if (_selectTopicButton != nullptr) {
        _subs.Add(_selectTopicButton->onClick, [this] { OnSelectTopicClick(); });
    }
    CloseTopic();
}

TopicUIModel::~TopicUIModel() {
    // Only the flare needs ending here; the ready effect ends its own tweens in its destructor.
    if (_openGlow) {
        if (engine::TweenManager* tweens = TweensOf(_engine)) {
            tweens->KillTarget(_openGlow.Get());
        }
    }
}

void TopicUIModel::Prepare(const TopicDataSO& data) {
    // Set first, because the element's name and the localisation key in UpdateName are both built
    // from it.
    _topicEnum = data.TopicEnum();
    if (engine::UIElement* root = _root.Get()) {
        root->SetName(EnumName(_topicEnum));
    }
    if (_topicImage != nullptr) {
        _topicImage->SetSprite(data.TopicSprite());
    }
    UpdateName();
}

void TopicUIModel::UpdateName() {
    if (_topicNameText != nullptr && _engine->localization != nullptr) {
        _topicNameText->SetText(_engine->localization->Localize(
            engine::Format::Composite("Topics.{0}", EnumName(_topicEnum))));
    }
}

void TopicUIModel::OpenTopic() {
    // Stop also straightens the back image, which a shake cut short would leave tilted. Opening a
    // cell that is already open is allowed and just replays the flare.
    _readyToOpenGlow.Stop();
    PlayOpenGlow();
    _isOpen = true;
    if (_lockImage != nullptr) {
        _lockImage->SetActive(false);
    }
    if (_backImage != nullptr) {
        _backImage->SetSprite(_openBackSprite);
    }
}

void TopicUIModel::CloseTopic() {
    // From here SetReadyToOpen is accepted again and presses go to SelectCloseTopicAction.
    _isOpen = false;
    if (_lockImage != nullptr) {
        _lockImage->SetActive(true);
    }
    if (_backImage != nullptr) {
        _backImage->SetSprite(_closeBackSprite);
    }
}

void TopicUIModel::SetReadyToOpen() {
    // An open topic has nothing left to announce; its shake would never stop.
    if (!_isOpen) {
        _readyToOpenGlow.Start();
    }
}

bool TopicUIModel::IsOpenGlowing() const {
    return _openGlow && _openGlow->ActiveSelf();
}

void TopicUIModel::PlayOpenGlow() {
    engine::UIElement* glow = _openGlow.Get();
    engine::TweenManager* tweens = TweensOf(_engine);
    // Without animation the flare would never fade, so it is left out.
    if (glow == nullptr || tweens == nullptr) {
        return;
    }
    // A flare still growing from an earlier opening would drive the same scale, and its completion
    // would hide the new one too early.
    tweens->KillTarget(glow);
    glow->SetActive(true);
    glow->Transform().SetLocalScale(0.8f);
    tweens
        ->To(ScaleGetter(glow), ScaleSetter(glow), engine::Vector3{kFlareScale, kFlareScale, 1.0f},
             kFlareSeconds)
        .SetTarget(glow)
        .OnComplete([ref = _openGlow] {
            // The callback captures the reference and not the cell, so it needs only the glow
            // element. It restores scale 1 once the flare is hidden.
            if (ref) {
                ref->SetActive(false);
                ref->Transform().SetLocalScale(1.0f);
            }
        });
}

void TopicUIModel::OnSelectTopicClick() {
    // The state is read at the moment of the press, so a cell opened later switches actions
    // without subscribing again.
    if (_isOpen) {
        SelectTopicAction.Invoke(_topicEnum);
    } else {
        SelectCloseTopicAction.Invoke(_topicEnum);
    }
}

}  // namespace vc
