/*
 * Ties the window, fonts, 2D renderer and 3D scene renderer into one object that draws a frame.
 * Both renderers draw into a canvas framebuffer owned by the 2D renderer, and Present copies it to
 * the window. BeginFrame therefore comes first each frame and Present last, with the world drawn
 * before the interface.
 */
#include "platform/sdl/Display.h"

#include "engine/log/Log.h"
#include "platform/gl/PngWriter.h"
#include "platform/text/FontLocator.h"

namespace vc::platform {

// Success leaves `failure` untouched, so the caller sets it beforehand. An early return destroys
// the partly built display, which is why the destructor must cope with missing renderers.
std::unique_ptr<Display> Display::Create(const DisplayOptions& options,
                                         const engine::SpriteRegistry* sprites, std::string* error,
                                         DisplayFailure* failure) {
    // The constructor is private, so std::make_unique cannot be used.
    std::unique_ptr<Display> display(new Display());
    display->_window = Window::Create(options.window, error);
    if (!display->_window) {
        if (failure) {
            *failure = DisplayFailure::NoWindow;
        }
        return nullptr;
    }
    display->_fonts.Load(FontLocator::Locate(options.fontDir));
    display->_renderer = std::make_unique<GlRenderer>(display->_fonts, sprites);
    if (!display->_renderer->Initialize()) {
        if (error) {
            *error = "the renderer could not start (see the log)";
        }
        if (failure) {
            *failure = DisplayFailure::NoRenderer;
        }
        return nullptr;
    }
    // Without the 3D pass the interface still works; the world is just not drawn.
    display->_sceneRenderer = std::make_unique<SceneRenderer>();
    display->_sceneRenderer->Initialize();
    return display;
}

Display::~Display() {
    _sceneRenderer.reset();
    _renderer.reset();  // before the window takes the GL context with it
}

void Display::BeginFrame(const engine::Color& letterbox, const engine::Color& canvas) {
    _renderer->BeginFrame(_window->DrawableWidth(), _window->DrawableHeight(), letterbox, canvas);
}

void Display::Render(const engine::DrawList& list) {
    _renderer->Render(list);
}

void Display::RenderWorld(const engine::World& world) {
    _renderer->BeginLayer();
    // Set on each call, so the scene follows the canvas if its framebuffer changes.
    _sceneRenderer->SetOutputFramebuffer(_renderer->CanvasFramebuffer());
    _sceneRenderer->Render(world, _renderer->Tessellator().CanvasRect());
}

bool Display::SaveScreenshot(const std::string& path) {
    int width = 0;
    int height = 0;
    // _pixels is a member so that its storage can serve later screenshots too.
    if (!_renderer->ReadPixels(_pixels, width, height)) {
        engine::Log::Error("Screenshot: cannot read the framebuffer");
        return false;
    }
    return PngWriter::Write(path, width, height, _pixels);
}

void Display::Present() {
    _renderer->CopyToWindow();
    _window->Present();
}

}  // namespace vc::platform
