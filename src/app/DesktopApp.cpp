/*
 * Runs the game in a window, or renders it to an image file. Each pass of the window loop polls
 * input, feeds it to the interface, steps the scene, draws if the picture changed and then handles
 * quit and restart requests. The display outlives the game session, so a restart rebuilds
 * services, overlays and scene without reopening the window. References taken from the session are
 * therefore good for one pass only. The screenshot path uses the headless driver with a hidden
 * window in place of the session and the loop.
 */
#include "app/DesktopApp.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include "app/AppControl.h"
#include "app/DevConsole.h"
#include "app/DevOverlay.h"
#include "app/EngineServices.h"
#include "app/HeadlessDriver.h"
#include "app/ServicesFrom.h"
#include "app/StateReport.h"
#include "app/StorageChange.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/assets/Theme.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RedrawTracker.h"
#include "engine/ui/UITree.h"
#include "game/GameScene.h"
#include "game/Managers/RoomsManager.h"
#include "game/UI/UIController.h"
#include "platform/gl/GlSnapshotRenderer.h"
#include "platform/sdl/Display.h"

namespace vc::app {
namespace {

using SteadyClock = std::chrono::steady_clock;

// When the process started, as near as static initialisation gets to it.
const SteadyClock::time_point kProcessStart = SteadyClock::now();

// A frame longer than this (a stall, a dragged window) is not passed on whole.
constexpr float kMaxFrameDelta = 0.25f;

// Sprites and colours loaded once per run. The display receives a pointer to the sprites, so
// callers declare this before the display and let it be destroyed after it.
struct Look {
    engine::SpriteRegistry sprites;
    engine::Theme theme;
    Look() {
        sprites.Load(engine::SpriteRegistry::DefaultPath());
        theme.Load(engine::Theme::DefaultPath());
    }
};

// Returns null when no window can be opened, after telling both the log and standard error; the
// latter matters because the log may not be shown on the console.
std::unique_ptr<platform::Display> OpenDisplay(const AppOptions& options, const Look& look,
                                               bool hidden) {
    platform::DisplayOptions display;
    display.window.width = options.width;
    display.window.height = options.height;
    display.window.hidden = hidden;
    // The font folder is overridden only when the variable is set; otherwise the display's default
    // stands.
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

// Draws a whole frame without comparing or presenting it, so the screenshot code can save the
// picture first. The world goes under the interface and must be rendered before the list.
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

// Draws and presents the frame unless it would show exactly what is on screen already: an
// idle screen costs no rendering at all. Without a room on screen a frame repaints only the
// part of the interface that changed; a repaint cannot keep the room's pixels under a changed
// part, so with a room every drawn frame is whole.
void DrawChangedFrame(platform::Display& display, engine::UITree& ui, const engine::World* world,
                      engine::DrawList& list, const Look& look, engine::RedrawTracker& redraw) {
    // Layout and the draw list are built even for a frame that ends up skipped, because the list
    // is what the tracker compares.
    ui.RunLayout();
    ui.BuildDrawList(list);
    int width = display.GetWindow().DrawableWidth();
    int height = display.GetWindow().DrawableHeight();
    // A world without a main camera has nothing to show and counts as no room, which keeps partial
    // repaints available.
    const bool hasWorld = world != nullptr && world->MainCamera() != nullptr;
    const std::uint64_t worldVersion = hasWorld ? world->Version() : 0;
    // Size and world version are compared along with the list, so a resize or a moving room causes
    // a draw even if the interface is unchanged.
    if (!redraw.NeedsDraw(list, width, height, worldVersion)) {
        return;
    }
    // Makes the renderer forget what it drew before, so that this frame is painted in full.
    if (hasWorld || redraw.NeedsWholeFrame(width, height, worldVersion)) {
        display.Renderer().Invalidate();
    }
    display.BeginFrame(look.theme.GetColor("letterbox"), look.theme.GetColor("background_top"));
    if (hasWorld) {
        display.RenderWorld(*world);
    }
    display.Render(list);
    display.Present();
    // Recorded only after presenting: a skipped frame must not replace the record of what is on
    // screen.
    redraw.Drawn(list, width, height, worldVersion);
    if (display.Stats().incomplete) {
        redraw.Invalidate();  // a glyph missed the atlas: the next frame draws it
    }
}

// One run of the game in the window: its services, the developer overlays and the scene. A
// restart the game asks for (a pasted save, a reset) builds all three again.
class DesktopSession {
public:
    DesktopSession(ServicesOptions options, platform::Display& display)
        : _options(std::move(options)), _display(&display) {
        Build();
    }
    // The scene goes first and the services last, as the others were built on the services'
    // context. Doing it here also matters for the snapshot renderer: it is the last member and
    // would be destroyed first, while the context still points to it.
    ~DesktopSession() {
        _scene.reset();
        _console.reset();
        _overlay.reset();
        _services.reset();
    }

    // These accessors look through the current services and scene; what they return is invalid
    // once a restart has been handled.
    engine::UITree& Ui() const { return *_services->Context().ui; }
    GameScene& Scene() const { return *_scene; }
    DevOverlay& Overlay() const { return *_overlay; }
    DevConsole& Console() const { return *_console; }
    int TargetFrameRate() const { return _services->Context().options.targetFrameRate; }
    const engine::World* World() const { return _services->Context().world; }

    // False when the game asked to quit.
    bool HandleAppRequests() {
        // Quit is tested first, so a restart asked for in the same frame is not carried out.
        AppControl& control = _services->Control();
        if (control.QuitRequested()) {
            return false;
        }
        if (auto restart = control.TakeRestart()) {
            // Pausing lets the game write its last state before the session is taken down.
            _scene->ApplicationPause(true);
            // The time is read now because the clock is reached through the services, which are
            // about to be destroyed.
            const engine::WallTime now = _services->Context().clock->Now();
            _scene.reset();
            _console.reset();
            _overlay.reset();
            _services.reset();
            // Runs between teardown and Build, when no services are using the data folder; the new
            // ones then start from the changed storage.
            ApplyStorageChange(_options.dataDir, *restart, now);
            Build();
        }
        return true;
    }

private:
    // Used for the first start and for each restart. The order is fixed by what each part needs:
    // services first, then the overlay on their interface tree, then the scene, and the console
    // after the scene has begun.
    void Build() {
        _services = std::make_unique<EngineServices>(_options);
        _services->SetTextMeasurer(&_display->Measurer());
        // The measurer and the snapshot renderer are set before the scene exists, so it can rely
        // on them from its constructor on.
        _services->Context().snapshots = &_snapshots;
        _overlay = std::make_unique<DevOverlay>(*_services->Context().ui);
        _scene = std::make_unique<GameScene>(_services->Context());
        _scene->Begin();
        _console = std::make_unique<DevConsole>(*_services->Context().ui, ConsoleHost());
    }

    ConsoleCommands::Host ConsoleHost() {
        ConsoleCommands::Host host;
        // Captures the session and not the scene, so the lookup happens at each call and follows
        // whatever scene is current.
        host.scene = [this]() -> GameScene& { return *_scene; };
        host.advance = [this](double seconds) {
            // Runs fixed steps of a 60th of a second without waiting: 2.5 seconds make 150 steps,
            // and 0.02 seconds make 1.2, rounded to one. Zero or a negative value makes none.
            const auto frames = std::llround(seconds * 60.0);
            for (long long i = 0; i < frames; ++i) {
                _scene->Step(1.0f / 60.0f);
            }
        };
        host.away = [this](double seconds) {
            // The clock moves between a pause and a resume, so the game meets the gap the way it
            // meets a real absence.
            _scene->ApplicationPause(true);
            // Only the real clock has a wall time to push forward here; with another kind the
            // pause and resume still happen but no time is added.
            if (auto* clock = dynamic_cast<engine::RealClock*>(_services->Context().clock)) {
                clock->AdvanceWall(seconds);
            }
            _scene->ApplicationPause(false);
        };
        host.state = [this] { return StateReport::Build(*_scene); };
        return host;
    }

    // Kept for the whole session because a restart builds the services from the same options.
    ServicesOptions _options;
    // Not owned; the display must outlive the session.
    platform::Display* _display;
    std::unique_ptr<EngineServices> _services;
    std::unique_ptr<DevOverlay> _overlay;
    std::unique_ptr<DevConsole> _console;
    std::unique_ptr<GameScene> _scene;
    platform::GlSnapshotRenderer _snapshots;  // pictures of the scene, kept across sessions
};

// Feeds one frame's input to the UI; false when the player asked to quit.
bool HandleInput(const std::vector<platform::InputEvent>& events, engine::UITree& ui,
                 GameScene& scene, DevOverlay& overlay, DevConsole& console,
                 engine::RedrawTracker& redraw) {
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
                // Backspace and Enter also act on key repeat, so holding Backspace keeps deleting.
                // The keys below ignore repeats, or a held key would flip its overlay on and off.
                if (e.key == Key::Backspace) {
                    ui.KeyBackspace();
                } else if (e.key == Key::Enter) {
                    // Escape closes one thing at a time: an open console first, and only with the
                    // console closed the topmost panel.
                    ui.KeyEnter();
                } else if (e.key == Key::Escape && !e.repeat && console.IsOpen()) {
                    console.Toggle();
                } else if (e.key == Key::Escape && !e.repeat) {
                    if (auto* panels = scene.Get<UIController>()) {
                        panels->CloseTopmostPanel();
                    }
                } else if (e.key == Key::F1 && !e.repeat) {
                    overlay.ToggleFrameStats();
                } else if (e.key == Key::F2 && !e.repeat) {
                    overlay.ToggleLog();
                } else if (e.key == Key::F3 && !e.repeat) {
                    console.Toggle();
                }
                break;
            // Losing focus counts as leaving the game, and the matching event below resumes it.
            case T::FocusLost:
                scene.ApplicationPause(true);
                break;
            case T::FocusGained:
                scene.ApplicationPause(false);
                break;
            // Returns at once, so events queued after the quit are dropped.
            case T::Quit:
                return false;
            case T::Resized:
            case T::Exposed:
                // The window's pixels may be gone although the interface has not changed, so the
                // comparison with the last frame cannot be relied on.
                redraw.Invalidate();
                break;
        }
    }
    return true;
}

}  // namespace

