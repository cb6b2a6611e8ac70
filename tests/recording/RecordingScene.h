#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/services/NullAdsService.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITree.h"
#include "game/Enums/TopicEnum.h"
#include "support/TestEngine.h"

namespace vc {
class AdsManager;
class DataManager;
class FlyingCurrencyController;
class GameManager;
class GameScene;
class PopUpUniversal;
class UpdateCurrency;
class VideoEndPanel;
class VideoProgressManager;
class VideoProgressPanel;
}  // namespace vc

namespace vc::test {

// The recording loop on the test engine: the game scene's player state, calculator and game
// manager, with the recorder, its widget, the video end panel, adverts, pop-ups and the
// currency animations on top. Frames advance the manual clock; Restart quits and starts again
// from storage, as leaving the game does.
class RecordingScene {
public:
    RecordingScene();
    ~RecordingScene();

    DataManager& Data();
    GameManager& Game();
    VideoProgressManager& Recorder();
    VideoProgressPanel& Widget();
    VideoEndPanel& EndPanel();
    AdsManager& Ads();
    PopUpUniversal& PopUps();

    void Step(float seconds = 1.0f / 60.0f);
    void Advance(float seconds, float frame = 0.25f);
    // Pauses the application (unless it was killed), lets `secondsAway` pass on the wall clock
    // and starts again from storage.
    void Restart(double secondsAway, bool pauseFirst = true);
    void PauseApplication(bool paused);

    void Record(TopicEnum topic = TopicEnum::Music);
    // Taps until the video is done (at most `limit` taps).
    void TapToFinish(int limit = 10000);
    bool Tap(std::string_view path);
    std::string TextAt(std::string_view path) const;
    // Clicks the end panel's collect buttons and lets the coins fly.
    void Collect();
    void CollectDouble();

    // Events of the recorder, the relay and the end panel, as raised: "Start", "Finish",
    // "Pause", "Continue", "Achievement:<event>", "Videos", "WithInt", "WithReward", "Confirm".
    std::vector<std::string> events;

    TestEngine t;
    engine::UITree ui;
    engine::Localization localization{engine::Localization::DefaultDirectory()};
    engine::TweenManager tweens;
    engine::NullAdsService ads;

private:
    struct Parts;
    void Build();
    void TearDown();

    std::unique_ptr<Parts> _parts;
};

}  // namespace vc::test
