#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ReferenceViewport.h"
#include "platform/sdl/InputEvent.h"

struct SDL_Window;

namespace vc::platform {

struct WindowOptions {
    std::string title = "Viewcount";
    int width = 540;  // window points (the drawable may be larger on HiDPI screens)
    int height = 960;
    bool resizable = true;
    bool hidden = false;
    bool vsync = true;
    bool highDpi = true;
};

// The SDL2 window with its OpenGL 3.3 core context (through libepoxy). The 9:16 canvas is
// letterboxed inside it: InputViewport maps window points, DrawableViewport framebuffer pixels.
// Works without a display server with SDL_VIDEODRIVER=offscreen (Mesa's software renderer).
class Window {
public:
    // Null when SDL, the window or the GL context cannot be made; `error` says why.
    static std::unique_ptr<Window> Create(const WindowOptions& options,
                                          std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Appends this frame's events to `out` (which it does not clear).
    void PollEvents(std::vector<InputEvent>& out);
    bool QuitRequested() const { return _quit; }

    // On while an input field is focused: SDL then sends typed text (and shows an on-screen
    // keyboard where there is one).
    void SetTextInputActive(bool active);
    bool TextInputActive() const { return _textInput; }

    int Width() const { return _width; }
    int Height() const { return _height; }
    int DrawableWidth() const { return _drawableWidth; }
    int DrawableHeight() const { return _drawableHeight; }
    // Drawable pixels per window point (2 on a typical HiDPI screen).
    float PixelDensity() const;
    const engine::ReferenceViewport& InputViewport() const { return _inputViewport; }
    const engine::ReferenceViewport& DrawableViewport() const { return _drawableViewport; }
    // Window points to reference units.
    engine::Vector2 ToReference(float windowX, float windowY) const;

    void SetTitle(const std::string& title);
    void Present();
    bool VsyncEnabled() const { return _vsync; }
    const std::string& GlRendererName() const { return _glRenderer; }
    const std::string& GlVersion() const { return _glVersion; }
    const std::string& VideoDriver() const { return _videoDriver; }

private:
    Window() = default;
    void UpdateSizes();
    void Pointer(InputEventType type, float x, float y, bool touch, std::vector<InputEvent>& out);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _width = 0;
    int _height = 0;
    int _drawableWidth = 0;
    int _drawableHeight = 0;
    engine::ReferenceViewport _inputViewport;
    engine::ReferenceViewport _drawableViewport;
    bool _textInput = false;
    bool _quit = false;
    bool _vsync = false;
    bool _pointerDown = false;
    std::int64_t _finger = -1;  // the touch that acts as the pointer
    engine::Vector2 _lastPointer;
    std::string _glRenderer;
    std::string _glVersion;
    std::string _videoDriver;
};

}  // namespace vc::platform