// Returns 1 if no window could be opened, otherwise 0 once the loop has ended. Locals are
// destroyed in reverse, which takes down the session before the display and the display before the
// sprites it points to.
int RunDesktop(const AppOptions& options, const std::string& dataDir) {
    auto windowStart = SteadyClock::now();
    Look look;
    auto display = OpenDisplay(options, look, false);
    if (!display) {
        return 1;
    }
    ServicesOptions servicesOptions = ServicesFrom(options, dataDir);
    servicesOptions.deviceAudio = true;
    servicesOptions.desktop = true;
    DesktopSession session(servicesOptions, *display);

    engine::DrawList list;
    engine::RedrawTracker redraw;
    std::vector<platform::InputEvent> events;
    auto last = SteadyClock::now();
    bool first = true;
    bool roomShown = false;
    bool running = true;
    while (running) {
        auto frameStart = SteadyClock::now();
        float dt = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        events.clear();
        display->PollEvents(events);
        // Fetched again on each pass, since a restart at the end of the previous one may have
        // replaced the tree.
        engine::UITree& ui = session.Ui();
        running =
            HandleInput(events, ui, session.Scene(), session.Overlay(), session.Console(), redraw);
        // Text input is on only while a field has focus, and follows the focus change made by this
        // frame's events.
        display->SetTextInputActive(ui.FocusedInputField() != nullptr);

        // The first step passes no time, so start-up is not played as game time. Later ones are
        // capped: a stall of 2 seconds moves the game on by 0.25. The overlay below gets the
        // uncapped value and so can show the stall.
        session.Scene().Step(first ? 0.0f : std::min(dt, kMaxFrameDelta));
        session.Overlay().Frame(dt);
        DrawChangedFrame(*display, ui, session.World(), list, look, redraw);
        if (!roomShown) {
            auto* rooms = session.Scene().Get<RoomsManager>();
            // The room may arrive some frames after the interface, so this is tested each frame
            // until a model is there, and then logged once.
            if (rooms != nullptr && rooms->CurrentRoomModel() != nullptr) {
                roomShown = true;
                auto ms =
                    std::chrono::duration<double, std::milli>(SteadyClock::now() - kProcessStart);
                engine::Log::Info("First frame with the room presented " +
                                  std::to_string(ms.count()) + " ms after the process started");
                engine::Log::Flush();  // start-up timings are read from the log while running
            }
        }
        if (first) {
            first = false;
            auto ms = std::chrono::duration<double, std::milli>(SteadyClock::now() - windowStart);
            engine::Log::Info("First frame presented " + std::to_string(ms.count()) +
                              " ms after start");
        }
        // The left side is tested first, so after a quit from the window a pending restart is not
        // carried out.
        running = running && session.HandleAppRequests();
        // Vsync usually paces the loop; this holds the target rate where it does not.
        int target = session.TargetFrameRate() > 0 ? session.TargetFrameRate() : 60;
        // Counted from the start of the frame, so the work done is part of the budget: at 60
        // frames a second the frame ends 16666 microseconds after it began. A frame that took
        // longer does not sleep.
        auto frameEnd = frameStart + std::chrono::microseconds(1000000 / target);
        if (SteadyClock::now() < frameEnd) {
            std::this_thread::sleep_until(frameEnd);
        }
    }
    // Quitting is a pause as far as the game is concerned: the last exit is written.
    session.Scene().ApplicationPause(true);
    engine::Log::Info("Viewcount closed");
    return 0;
}

// Boots the game headless, runs the script if there is one, and writes one picture. Returns 1 if
// the display cannot be opened or the file cannot be written.
int RunScreenshot(const AppOptions& options, const std::string& dataDir) {
    // With neither variable set, SDL is told to render offscreen. This has to happen before the
    // display is opened, and a driver chosen by the user is left alone.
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
    // A screenshot shows what the window would: an advert's overlay included.
    driver.SetSimulatedAdverts(true);
    platform::GlSnapshotRenderer snapshots;
    driver.SetSnapshotRenderer(&snapshots);
    // Boot comes after the measurer, adverts and snapshot renderer are set, so the game starts
    // with them in place.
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
        // Only the second frame is saved, and before Present, because the back buffer's contents
        // are not guaranteed after a swap.
        if (i == 1 && !display->SaveScreenshot(options.screenshotFile)) {
            std::cerr << "viewcount: cannot write " << options.screenshotFile << "\n";
            return 1;
        }
        display->Present();
    }
    return 0;
}

}  // namespace vc::app
