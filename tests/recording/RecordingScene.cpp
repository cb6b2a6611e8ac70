/*
 * Builds the game scene for the recording tests, steps it frame by frame and turns its events into
 * a list of strings. The constructor fills the engine context first; Build then creates the parts,
 * wakes and starts them in a fixed order and subscribes last. Restart tears all this down and
 * builds it again on reopened storage, so references from the accessors are good only until then,
 * while the engine, the UI tree and the tween manager carry on. The accessors need the parts that
 * Build creates.
 */
#include "recording/RecordingScene.h"

#include "engine/routines/RoutineRunner.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Controllers/FlyingCurrencyController.h"
#include "game/Enums/EnumInfo.h"
#include "game/GameScene.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/UI/Panels/VideoEndPanel.h"
#include "game/UI/Panels/VideoProgressPanel.h"
#include "game/Utils/UpdateCurrency.h"

namespace vc::test {

// The real scene; the test runs the creation steps of the components it uses.
struct RecordingScene::Parts {
    explicit Parts(engine::EngineContext& engine) : scene(engine) {}

    // Must stay the first member: the pointers below are looked up in it, and members are
    // initialised in the order of their declaration. They do not own what they point to.
    GameScene scene;
    DataManager* data = scene.Get<DataManager>();
    GameManager* game = scene.Get<GameManager>();
    PopUpUniversal* popUps = scene.Get<PopUpUniversal>();
    AdsManager* adsManager = scene.Get<AdsManager>();
    VideoProgressPanel* widget = scene.Get<VideoProgressPanel>();
    VideoProgressManager* recorder = scene.Get<VideoProgressManager>();
    UpdateCurrency* counter = scene.Get<UpdateCurrency>();
    FlyingCurrencyController* flying = scene.Get<FlyingCurrencyController>();
    VideoEndPanel* endPanel = scene.Get<VideoEndPanel>();
};

RecordingScene::RecordingScene() {
    localization.SetLanguage("en");
    engine::EngineContext& e = t.Engine();
    e.ui = &ui;
    e.localization = &localization;
    e.tweens = &tweens;
    e.ads = &ads;
    // Comes last because the scene is constructed from the context filled above.
    Build();
}

RecordingScene::~RecordingScene() {
    TearDown();
}

void RecordingScene::Build() {
    _parts = std::make_unique<Parts>(t.Engine());
    Parts& p = *_parts;

    // Three coins fly to a point where the soft balance would be.
    engine::UIElement& point = ui.Root().CreateChild("SoftPoint");
    point.Transform().Place({0.5f, 1.0f}, {0.0f, -100.0f}, {80.0f, 80.0f});
    // The point and the coins are handed over before Awake and Start, so the controller has them
    // from its first step.
    p.flying->_softCurrencyPoint = &point;
    for (int i = 0; i < 3; ++i) {
        engine::UIElement& coin = ui.Root().CreateChild("Coin" + std::to_string(i));
        coin.SetActive(false);
        p.flying->_softCurrencyObjects.emplace_back(&coin);
    }

    const std::vector<engine::Component*> order{p.data,       p.game,   p.popUps,
                                                p.adsManager, p.widget, p.recorder,
                                                p.counter,    p.flying, p.endPanel};
    // Every Awake runs before the first Start, so a Start can rely on what the other parts set up
    // in Awake. Within each pass the list's order holds.
    for (engine::Component* c : order) {
        c->Awake();
    }
    for (engine::Component* c : order) {
        c->Start();
    }

    VideoProgressManager& r = *p.recorder;
    GameManager& g = *p.game;
    // Subscribing after the Start pass keeps start-up events out of the list, which then holds
    // only what the test itself brings about.
    r.AchievementNotificationAction.Subscribe(
        [this](AchievementEventEnum a) { events.push_back("Achievement:" + EnumName(a)); });
    g.StartRecordAction.Subscribe([this] { events.push_back("Start"); });
    g.FinishRecordAction.Subscribe([this] { events.push_back("Finish"); });
    g.PauseRecordAction.Subscribe([this] { events.push_back("Pause"); });
    g.ContinueRecordAction.Subscribe([this] { events.push_back("Continue"); });
    p.data->RecordedVideosUpdateAction.Subscribe([this] { events.push_back("Videos"); });
    p.endPanel->VideoEndWithIntAction.Subscribe([this] { events.push_back("WithInt"); });
    p.endPanel->VideoEndWithRewardAction.Subscribe([this] { events.push_back("WithReward"); });
    p.endPanel->VideoEndConfirmAction.Subscribe([this] { events.push_back("Confirm"); });
}

void RecordingScene::TearDown() {
    if (!_parts) {
        return;
    }
    // The parts go before the elements, because the flying currency controller holds pointers to
    // the point and the coins in the tree.
    _parts.reset();
    ui.Root().DestroyChildren();
}

DataManager& RecordingScene::Data() {
    return *_parts->data;
}
GameManager& RecordingScene::Game() {
    return *_parts->game;
}
VideoProgressManager& RecordingScene::Recorder() {
    return *_parts->recorder;
}
VideoProgressPanel& RecordingScene::Widget() {
    return *_parts->widget;
}
VideoEndPanel& RecordingScene::EndPanel() {
    return *_parts->endPanel;
}
AdsManager& RecordingScene::Ads() {
    return *_parts->adsManager;
}
PopUpUniversal& RecordingScene::PopUps() {
    return *_parts->popUps;
}

// The clock moves first so that everything after it sees the new frame's time. Queued callbacks
// run before the routines, and end-of-frame routines run last, after tweens and UI have been
// updated.
void RecordingScene::Step(float seconds) {
    t.Clock().BeginFrame(seconds);
    t.MainThread().Drain();
    t.Routines().Tick(engine::RoutineRunner::Phase::Update);
    tweens.Update(t.Clock());
    ui.Update(seconds);
    t.Routines().Tick(engine::RoutineRunner::Phase::EndOfFrame);
}

void RecordingScene::Advance(float seconds, float frame) {
    // Runs whole frames, so 0.6 s at 0.25 s a frame takes three and covers 0.75 s. The small
    // tolerance keeps rounding in the sum from adding a frame when the length divides evenly.
    // `frame` must be positive or the loop does not end.
    for (float done = 0.0f; done + 1e-4f < seconds; done += frame) {
        Step(frame);
    }
}

void RecordingScene::PauseApplication(bool paused) {
    Data().OnApplicationPause(paused);
    Recorder().OnApplicationPause(paused);
}

void RecordingScene::Restart(double secondsAway, bool pauseFirst) {
    if (pauseFirst) {
        PauseApplication(true);
    }
    TearDown();
    // The old parts are gone before storage is reopened, and the wall clock moves before Build, so
    // the new parts already see the whole absence when they start.
    t.ReopenStorage();
    t.Clock().AdvanceWall(secondsAway);
    events.clear();
    Build();
}

void RecordingScene::Record(TopicEnum topic) {
    // StartRecording takes no topic, so the topic has to be stored beforehand.
    Data().SaveVideoTopic(topic);
    Recorder().StartRecording();
}

void RecordingScene::TapToFinish(int limit) {
    // The limit keeps a video that never completes from hanging the test; the recorder is then
    // still recording on return. No frame passes between the taps.
    for (int i = 0; i < limit && Recorder().IsVideoRecording(); ++i) {
        Recorder().TapDone(1);
    }
}

bool RecordingScene::Tap(std::string_view path) {
    return ui.Tap(path).Ok();
}

std::string RecordingScene::TextAt(std::string_view path) const {
    engine::UIElement* e = ui.Find(path);
    // A missing element or text yields a message with its path, so a failed comparison says what
    // was absent.
    engine::Text* text = e != nullptr ? e->Get<engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "<no text at " + std::string(path) + ">";
}

void RecordingScene::Collect() {
    Tap("VideoEndPanel/Card/CollectButton");
    // Ten short frames; the default step of 0.25 s would cover the same time in two.
    Advance(0.5f, 0.05f);
}

void RecordingScene::CollectDouble() {
    Tap("VideoEndPanel/Card/CollectAdsButton");
    Advance(0.5f, 0.05f);
}

}  // namespace vc::test
