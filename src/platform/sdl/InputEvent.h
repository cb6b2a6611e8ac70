#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"

namespace vc::platform {

enum class InputEventType : std::uint8_t {
    PointerDown,    // mouse button or first finger pressed
    PointerMove,    // moved, pressed or not (see `pressed`)
    PointerUp,      // released
    PointerCancel,  // the press ended without a release (focus lost)
    Scroll,         // mouse wheel; `delta` in reference units
    TextInput,      // `text` typed while text input is on (UTF-8)
    KeyDown,
    Resized,  // `width` x `height` window points
    Exposed,  // the window's pixels were lost and must be drawn again
    FocusLost,
    FocusGained,
    Quit,  // the window's close button or the OS asked to quit
};

enum class Key : std::uint8_t { Unknown, Escape, Enter, Backspace, F1, F2, F3, Tab, Left, Right };

// One input event with positions already in reference units (1080 x 1920, y up). Mouse and
// touch arrive as one pointer.
struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    engine::Vector2 position;
    engine::Vector2 delta;
    bool pressed = false;  // PointerMove: the pointer is down
    bool insideCanvas = true;
    bool touch = false;
    Key key = Key::Unknown;
    bool repeat = false;  // KeyDown held
    std::string text;
    int width = 0;
    int height = 0;
};

}  // namespace vc::platform
