#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/DriverCommand.h"
#include "app/EngineServices.h"

namespace vc {
class GameScene;
}

namespace vc::app {

// Runs the game on a manual clock and executes driver commands against it. Used by
// `viewcount --headless` and, in-process, by the end-to-end tests.
class HeadlessDriver {
public:
    static constexpr float kFrameDelta = 1.0f / 60.0f;

    explicit HeadlessDriver(ServicesOptions options);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // Builds the services and the scene and runs its start (one frame).
    void Boot();
    // Runs game time in 60 Hz frames.
    void Advance(double seconds);
    // Leaves the game: pause, move the wall clock, resume.
    void Away(double seconds);
    // Quits and starts again from storage; the wall clock keeps running from where it was.
    // Quitting pauses the game first, as on the desktop. With `secondsAway`, the wall clock
    // moves on (a negative value sets it back) between the pause and the new start: the game
    // was left and closed by the system meanwhile, so the next start sees the absence, which
    // `Away` followed by `Restart` does not (resuming stamps the exit time again).
    void Restart(double secondsAway = 0.0);
    // Acts on what the game asked for during the last command: a restart (with its change to
    // the save) happens at once; true when the game asked to quit.
    bool HandleAppRequests();
    // One JSON object with the state a tester looks at.
    std::string State() const;
    // Executes one command line; the text to print (may be empty), at most one line. `quit` is
    // set by "quit", which pauses the game first as a phone does when an app is closed.
    std::string Execute(const std::string& line, bool& quit);
    // Reads commands until end of input or "quit"; returns the exit code.
    int Run(std::istream& in, std::ostream& out);

    // Text layout for screenshots: the display's fonts instead of the approximate measure.
    void SetTextMeasurer(const engine::TextMeasurer* measurer) { _measurer = measurer; }
    // Before Boot: adverts show their overlay and count down on the manual clock, as in the
    // window, instead of completing at once.
    void SetSimulatedAdverts(bool simulated) { _options.simulatedAds = simulated; }
    // Pictures of the scene, kept across restarts (GL builds only).
    void SetSnapshotRenderer(engine::SnapshotRenderer* renderer) { _snapshots = renderer; }

    GameScene& Scene() const { return *_scene; }
    EngineServices& Services() const { return *_services; }

private:
    std::string RunCommand(const DriverCommand& command, bool& quit);
    void Shutdown();
    // One 60 Hz frame.
    void Frame();
    // Pauses the game once, as the system does before it closes an app.
    void Quit();

    ServicesOptions _options;
    std::unique_ptr<EngineServices> _services;
    std::unique_ptr<GameScene> _scene;
    const engine::TextMeasurer* _measurer = nullptr;
    bool _quitPaused = false;
    engine::SnapshotRenderer* _snapshots = nullptr;
};

}  // namespace vc::app
