/*
 * Drives one booster icon: Activate shows it with its picture and starts the shake, a click or
 * Lock disables its button, and Deactivate hides it. A click is only passed on through
 * OnBoosterClickedAction; starting the booster is left to the listener. After construction the
 * icon is reached through a reference that may give null, and then nothing changes on screen.
 * Subclasses use SetText and SetPartActive for the parts their kind has.
 */
#include "game/Models/Boosters/BaseBoosterModel.h"

#include <algorithm>

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/scene/EngineContext.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/AudioManager.h"

namespace vc {
namespace {
constexpr float kShakePause = 3.0f;
}

BaseBoosterModel::BaseBoosterModel(engine::EngineContext& engine, engine::UIElement& root,
                                   BoosterClassEnum type)
    : _engine(&engine), _modelType(type), _rect(&root) {
    if (auto* button = root.Get<engine::Button>()) {
        _subs.Add(button->onClick, [this] { OnClicked(); });
    }
    root.SetActive(false);
}

BaseBoosterModel::~BaseBoosterModel() {
    // The shake loops without end, so it has to be killed before its handle is lost.
    StopShake();
}

void BaseBoosterModel::OnClicked() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(SoundEnum::ButtonClick);
    }
    if (engine::UIElement* root = _rect.Get()) {
        if (auto* button = root->Get<engine::Button>()) {
            // Disabled before the listeners are told, so a second tap cannot report the same
            // offer; the next Activate enables it again.
            button->SetInteractable(false);
        }
    }
    OnBoosterClickedAction.Invoke(*this);
}

void BaseBoosterModel::Activate(const BoosterDataSO& data) {
    engine::UIElement* root = _rect.Get();
    if (root == nullptr) {
        return;
    }
    if (auto* button = root->Get<engine::Button>()) {
        button->SetInteractable(true);
    }
    const bool russian =
        _engine->localization != nullptr && _engine->localization->CurrentLanguage() == "ru";
    if (engine::UIElement* picture = root->Find("Picture")) {
        if (auto* image = picture->Get<engine::Image>()) {
            image->SetSprite(russian ? data._boosterRusSprite : data._boosterEngSprite);
        }
    }
    _currentData = data;
    root->SetActive(true);
    StartShake();
}

void BaseBoosterModel::Lock(int /*seconds*/) {
    StopShake();
    if (engine::UIElement* root = _rect.Get()) {
        if (auto* button = root->Get<engine::Button>()) {
            button->SetInteractable(false);
        }
    }
}

void BaseBoosterModel::Deactivate() {
    StopShake();
    if (engine::UIElement* root = _rect.Get()) {
        root->SetActive(false);
    }
}

std::string BaseBoosterModel::TimeText(int total, int elapsed) {
    // Clamped so that an elapsed time past the total gives 00:00:00; 3725 seconds left give
    // 01:02:05.
    const int r = std::max(0, total - elapsed);
    return engine::Format::Composite(TIME_FORMATTER_HOURS, r / 3600, (r % 3600) / 60, r % 60);
}

// A missing element or text is skipped silently, so callers need not check that the icon has the
// part.
void BaseBoosterModel::SetText(std::string_view path, const std::string& text) const {
    engine::UIElement* root = _rect.Get();
    engine::UIElement* e = root != nullptr ? root->Find(path) : nullptr;
    if (auto* t = e != nullptr ? e->Get<engine::Text>() : nullptr) {
        t->SetText(text);
    }
}

void BaseBoosterModel::SetPartActive(std::string_view path, bool active) const {
    engine::UIElement* root = _rect.Get();
    if (engine::UIElement* e = root != nullptr ? root->Find(path) : nullptr) {
        e->SetActive(active);
    }
}

// A wiggle, then a pause, over and over while the offer waits.
void BaseBoosterModel::StartShake() {
    // Ends a running shake first, so that repeated calls leave a single tween on the icon.
    StopShake();
    engine::UIElement* root = _rect.Get();
    if (root == nullptr || _engine->tweens == nullptr) {
        return;
    }
    // The lambdas copy this reference and check it on each call, since the endless tween may still
    // run when the element has gone.
    const engine::ElementRef ref(root);
    auto sequence = _engine->tweens->CreateSequence();
    // With the default fields the punch has a strength of 40 * 0.35 = 14 degrees and a duration of
    // 0.15 * 4 = 0.6.
    sequence.Append(_engine->tweens->Punch(
        [ref] {
            engine::UIElement* e = ref.Get();
            return e != nullptr ? e->Transform().Rotation() : 0.0f;
        },
        [ref](float degrees) {
            if (engine::UIElement* e = ref.Get()) {
                e->Transform().SetRotation(degrees);
            }
        },
        _baseAnimationForce * 0.35f, _baseAnimationDuration * 4.0f, 2, 1.0f));
    sequence.AppendInterval(kShakePause);
    sequence.SetLoops(-1);
    _shake = sequence.AsTween();
}

void BaseBoosterModel::StopShake() {
    if (_shake.IsActive()) {
        _shake.Kill();
    }
    _shake = engine::TweenHandle();
    // The kill may catch the icon in mid-wiggle, so its rotation is set back to zero.
    if (engine::UIElement* root = _rect.Get()) {
        root->Transform().SetRotation(0.0f);
    }
}

}  // namespace vc
