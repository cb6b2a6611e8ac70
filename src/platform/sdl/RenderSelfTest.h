#pragma once

#include <string>

#include "engine/assets/Theme.h"
#include "engine/ui/DrawList.h"
#include "platform/gl/GlRenderer.h"

namespace vc::platform {

struct SelfTestSceneOptions {
    // Extra rows of cards in a clipped list, to make the list longer for benchmarks.
    int extraRows = 0;
    // Moves the progress ring and fills (seconds).
    float time = 0.0f;
};

// A hand-built main screen: cards, buttons, currencies, text in English and Russian with
// emoji and sprites, a radial fill, clipping and rotation. Shows the renderer at work without
// the game.
void BuildSelfTestScene(engine::DrawList& list, const engine::Theme& theme,
                        const SelfTestSceneOptions& options = {});

struct SelfTestOptions {
    std::string outputPath;  // PNG to write
    int width = 540;
    int height = 960;
    // Render with SDL's offscreen driver (no display server needed).
    bool offscreen = true;
    std::string fontDir;
    int frames = 2;  // the screenshot is of the last one (the first fills the glyph cache)
};

struct SelfTestResult {
    bool ok = false;
    bool noContext = false;  // no window or GL context could be made at all
    std::string error;
    RenderStats stats;
    int drawableWidth = 0;
    int drawableHeight = 0;
};

// Opens a window, renders the self-test scene and writes a screenshot.
SelfTestResult RunRenderSelfTest(const SelfTestOptions& options);

}  // namespace vc::platform
