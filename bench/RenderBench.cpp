/*
 * Measures the 2D interface path on the self-test screen, from turning a draw list into quads on
 * the CPU up to opening a window and showing its first frame. The scene builder fills a draw list
 * from the theme, and the display draws that list and presents it. Benchmarks that need a window
 * share the same loading, opening and frame steps, and stop when no display comes back. The
 * tessellation benchmark needs no window and calls the text and quad classes directly.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/assets/SpriteRegistry.h"
#include "engine/assets/Theme.h"
#include "engine/ui/DrawList.h"
#include "platform/gl/QuadBatcher.h"
#include "platform/gl/UiTessellator.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/RenderSelfTest.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/FontLocator.h"
#include "platform/text/GlyphCache.h"

namespace {

using vc::engine::DrawList;
using vc::engine::SpriteRegistry;
using vc::engine::Theme;
using vc::platform::Display;
using vc::platform::DisplayOptions;

// About 300 draw commands: the self-test screen with a longer card list.
constexpr int kExtraRows = 14;

// Declare it before the display, which is given a pointer to the sprites, so that it is destroyed
// after the display.
struct Content {
    SpriteRegistry sprites;
    Theme theme;
    Content() {
        sprites.Load(SpriteRegistry::DefaultPath());
        theme.Load(Theme::DefaultPath());
    }
};

// A hidden offscreen window; null (and the benchmark skipped) when GL is unavailable.
std::unique_ptr<Display> OpenDisplay(const Content& content, benchmark::State& state) {
    // The last argument 0 leaves a video driver set in the environment in place.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    DisplayOptions options;
    options.window.hidden = true;
    options.window.vsync = false;
    auto display = Display::Create(options, &content.sprites);
    if (!display) {
        // Skipping does not leave the benchmark function, so each caller must still test for null
        // and return.
        state.SkipWithError("no OpenGL context");
    }
    return display;
}

void Frame(Display& display, const Content& content, const DrawList& list) {
    display.BeginFrame(content.theme.GetColor("letterbox"),
                       content.theme.GetColor("background_bottom"));
    display.Render(list);
    // Finishing before presenting makes the measured time include the drawing itself, not just the
    // submission of its commands.
    display.Renderer().Finish();
    display.Present();
}

// Build, draw and present one full frame at 540 x 960 (software GL when run offscreen).
void RenderFullFrame(benchmark::State& state) {
    Content content;
    auto display = OpenDisplay(content, state);
    if (!display) {
        return;
    }
    display->Renderer().SetPartialRepaint(state.range(0) != 0);
    DrawList list;
    float time = 0.0f;
    double repainted = 0.0;
    for (auto _ : state) {
        // The list is rebuilt inside the loop, so the time of building the scene is part of the
        // result.
        vc::platform::BuildSelfTestScene(list, content.theme, {kExtraRows, time});
        Frame(*display, content, list);
        // The animation moves 1/60 s per iteration whatever the real speed, so a slow and a fast
        // machine draw the same sequence of frames.
        time += 1.0f / 60.0f;
        const auto& area = display->Stats().repainted;
        // A repainted area of 540 x 960 adds 518400 pixels. The sum is divided by the iteration
        // count when reported, so 100 such frames still show 518400.
        repainted += static_cast<double>(area.width) * area.height;
    }
    // The counters for commands, quads and draw calls describe the last frame, not an average.
    const auto& stats = display->Stats();
    state.counters["commands"] = static_cast<double>(stats.commands);
    state.counters["quads"] = stats.quads;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["repaintedPixels"] =
        benchmark::Counter(repainted, benchmark::Counter::kAvgIterations);
}
// 0: every frame drawn whole; 1: only what the animation changed.
BENCHMARK(RenderFullFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The glyph cache on a steady screen: after the first frame everything should be a hit.
void TextCacheSteadyScreen(benchmark::State& state) {
    Content content;
    auto display = OpenDisplay(content, state);
    if (!display) {
        return;
    }
    DrawList list;
    vc::platform::BuildSelfTestScene(list, content.theme, {kExtraRows, 0.0f});
    // This untimed frame fills the glyph cache. The loop then draws the same unchanged list, so
    // its look-ups repeat those already made.
    Frame(*display, content, list);
    double rate = 0.0;
    for (auto _ : state) {
        Frame(*display, content, list);
        rate = display->Stats().textCacheHitRate;
    }
    state.counters["hitRate"] = rate;
    state.counters["lookups"] =
        static_cast<double>(display->Stats().glyphHits + display->Stats().glyphMisses);
}
BENCHMARK(TextCacheSteadyScreen)->Unit(benchmark::kMillisecond)->Iterations(30);

// Creating the window and GL context, loading fonts and content, first presented frame.
void WindowStartToFirstFrame(benchmark::State& state) {
    // Everything is created inside the loop, so each iteration starts over with new content and a
    // new window. Closing them at the end of the iteration is timed as well.
    for (auto _ : state) {
        Content content;
        auto display = OpenDisplay(content, state);
        if (!display) {
            return;
        }
        DrawList list;
        vc::platform::BuildSelfTestScene(list, content.theme, {kExtraRows, 0.0f});
        Frame(*display, content, list);
    }
}
// Three iterations in each of five repetitions open the window 15 times, and only the aggregates
// over the repetitions are printed.
BENCHMARK(WindowStartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The CPU side alone: draw list to quads (layout, glyph look-ups, batching).
void TessellateScene(benchmark::State& state) {
    Content content;
    vc::platform::FontLibrary fonts;
    fonts.Load(vc::platform::FontLocator::Locate());
    vc::platform::GlyphCache cache;
    // The tessellator is built on the fonts, the cache and the sprites, so all three are declared
    // before it and outlive it.
    vc::platform::UiTessellator tessellator(fonts, cache, &content.sprites);
    // With no window to take a size from, the framebuffer size is given by hand.
    tessellator.SetFramebuffer(540, 960);
    vc::platform::QuadBatcher batcher;
    DrawList list;
    vc::platform::BuildSelfTestScene(list, content.theme, {kExtraRows, 0.0f});
    // No warm-up runs here: the first iteration meets an empty glyph cache, and later ones reuse
    // the same cache and batcher.
    for (auto _ : state) {
        tessellator.Build(list, batcher);
        benchmark::DoNotOptimize(batcher.QuadCount());
    }
    state.counters["quads"] = static_cast<double>(batcher.QuadCount());
}
BENCHMARK(TessellateScene)->Unit(benchmark::kMicrosecond);

}  // namespace
