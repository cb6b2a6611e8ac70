/*
 * Feeds made-up SDL events into a hidden window and checks the game events that PollEvents makes
 * of them. Push puts a raw event in SDL's queue, the Mouse and Finger helpers fill in the fields
 * first, and Poll collects what the window makes of the queue. Positions are turned from window
 * pixels with y down into reference units with y up, at two units per pixel for the default 540 by
 * 960 window.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/Window.h"

namespace {

using vc::platform::InputEvent;
using vc::platform::InputEventType;
using vc::platform::Key;
using vc::platform::Window;
using vc::platform::WindowOptions;

class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when it starts video, so it has to be set before the window is
        // created.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        std::string error;
        _window = Window::Create(options, &error);
        if (!_window) {
            GTEST_SKIP() << "no window: " << error;
        }
        // Creating a window can queue events of its own. They are gathered and thrown away here,
        // as the tests compare exact event counts.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    std::vector<InputEvent> Poll() {
        std::vector<InputEvent> events;
        _window->PollEvents(events);
        return events;
    }

    void Push(SDL_Event event) { SDL_PushEvent(&event); }

    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the coordinates have to go into the member that matches the
        // type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }

    // Touch coordinates are fractions of the window from 0 to 1, not pixels.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }

    std::unique_ptr<Window> _window;
};

TEST_F(WindowInputTest, PortraitWindowMapsOntoTheReferenceCanvas) {
    EXPECT_EQ(_window->Width(), 540);
    EXPECT_EQ(_window->Height(), 960);
    EXPECT_FLOAT_EQ(_window->InputViewport().Scale(), 0.5f);
    auto centre = _window->ToReference(270, 480);
    EXPECT_FLOAT_EQ(centre.x, 540.0f);
    EXPECT_FLOAT_EQ(centre.y, 960.0f);
    auto topLeft = _window->ToReference(0, 0);
    // y is flipped: row 0 is the top of the window, 960 / 0.5 = 1920 units up.
    EXPECT_FLOAT_EQ(topLeft.y, 1920.0f);
}

TEST_F(WindowInputTest, MousePressDragReleaseIsOnePointer) {
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    Mouse(SDL_MOUSEMOTION, 280, 470);
    Mouse(SDL_MOUSEBUTTONUP, 280, 470);
    auto events = Poll();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, InputEventType::PointerDown);
    EXPECT_FLOAT_EQ(events[0].position.x, 540.0f);
    EXPECT_EQ(events[1].type, InputEventType::PointerMove);
    EXPECT_TRUE(events[1].pressed);
    // 10 pixels to the right at scale 0.5 is 20 units.
    EXPECT_FLOAT_EQ(events[1].delta.x, 20.0f);
    EXPECT_FLOAT_EQ(events[1].delta.y, 20.0f);  // up the screen is up in reference units
    EXPECT_EQ(events[2].type, InputEventType::PointerUp);
    EXPECT_FALSE(events[2].pressed);
}

TEST_F(WindowInputTest, FirstFingerIsThePointerOthersAreIgnored) {
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
    Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f);
    Finger(SDL_FINGERUP, 8, 0.2f, 0.2f);
    Finger(SDL_FINGERUP, 7, 0.5f, 0.25f);
    auto events = Poll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEventType::PointerDown);
    EXPECT_TRUE(events[0].touch);
    EXPECT_FLOAT_EQ(events[0].position.y, 960.0f);
    EXPECT_EQ(events[1].type, InputEventType::PointerUp);
    // A quarter down from the top is three quarters up: 0.75 × 1920 = 1440.
    EXPECT_FLOAT_EQ(events[1].position.y, 1440.0f);
}

TEST_F(WindowInputTest, TextArrivesOnlyWhileTextInputIsOn) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "Жук", sizeof text.text.text);
    Push(text);
    // The event is dropped, not held back: once text input is switched on, the later Poll returns
    // one event, not two.
    EXPECT_TRUE(Poll().empty());
    _window->SetTextInputActive(true);
    EXPECT_TRUE(_window->TextInputActive());
    Push(text);
    auto events = Poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEventType::TextInput);
    EXPECT_EQ(events[0].text, "Жук");
    _window->SetTextInputActive(false);
}

TEST_F(WindowInputTest, KeysAndQuit) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_RETURN, SDLK_BACKSPACE, SDLK_F1, SDLK_F3, SDLK_q}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        Push(e);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Seven events went in: the five known keys and the quit come out in the order they were
    // pushed.
    auto events = Poll();
    ASSERT_EQ(events.size(), 6u);  // q is not a key the game uses
    EXPECT_EQ(events[0].key, Key::Escape);
    EXPECT_EQ(events[1].key, Key::Enter);
    EXPECT_EQ(events[2].key, Key::Backspace);
    EXPECT_EQ(events[3].key, Key::F1);
    EXPECT_EQ(events[4].key, Key::F3);
    EXPECT_EQ(events[5].type, InputEventType::Quit);
    EXPECT_TRUE(_window->QuitRequested());
}

}  // namespace
