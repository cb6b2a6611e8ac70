#pragma once

#include <string>
#include <string_view>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/TopicEnum.h"
#include "game/Extensions/IContentable.h"

namespace vc::engine {
struct EngineContext;
class Button;
class Image;
class Text;
class UIElement;
}  // namespace vc::engine

namespace vc {

class TopicDataSO;

// The "ready to open" look of a topic button or a room card: a pulsing glow and a shake of the
// card's back image that starts again each time it ends. Stopping hides the glow, kills the
// shake and puts the back image upright at its normal size.
class TopicReadyEffect {
public:
    struct ShakeStrength {
        float scale;
        int scaleVibrato;
        float rotation;
        int rotationVibrato;
    };
    static constexpr float kShakeDuration = 5.0f;
    static constexpr float kShakeRandomness = 90.0f;

    TopicReadyEffect() = default;
    ~TopicReadyEffect();
    TopicReadyEffect(const TopicReadyEffect&) = delete;
    TopicReadyEffect& operator=(const TopicReadyEffect&) = delete;

    void Bind(engine::EngineContext* engine, engine::UIElement* glow, engine::UIElement* back,
              ShakeStrength strength);
    void Start();
    void Stop();
    // Stops the glow and the shake without touching the back image.
    void Halt();
    bool IsGlowing() const;
    bool IsShaking() const { return _shakeSequence.IsActive(); }

private:
    engine::EngineContext* _engine = nullptr;
    engine::ElementRef _glow;
    engine::ElementRef _back;
    ShakeStrength _strength{};
    engine::Sequence _shakeSequence;
};

// One topic button of a room card: icon, name, lock, glows. Open topics start a recording
// when pressed, closed ones ask for their missing tasks.
class TopicUIModel : public IContentable<vc::TopicEnum> {
public:
    static constexpr TopicReadyEffect::ShakeStrength kReadyShake{0.05f, 5, 5.0f, 10};

    engine::Action<vc::TopicEnum> SelectTopicAction;
    engine::Action<vc::TopicEnum> SelectCloseTopicAction;

    // Binds the cell's parts below `root` (children "Back", "Icon", "Lock", "Name",
    // "ReadyGlow", "OpenGlow"; the button sits on "Back") and its button. The cell starts
    // closed.
    TopicUIModel(engine::EngineContext& engine, engine::UIElement& root, std::string openBackSprite,
                 std::string closeBackSprite);
    ~TopicUIModel() override;
    TopicUIModel(const TopicUIModel&) = delete;
    TopicUIModel& operator=(const TopicUIModel&) = delete;

    // Takes the topic as its key, shows its icon and its localised name.
    void Prepare(const TopicDataSO& data);
    void UpdateName();

    void OpenTopic();
    void CloseTopic();
    // Glows and shakes until the topic is opened.
    void SetReadyToOpen();

    vc::TopicEnum Key() const override { return _topicEnum; }
    bool IsOpen() const { return _isOpen; }
    bool IsShaking() const { return _readyToOpenGlow.IsShaking(); }
    bool IsReadyGlowing() const { return _readyToOpenGlow.IsGlowing(); }
    bool IsOpenGlowing() const;
    engine::UIElement* Root() const { return _root.Get(); }
    engine::Text* TopicNameText() const { return _topicNameText; }
    engine::Image* BackImage() const { return _backImage; }
    engine::UIElement* LockImage() const { return _lockImage; }

private:
    void OnSelectTopicClick();
    void PlayOpenGlow();

    engine::EngineContext* _engine;
    engine::ElementRef _root;
    std::string _openBackSprite;
    std::string _closeBackSprite;
    engine::Image* _backImage = nullptr;
    engine::Image* _topicImage = nullptr;
    engine::UIElement* _lockImage = nullptr;
    engine::Text* _topicNameText = nullptr;
    engine::Button* _selectTopicButton = nullptr;
    TopicReadyEffect _readyToOpenGlow;
    engine::ElementRef _openGlow;
    vc::TopicEnum _topicEnum = vc::TopicEnum::None;
    bool _isOpen = false;
    engine::Subscriptions _subs;
};

}  // namespace vc
