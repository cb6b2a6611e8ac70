/*
 * Drives a ColorPaletteController through a small UI tree and checks which colour lies under the
 * marker, how drags and flicks change the hue, and when a new pick is announced. The Wheel helper
 * wires the elements, engine services and palette together and then runs Awake. Tests either set
 * the hue and call UpdateHue themselves, or send pointer events followed by Step, which moves the
 * clock on before Update. Announced colours collect in `changes`. The last test needs none of this
 * and only parses JSON.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/services/NullHapticsService.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "game/Controllers/ColorPaletteController.h"
#include "support/TestEngine.h"

namespace vc::test {
namespace {

constexpr float kPi = 3.14159265f;
// Drags stay inside the wheel, whose half width is 360, and clear of the marker, whose near edge
// is 380 from the centre.
constexpr float kRadius = 300.0f;

// A wheel of eight colours in the middle of the screen with its marker at `markerDegrees`
// (counter-clockwise from the right) and a preview image.
class Wheel {
public:
    explicit Wheel(float markerDegrees = 0.0f) {
        t.Engine().ui = &ui;
        t.Engine().haptics = &haptics;
        engine::UIElement& wheel = ui.Root().CreateChild("Wheel");
        wheel.Transform().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 720.0f});
        wheel.Add<engine::Image>();
        const float a = markerDegrees * kPi / 180.0f;
        engine::UIElement& marker = ui.Root().CreateChild("Marker");
        marker.Transform().Place({0.5f, 0.5f}, {400.0f * std::cos(a), 400.0f * std::sin(a)},
                                 {40.0f, 40.0f});
        engine::UIElement& preview = ui.Root().CreateChild("Preview");
        preview.Add<engine::Image>().SetRaycastTarget(false);
        for (int i = 0; i < 8; ++i) {
            // The red channel differs in each colour, which SelectedIndex relies on to tell them
            // apart.
            palette._colors.push_back({0.1f * static_cast<float>(i), 0.5f, 0.2f});
        }
        palette._colorsFile.clear();
        // Elements and colours have to be in place before Awake. Subscribing comes after it, so
        // `changes` leaves out anything announced during Awake.
        palette._paletteImage = &wheel;
        palette._picker = &marker;
        palette._pickedColorImage = &preview;
        palette.SetEngine(&t.Engine());
        palette.Awake();
        palette.OnColorChangedAction.Subscribe(
            [this](const engine::Color& c) { changes.push_back(c); });
    }
    // Ends the palette while the elements it points to and the list its subscriber writes to still
    // exist; `changes` is the first member to be destroyed.
    ~Wheel() { palette.Destroy(); }

    void Step(float seconds = 1.0f / 60.0f) {
        t.Clock().BeginFrame(seconds);
        palette.Update();
    }
    void Advance(float seconds) {
        // Rounding to the nearest frame keeps 0.1 s at 6 frames even if the float product lands a
        // little below 6.
        const int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) {
            Step();
        }
    }
    engine::Vector2 Centre() { return ui.Find("Wheel")->Transform().WorldPosition(); }
    // Drags around the centre from one angle to another (degrees, counter-clockwise), a frame
    // per step.
    void DragArc(float fromDegrees, float toDegrees, int steps = 10) {
        auto at = [this](float degrees) {
            const float a = degrees * kPi / 180.0f;
            return Centre() + engine::Vector2{kRadius * std::cos(a), kRadius * std::sin(a)};
        };
        ui.PointerDown(at(fromDegrees));
        for (int i = 1; i <= steps; ++i) {
            ui.PointerMove(at(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) /
                                                static_cast<float>(steps)));
            Step();
        }
    }
    // Looks the selected colour up by value and returns the number of colours when nothing
    // matches, an index that no test expects.
    std::size_t SelectedIndex() const {
        for (std::size_t i = 0; i < palette.Colors().size(); ++i) {
            if (palette.Colors()[i] == palette.SelectedColor()) {
                return i;
            }
        }
        return palette.Colors().size();
    }

    TestEngine t;
    engine::UITree ui;
    engine::NullHapticsService haptics;
    ColorPaletteController palette;
    std::vector<engine::Color> changes;
};

TEST(ColorWheel, PicksTheSegmentUnderTheMarker) {
    struct Case {
        float marker;
        float hue;
        std::size_t colour;
    };
    // The index is the whole part of 8 x (marker / 360 + hue), with the sum wrapped into 0..1. At
    // 90 degrees and hue 0.8 the sum 1.05 wraps to 0.05, which gives 0.4 and colour 0; 180 degrees
    // and 0.1 give 4.8 and colour 4. Hues 0.49 and 0.5 lie on either side of the edge between
    // colours 3 and 4.
    const Case cases[] = {
        {0.0f, 0.0f, 0},  {0.0f, 0.49f, 3}, {0.0f, 0.5f, 4},   {0.0f, 0.999f, 7},
        {90.0f, 0.0f, 2}, {90.0f, 0.8f, 0}, {270.0f, 0.3f, 0}, {180.0f, 0.1f, 4},
    };
    for (const Case& c : cases) {
        Wheel wheel(c.marker);
        wheel.palette.SetCurrentHue(c.hue);
        wheel.palette.UpdateHue();
        EXPECT_EQ(wheel.SelectedIndex(), c.colour) << "marker " << c.marker << " hue " << c.hue;
        EXPECT_FLOAT_EQ(wheel.ui.Find("Wheel")->Transform().Rotation(), -360.0f * c.hue);
    }
}

TEST(ColorWheel, SegmentsArePaintedAroundTheWheel) {
    Wheel wheel;
    engine::UIElement& picture = *wheel.ui.Find("Wheel");
    // Stops here if a segment is missing, because the loop dereferences each child.
    ASSERT_EQ(picture.ChildCount(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        const engine::UIElement& segment = *picture.Child(i);
        EXPECT_FLOAT_EQ(segment.Transform().Rotation(), 45.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(segment.Get<engine::Image>()->FillAmount(), 0.125f);
        EXPECT_EQ(segment.Get<engine::Image>()->Color(), wheel.palette.Colors()[i]);
    }
}

TEST(ColorWheel, QuarterTurnDragTurnsTheHueByAQuarter) {
    struct Case {
        float from;
        float to;
        float hue;
    };
    // Clockwise adds to the hue; the other way wraps round below zero.
    const Case cases[] = {{0.0f, -90.0f, 0.25f}, {90.0f, 180.0f, 0.75f}};
    for (const Case& c : cases) {
        Wheel wheel;
        wheel.DragArc(c.from, c.to);
        EXPECT_NEAR(wheel.palette.CurrentHue(), c.hue, 1e-4f) << c.from << " to " << c.to;
        // With the marker at 0 degrees the hue alone decides: 0.25 x 8 is colour 2 and 0.75 x 8 is
        // colour 6.
        EXPECT_EQ(wheel.SelectedIndex(), static_cast<std::size_t>(c.hue * 8.0f));
    }
}

TEST(ColorWheel, FlickSlowsByTheRatePerSecondAndStops) {
    Wheel wheel;
    wheel.palette.IsAccountSetup = false;
    wheel.palette.omega = 100.0f;
    wheel.Advance(1.0f);
    // The speed keeps 0.135 of its value per second, however many frames that second is cut into.
    EXPECT_NEAR(wheel.palette.omega, 13.5f, 0.01f);
    wheel.Advance(1.25f);  // 100 x 0.135^2.25 is about 1.1
    EXPECT_GT(wheel.palette.omega, 1.0f);
    // Six more frames would leave about 0.9. A speed that low is set to exactly zero, so the hue
    // then stays put.
    wheel.Advance(0.1f);
    EXPECT_EQ(wheel.palette.omega, 0.0f);
    const float hue = wheel.palette.CurrentHue();
    wheel.Advance(1.0f);
    EXPECT_EQ(wheel.palette.CurrentHue(), hue);
}

TEST(ColorWheel, ReleasedDragCoastsOnlyOnceTheSetupShowsIt) {
    for (bool setupShown : {false, true}) {
        Wheel wheel;
        wheel.palette.IsAccountSetup = !setupShown;
        // Ten degrees clockwise per frame takes the hue to about 0.167 and leaves a forward speed
        // for the release to carry on.
        wheel.DragArc(0.0f, -60.0f, 6);
        wheel.ui.PointerUp(wheel.ui.PointerPosition());
        const float released = wheel.palette.CurrentHue();
        wheel.Advance(0.5f);
        if (setupShown) {
            EXPECT_GT(wheel.palette.CurrentHue(), released);
        } else {
            EXPECT_EQ(wheel.palette.CurrentHue(), released);
        }
    }
}

TEST(ColorWheel, ThePickedColourIsAnnouncedOnlyWhenItChanges) {
    Wheel wheel;
    wheel.palette.SetCurrentHue(0.49f);
    wheel.palette.UpdateHue();
    // A second update at the same hue has to stay silent.
    wheel.palette.UpdateHue();
    wheel.palette.SetCurrentHue(0.4f);  // still colour 3
    wheel.palette.UpdateHue();
    ASSERT_EQ(wheel.changes.size(), 1u);
    EXPECT_EQ(wheel.changes.front(), wheel.palette.Colors()[3]);
    // Pulses are counted from construction, so a pulse during Awake would show up here too.
    EXPECT_EQ(wheel.haptics.PulseCount(), 1);
    EXPECT_EQ(wheel.ui.Find("Preview")->Get<engine::Image>()->Color(), wheel.palette.Colors()[3]);
    wheel.palette.SetCurrentHue(0.5f);
    wheel.palette.UpdateHue();
    EXPECT_EQ(wheel.changes.size(), 2u);
    EXPECT_EQ(wheel.haptics.PulseCount(), 2);
}

TEST(ColorWheel, BadSkinTonesAreNamed) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"skinTones": [{"name": "Sand", "color": "#12345"}]})",
         "tones.json: skinTones[0] (Sand): color"},
        {R"({"skinTones": [{"color": "#123456"}]})", "skinTones[0]: name"},
        {R"({"tones": []})", "tones.json: skinTones: expected a list"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // No engine is set and Awake is not run: loading from a string works without either.
        ColorPaletteController palette;
        EXPECT_FALSE(palette.LoadColorsFromString(c.json, "tones.json"));
        EXPECT_TRUE(log.Contains(c.message)) << c.json;
    }
}

}  // namespace
}  // namespace vc::test
