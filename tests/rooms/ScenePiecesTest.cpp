/*
 * Tests two small scene components without a full scene: a ring of blinking lamps and an object
 * turned by dragging. The fixture supplies a UI tree, tweens and a test clock, and time passes
 * only in Frames. Components that need an Update are listed by the test itself, and both are
 * destroyed by hand at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UITree.h"
#include "game/Models/LampsBlinkAnimation.h"
#include "game/Modules/RotationSystem/RotationController.h"
#include "support/TestEngine.h"

using namespace vc;

namespace {

struct ScenePieces : ::testing::Test {
    test::TestEngine t;
    engine::UITree ui;
    engine::TweenManager tweens;

    void SetUp() override {
        t.Engine().ui = &ui;
        t.Engine().tweens = &tweens;
    }
    // The clock moves first so that components, routines and tweens see the same time step, in
    // that order.
    void Frames(float seconds) {
        for (int i = 0; i < std::lround(seconds * 60.0f); ++i) {
            t.Clock().BeginFrame(1.0f / 60.0f);
            for (auto* c : components) {
                c->Update();
            }
            t.Routines().Tick(engine::RoutineRunner::Phase::Update);
            tweens.Update(t.Clock());
        }
    }
    // Not owned: these point at objects local to a test, so Frames must not run once they are
    // gone.
    std::vector<engine::Component*> components;
};

}  // namespace

TEST_F(ScenePieces, TheLampRingRunsOnceAndTheEvenLampsLightFirst) {
    LampsBlinkAnimation ring;
    ring.SetEngine(&t.Engine());
    // Each lamp is a pair of objects, one for off and one for on, told apart by name.
    auto lamp = [&](const std::string& name) {
        return LampViewModel(&ui.Root().CreateChild(name + "Off"),
                             &ui.Root().CreateChild(name + "On"));
    };
    ring._evenLampViewModels = {lamp("E0"), lamp("E1")};
    ring._oddLampViewModels = {lamp("O0")};
    ring._pointerRect = &ui.Root().CreateChild("Pointer");
    EXPECT_FALSE(ring._evenLampViewModels[0].IsOn());  // lamps start off
    ring.Animate();
    // The second call must not start another routine, or two would switch the lamps against each
    // other.
    ring.Animate();
    EXPECT_EQ(t.Routines().ActiveCount(), 1u);
    EXPECT_TRUE(ring._evenLampViewModels[0].IsOn());
    EXPECT_TRUE(ring._evenLampViewModels[1].IsOn());
    EXPECT_FALSE(ring._oddLampViewModels[0].IsOn());
    // The extra 0.02 s is a little more than one frame, enough to get past the first switch but
    // not to the next.
    Frames(ring._blinkDelay + 0.02f);
    EXPECT_FALSE(ring._evenLampViewModels[0].IsOn());
    EXPECT_TRUE(ring._oddLampViewModels[0].IsOn());
    ring.StopAnimation();
    EXPECT_FALSE(ring.IsRunning());
    ring.Destroy();
}

TEST_F(ScenePieces, DraggingTurnsTheObjectAndItTurnsBackUnlessPressedAgain) {
    auto& area = ui.Root().CreateChild("Area");
    // The area fills the screen so that the pointer positions below land on it.
    area.Transform().Stretch();
    area.Add<engine::Image>().SetColor(engine::Color::Clear());
    area.Add<engine::PointerEvents>();
    engine::SceneObject podium("Podium");
    RotationController rotation;
    rotation.SetEngine(&t.Engine());
    components.push_back(&rotation);
    rotation._inputTrigger = &area;
    rotation._rotationTransform = &podium;
    // Enabled last, when the trigger and the object to turn are both set.
    rotation.SetEnabled(true);

    // Pointer events are matched against laid-out rectangles, so the layout has to run before the
    // first press.
    ui.RunLayout();
    ui.PointerDown({500, 900});
    ui.PointerMove({600, 900});
    Frames(0.25f);
    float turned = podium.LocalEulerAngles().y;
    EXPECT_LT(turned, -10.0f);  // dragging right turns by a negative angle
    ui.PointerUp({600, 900});
    // Half a second is shorter than the wait before the return, so the angle must not have moved.
    Frames(0.5f);
    EXPECT_NEAR(podium.LocalEulerAngles().y, turned, 1e-3f);  // waiting out the delay
    // A press within the delay cancels the return; resting at the press point turns nothing.
    ui.PointerDown({600, 900});
    Frames(1.0f);
    EXPECT_NEAR(podium.LocalEulerAngles().y, turned, 1e-3f);
    ui.PointerUp({600, 900});
    // Long enough for both the wait and the turn back to zero.
    Frames(2.2f);
    EXPECT_NEAR(podium.LocalEulerAngles().y, 0.0f, 1e-3f);
    rotation.Destroy();
}
