/*
 * Draws one animated scene at chosen times on a hidden display and compares the pixels read back.
 * Two frames at time 0 warm up the glyph atlas, then time 0.7 is drawn once with partial repaint
 * and once without. The repainted area is checked on both, so the comparison cannot pass with two
 * whole frames.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/assets/SpriteRegistry.h"
#include "engine/assets/Theme.h"
#include "engine/ui/DrawList.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/RenderSelfTest.h"

namespace {

using namespace vc;

// A frame that repaints only what changed since the last one looks exactly like the same frame
// drawn whole.
TEST(PartialRepaint, GivesTheSamePixelsAsAWholeFrame) {
    // Must be set before the display is created, which is when SDL picks its video driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SpriteRegistry sprites;
    sprites.Load(engine::SpriteRegistry::DefaultPath());
    engine::Theme theme;
    theme.Load(engine::Theme::DefaultPath());
    platform::DisplayOptions options;
    options.window.hidden = true;
    std::string error;
    auto display = platform::Display::Create(options, &sprites, &error);
    if (!display) {
        GTEST_SKIP() << "no OpenGL context available: " << error;
    }
    engine::DrawList list;
    auto frame = [&](float time) {
        platform::BuildSelfTestScene(list, theme, {0, time});
        display->BeginFrame(theme.GetColor("letterbox"), theme.GetColor("background_bottom"));
        display->Render(list);
        std::vector<std::uint8_t> pixels;
        int width = 0;
        int height = 0;
        // Read before Present, since the back buffer's contents are not guaranteed after a swap.
        EXPECT_TRUE(display->Renderer().ReadPixels(pixels, width, height));
        display->Present();
        return pixels;
    };
    const int fullArea =
        display->GetWindow().DrawableWidth() * display->GetWindow().DrawableHeight();

    frame(0.0f);
    frame(0.0f);  // the glyphs are all in the atlas from here on
    std::vector<std::uint8_t> partial = frame(0.7f);
    // A copy, because the next frame updates the statistics.
    const platform::PixelRect repainted = display->Stats().repainted;
    EXPECT_GT(repainted.width * repainted.height, 0);
    // Under half the area proves that this frame really was a partial one.
    EXPECT_LT(repainted.width * repainted.height, fullArea / 2);

    display->Renderer().SetPartialRepaint(false);
    std::vector<std::uint8_t> whole = frame(0.7f);
    EXPECT_EQ(display->Stats().repainted.width * display->Stats().repainted.height, fullArea);
    ASSERT_EQ(partial.size(), whole.size());
    // Compared as a bool so that a mismatch does not print both pixel buffers.
    EXPECT_TRUE(partial == whole);
}

}  // namespace
