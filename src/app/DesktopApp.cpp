#include "app/DesktopApp.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include "app/DevOverlay.h"
#include "app/EngineServices.h"
#include "app/HeadlessDriver.h"
#include "app/ServicesFrom.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/assets/Theme.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UITree.h"
#include "game/GameScene.h"
#include "game/UI/UIController.h"
#include "platform/gl/GlSnapshotRenderer.h"
#include "platform/sdl/Display.h"

namespace vc::app {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A frame longer than this (a stall, a dragged window) is not passed on whole.
constexpr float kMaxFrameDelta = 0.25f;

struct Look {
    engine::SpriteRegistry sprites;
    engine::Theme theme;
    Look() {
        sprites.Load(engine::SpriteRegistry::DefaultPath());
        theme.Load(engine::Theme::DefaultPath());
    }
};

std::unique_ptr<platform::Display> OpenDisplay(const AppOptions& options, const Look& look,
                                               bool hidden) {
    platform::DisplayOptions display;
    display.window.width = options.width;
    display.window.height = options.height;
    display.window.hidden = hidden;
    if (const char* fonts = std::getenv("VIEWCOUNT_FONT_DIR")) {
        display.fontDir = fonts;
    }
    std::string error;
    auto result = platform::Display::Create(display, &look.sprites, &error);
    if (!result) {
        engine::Log::Error("No display: " + error);
        std::cerr << "viewcount: cannot open a window (" << error
                  << "). Without a display use --headless, or SDL_VIDEODRIVER=offscreen.\n";
    }
    return result;
}

void DrawFrame(platform::Display& display, engine::UITree& ui, const engine::World* world,
               engine::DrawList& list, const Look& look) {
    ui.RunLayout();
    ui.BuildDrawList(list);
    display.BeginFrame(look.theme.GetColor("letterbox"), look.theme.GetColor("background_top"));
    if (world != nullptr) {
        display.RenderWorld(*world);
    }
    display.Render(list);
}

// Feeds one frame's input to the UI; false when the player asked to quit.
bool HandleInput(const std::vector<platform::InputEvent>& events, engine::UITree& ui,
                 GameScene& scene, DevOverlay& overlay) {
    using T = platform::InputEventType;
    using platform::Key;
    for (const auto& e : events) {
        switch (e.type) {
            case T::PointerDown:
                ui.PointerDown(e.position);
                break;
            case T::PointerMove:
                ui.PointerMove(e.position);
                break;
            case T::PointerUp:
                ui.PointerUp(e.position);
                break;
            case T::PointerCancel:
                ui.PointerCancel();
                break;
            case T::Scroll:
                ui.PointerScroll(e.position, e.delta);
                break;
            case T::TextInput:
                ui.TextInput(e.text);
                break;
            case T::KeyDown:
                if (e.key == Key::Backspace) {
                    ui.KeyBackspace();
                } else if (e.key == Key::Enter) {
                    ui.KeyEnter();
                } else if (e.key == Key::Escape && !e.repeat) {
                    if (auto* panels = scene.Find<UIController>()) {
                        panels->CloseTopmostPanel();
                    }
                } else if (e.key == Key::F1 && !e.repeat) {
                    overlay.ToggleFrameStats();
                } else if (e.key == Key::F2 && !e.repeat) {
                    overlay.ToggleLog();
                }
                break;
            case T::FocusLost:
                scene.ApplicationPause(true);
                break;
            case T::FocusGained:
                scene.ApplicationPause(false);
                break;
            case T::Quit:
                return false;
            case T::Resized:
                break;
        }
    }
    return true;
}

}  // namespace

int RunDesktop(const AppOptions& options, const std::string& dataDir) {
    auto windowStart = SteadyClock::now();
    Look look;
    auto display = OpenDisplay(options, look, false);
    if (!display) {
        return 1;
    }
    ServicesOptions servicesOptions = ServicesFrom(options, dataDir);
    servicesOptions.deviceAudio = true;
    EngineServices services(servicesOptions);
    services.SetTextMeasurer(&display->Measurer());
    engine::EngineContext& engine = services.Context();
    platform::GlSnapshotRenderer snapshots;
    engine.snapshots = &snapshots;
    engine::UITree& ui = *engine.ui;
    DevOverlay overlay(ui);

    GameScene scene(engine);
    scene.Begin();

    engine::DrawList list;
    std::vector<platform::InputEvent> events;
    auto last = SteadyClock::now();
    bool first = true;
    bool running = true;
    while (running) {
        auto frameStart = SteadyClock::now();
        float dt = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        events.clear();
        display->PollEvents(events);
        running = HandleInput(events, ui, scene, overlay);
        display->SetTextInputActive(ui.FocusedInputField() != nullptr);

        scene.Step(first ? 0.0f : std::min(dt, kMaxFrameDelta));
        overlay.Frame(dt);
        DrawFrame(*display, ui, engine.world, list, look);
        display->Present();
        if (first) {
            first = false;
            auto ms = std::chrono::duration<double, std::milli>(SteadyClock::now() - windowStart);
            engine::Log::Info("First frame presented " + std::to_string(ms.count()) +
                              " ms after start");
        }
        // Vsync usually paces the loop; this holds the target rate where it does not.
        int target = engine.options.targetFrameRate > 0 ? engine.options.targetFrameRate : 60;
        auto frameEnd = frameStart + std::chrono::microseconds(1000000 / target);
        if (SteadyClock::now() < frameEnd) {
            std::this_thread::sleep_until(frameEnd);
        }
    }
    // Quitting is a pause as far as the game is concerned: the last exit is written.
    scene.ApplicationPause(true);
    engine::Log::Info("Viewcount closed");
    return 0;
}

int RunScreenshot(const AppOptions& options, const std::string& dataDir) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    Look look;
    auto display = OpenDisplay(options, look, true);
    if (!display) {
        return 1;
    }
    HeadlessDriver driver(ServicesFrom(options, dataDir));
    driver.SetTextMeasurer(&display->Measurer());
    platform::GlSnapshotRenderer snapshots;
    driver.SetSnapshotRenderer(&snapshots);
    driver.Boot();
    if (!options.scriptFile.empty()) {
        std::ifstream script(options.scriptFile);
        std::ostringstream output;
        driver.Run(script, output);
        std::cout << output.str();
    }
    engine::DrawList list;
    // Two frames: the first fills the glyph cache.
    for (int i = 0; i < 2; ++i) {
        DrawFrame(*display, *driver.Services().Context().ui, driver.Services().Context().world,
                  list, look);
        if (i == 1 && !display->SaveScreenshot(options.screenshotFile)) {
            std::cerr << "viewcount: cannot write " << options.screenshotFile << "\n";
            return 1;
        }
        display->Present();
    }
    return 0;
}

}  // namespace vc::app
