#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SpriteRegistry.h"
#include "engine/math/Color.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/TextMeasurer.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/SceneRenderer.h"
#include "platform/sdl/InputEvent.h"
#include "platform/sdl/Window.h"
#include "platform/text/FontLibrary.h"

namespace vc::platform {

// Why a display could not be made.
enum class DisplayFailure { None, NoWindow, NoRenderer };

struct DisplayOptions {
    WindowOptions window;
    std::string fontDir;  // a folder searched first for the fonts (setting); may be empty
};

// What the app's frame loop uses to show the UI on the desktop: the window and its input, the
// fonts (the TextMeasurer to give the UITree) and the renderer. One frame:
//   PollEvents -> (update the game) -> BeginFrame -> Render(list) -> [SaveScreenshot] -> Present
class Display {
public:
    // Null when no window or GL context can be made; `error` says why. The sprite table must
    // outlive the display.
    static std::unique_ptr<Display> Create(const DisplayOptions& options,
                                           const engine::SpriteRegistry* sprites,
                                           std::string* error = nullptr,
                                           DisplayFailure* failure = nullptr);
    ~Display();

    Window& GetWindow() { return *_window; }
    // Lives as long as the display; set it on the UITree so layout matches drawing.
    const engine::TextMeasurer& Measurer() const { return _fonts; }
    const FontLibrary& Fonts() const { return _fonts; }
    GlRenderer& Renderer() { return *_renderer; }

    void PollEvents(std::vector<InputEvent>& out) { _window->PollEvents(out); }
    void SetTextInputActive(bool active) { _window->SetTextInputActive(active); }

    void BeginFrame(const engine::Color& letterbox, const engine::Color& canvas);
    void Render(const engine::DrawList& list);
    // The 3D world into the canvas, after BeginFrame and before the interface's Render.
    void RenderWorld(const engine::World& world);
    SceneRenderer& WorldRenderer() { return *_sceneRenderer; }
    // Writes what has been rendered this frame as a PNG (call before Present).
    bool SaveScreenshot(const std::string& path);
    void Present();

    const RenderStats& Stats() const { return _renderer->Stats(); }

private:
    Display() = default;

    // Declared first so they are destroyed last: the renderer's GL objects need the context.
    std::unique_ptr<Window> _window;
    FontLibrary _fonts;
    std::unique_ptr<GlRenderer> _renderer;
    std::unique_ptr<SceneRenderer> _sceneRenderer;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace vc::platform
