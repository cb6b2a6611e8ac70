/*
 * Opens an SDL window with an OpenGL context and turns SDL events into InputEvents placed on the
 * reference canvas. Create builds the window step by step, and an early return leaves cleanup to
 * the destructor. UpdateSizes keeps both viewports matched to the window and its framebuffer.
 * PollEvents drains the queue and sends mouse and touch alike through Pointer; they share
 * _pointerDown, _finger and _lastPointer, so one source at a time acts as the pointer.
 */
#include "platform/sdl/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace vc::platform {
namespace {

namespace Log = engine::Log;

// Mouse wheel notches to reference units.
constexpr float kWheelStep = 80.0f;

// The Android back button counts as Escape and the keypad Enter as Enter. Keys that map to Unknown
// are dropped by PollEvents, so a new key needs an entry here first.
Key MapKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F2:
            return Key::F2;
        case SDLK_F3:
            return Key::F3;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            return Key::Unknown;
    }
}

// The message is logged even when the caller passes no error string.
void Fail(std::string* error, const std::string& message) {
    Log::Error("Window: " + message);
    if (error) {
        *error = message;
    }
}

}  // namespace

// The order matters: hints go before the video start, GL attributes before the window, and the
// context before any GL query.
std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
    // Touches should not also arrive as mouse clicks (nor the reverse): we merge them ourselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The hint disables high DPI, so the option is passed inverted.
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, options.highDpi ? "0" : "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Fail(error, std::string("cannot start SDL video: ") + SDL_GetError());
        // No Window exists yet, so the destructor does not run and no unmatched SDL_QuitSubSystem
        // is made.
        return nullptr;
    }
    // From here each early return destroys this object, which frees whatever has been made so far.
    // The constructor is private, so std::make_unique cannot be used.
    std::unique_ptr<Window> window(new Window());
    window->_videoDriver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";

    // SDL reads these attributes when it creates the window and context; setting them later would
    // have no effect on either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= options.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    flags |= options.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0;
    // Zero or negative sizes are raised to 1.
    window->_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height), flags);
    if (!window->_window) {
        Fail(error, std::string("cannot create the window: ") + SDL_GetError());
        return nullptr;  // the destructor releases the video subsystem
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        Fail(error, std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->_window, window->_context);
    // Epoxy gives the version as ten times the major number plus the minor, so 3.3 is 33 and 4.6
    // is 46. It needs the current context set just above.
    if (epoxy_gl_version() < 33) {
        Fail(error, "OpenGL " + std::to_string(epoxy_gl_version()) + " is too old (3.3 needed)");
        return nullptr;
    }
    if (options.vsync) {
        // Adaptive first, then plain; offscreen drivers may offer neither.
        window->_vsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    // glGetString may return null, which would be undefined behaviour for std::string, so a
    // question mark stands in.
    auto text = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    window->_glRenderer = text(GL_RENDERER);
    window->_glVersion = text(GL_VERSION);
    // SDL starts with text input on for desktop windows; we only want it for input fields.
    SDL_StopTextInput();
    // Sets the first sizes and viewports; later changes come through the size event.
    window->UpdateSizes();
    Log::Info("Window: " + std::to_string(window->_width) + "x" + std::to_string(window->_height) +
              " (" + std::to_string(window->_drawableWidth) + "x" +
              std::to_string(window->_drawableHeight) + " px), " + window->_videoDriver + ", " +
              window->_glRenderer + ", GL " + window->_glVersion +
              (window->_vsync ? ", vsync" : ""));
    return window;
}

// The context goes before its window, and the subsystems last. Null handles are skipped, so a
// half-built window is released correctly. SDL counts subsystem starts, so this undoes just the
// one made in Create.
Window::~Window() {
    if (_context) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Input works in window points and drawing in pixels, so each gets its own viewport. At double
// density a 540x960 window has a 1080x1920 drawable. If SDL reports an empty drawable, the window
// size is used.
void Window::UpdateSizes() {
    SDL_GetWindowSize(_window, &_width, &_height);
    SDL_GL_GetDrawableSize(_window, &_drawableWidth, &_drawableHeight);
    if (_drawableWidth <= 0 || _drawableHeight <= 0) {
        _drawableWidth = _width;
        _drawableHeight = _height;
    }
    _inputViewport = engine::ReferenceViewport(_width, _height);
    _drawableViewport = engine::ReferenceViewport(_drawableWidth, _drawableHeight);
}

// For a 1080-pixel drawable in a 540-point window this is 2. A zero width gives 1 instead of a
// division by zero.
float Window::PixelDensity() const {
    return _width > 0 ? static_cast<float>(_drawableWidth) / static_cast<float>(_width) : 1.0f;
}

engine::Vector2 Window::ToReference(float windowX, float windowY) const {
    return _inputViewport.WindowToReference({windowX, windowY});
}

void Window::SetTextInputActive(bool active) {
    // Repeated calls with the same value do not reach SDL. The initial false matches the
    // SDL_StopTextInput call in Create.
    if (active == _textInput) {
        return;
    }
    _textInput = active;
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

// Takes window points and stores reference units. The pressed state is updated before it is
// copied, so a PointerDown carries true and a PointerUp false. The delta is measured from the
// previous pointer event, even across a new press: from x 100 to x 110 it is 10.
void Window::Pointer(InputEventType type, float x, float y, bool touch,
                     std::vector<InputEvent>& out) {
    InputEvent& e = out.emplace_back();
    e.type = type;
    e.position = ToReference(x, y);
    e.insideCanvas = _inputViewport.ContainsPixel({x, y});
    e.touch = touch;
    if (type == InputEventType::PointerDown) {
        _pointerDown = true;
    } else if (type == InputEventType::PointerUp) {
        _pointerDown = false;
    }
    e.pressed = _pointerDown;
    e.delta = e.position - _lastPointer;
    _lastPointer = e.position;
}

void Window::PollEvents(std::vector<InputEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // Nothing in this class clears the flag, so QuitRequested stays true from here on.
                _quit = true;
                out.emplace_back().type = InputEventType::Quit;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // Done before the event is filled in, so it carries the new size and later
                    // pointer events in the same batch use the new viewport.
                    UpdateSizes();
                    InputEvent& e = out.emplace_back();
                    e.type = InputEventType::Resized;
                    e.width = _width;
                    e.height = _height;
                } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                           event.window.event == SDL_WINDOWEVENT_RESTORED) {
                    out.emplace_back().type = InputEventType::Exposed;
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // The release may never arrive once focus is gone, so a held press is
                    // cancelled, ahead of FocusLost. With the state cleared, a late mouse release
                    // or further motion of that finger is ignored.
                    if (_pointerDown) {
                        _pointerDown = false;
                        _finger = -1;
                        out.emplace_back().type = InputEventType::PointerCancel;
                    }
                    out.emplace_back().type = InputEventType::FocusLost;
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    out.emplace_back().type = InputEventType::FocusGained;
                } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    // SDL also sends SDL_QUIT when the last window closes, so one close can give
                    // two Quit events.
                    _quit = true;
                    out.emplace_back().type = InputEventType::Quit;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Only the left button counts. Mouse events that SDL makes from touches are
                // skipped, as is the real mouse while a finger is the pointer.
                if (event.button.which != SDL_TOUCH_MOUSEID &&
                    event.button.button == SDL_BUTTON_LEFT && _finger < 0) {
                    Pointer(InputEventType::PointerDown, static_cast<float>(event.button.x),
                            static_cast<float>(event.button.y), false, out);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // Without a press on record no PointerUp is sent, which covers a release after a
                // cancel.
                if (event.button.which != SDL_TOUCH_MOUSEID &&
                    event.button.button == SDL_BUTTON_LEFT && _finger < 0 && _pointerDown) {
                    Pointer(InputEventType::PointerUp, static_cast<float>(event.button.x),
                            static_cast<float>(event.button.y), false, out);
                }
                break;
            case SDL_MOUSEMOTION:
                // Sent with no button held too, so hovering gives moves with pressed false.
                if (event.motion.which != SDL_TOUCH_MOUSEID && _finger < 0) {
                    Pointer(InputEventType::PointerMove, static_cast<float>(event.motion.x),
                            static_cast<float>(event.motion.y), false, out);
                }
                break;
            case SDL_MOUSEWHEEL: {
                InputEvent& e = out.emplace_back();
                e.type = InputEventType::Scroll;
                // Scrolling is placed where the pointer was last seen.
                e.position = _lastPointer;
                // Flipped wheels report reversed values, so the sign is turned back. Two notches
                // up on such a wheel arrive as -2 and give -2 * 80 * -1 = 160.
                float dir = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                e.delta = {static_cast<float>(event.wheel.x) * kWheelStep * dir,
                           static_cast<float>(event.wheel.y) * kWheelStep * dir};
                break;
            }
            case SDL_FINGERDOWN:
                // Only the first finger drives the pointer; the game has no multi-touch.
                if (_finger < 0 && !_pointerDown) {
                    _finger = event.tfinger.fingerId;
                    // SDL gives finger positions as fractions of the window, so 0.5 in a 540-point
                    // window becomes 270.
                    Pointer(InputEventType::PointerDown, event.tfinger.x * _width,
                            event.tfinger.y * _height, true, out);
                }
                break;
            case SDL_FINGERMOTION:
                // Other fingers have different ids and are ignored.
                if (event.tfinger.fingerId == _finger) {
                    Pointer(InputEventType::PointerMove, event.tfinger.x * _width,
                            event.tfinger.y * _height, true, out);
                }
                break;
            case SDL_FINGERUP:
                if (event.tfinger.fingerId == _finger) {
                    // Frees the pointer for the next touch. A second finger already resting on the
                    // screen does not take over, since its press was skipped.
                    _finger = -1;
                    Pointer(InputEventType::PointerUp, event.tfinger.x * _width,
                            event.tfinger.y * _height, true, out);
                }
                break;
            case SDL_TEXTINPUT:
                // Text that arrives while no input field is active is dropped.
                if (_textInput) {
                    InputEvent& e = out.emplace_back();
                    e.type = InputEventType::TextInput;
                    e.text = event.text.text;
                }
                break;
            case SDL_KEYDOWN: {
                Key key = MapKey(event.key.keysym.sym);
                if (key != Key::Unknown) {
                    InputEvent& e = out.emplace_back();
                    e.type = InputEventType::KeyDown;
                    e.key = key;
                    // Marks events that come from a key being held down, so receivers can tell
                    // them from a fresh press.
                    e.repeat = event.key.repeat != 0;
                }
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace vc::platform
