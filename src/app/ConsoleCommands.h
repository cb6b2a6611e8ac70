#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vc {
class GameScene;
}

namespace vc::app {

// The developer console's language: the headless driver's commands (advance, away, restart,
// tap, type, drag, state) and the cheats a designer tests with. Every command is logged. Works
// on whatever scene is current, in the window or headless.
class ConsoleCommands {
public:
    // What the console needs from the program it runs in.
    struct Host {
        std::function<GameScene&()> scene;
        std::function<void(double)> advance;  // run game time now, as fast as it goes
        std::function<void(double)> away;     // pause, move the wall clock, resume
        std::function<std::string()> state;   // the driver's state line
    };

    explicit ConsoleCommands(Host host) : _host(std::move(host)) {}

    // Runs one line and returns what to show (never empty: "ok" when there is nothing else).
    std::string Execute(const std::string& line);
    static std::vector<std::string> Help();

private:
    std::string AddCurrency(const std::vector<std::string>& words);
    std::string OpenRoom(const std::vector<std::string>& words);
    std::string Reset(const std::vector<std::string>& words);
    std::string Driver(const std::string& line);

    Host _host;
};

}  // namespace vc::app
