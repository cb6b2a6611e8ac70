#pragma once

#include <deque>
#include <string>

#include "app/ConsoleCommands.h"
#include "engine/events/Subscriptions.h"

namespace vc::engine {
class InputField;
class Text;
class UIElement;
class UITree;
}  // namespace vc::engine

namespace vc::app {

// The in-window developer console (F3): a command line over the game with the driver's
// commands and the designer's cheats, its answers above it.
class DevConsole {
public:
    static constexpr std::size_t kShownLines = 14;

    DevConsole(engine::UITree& ui, ConsoleCommands::Host host);

    void Toggle();
    bool IsOpen() const;

private:
    void Build(engine::UIElement& root);
    void OnSubmit(const std::string& line);
    void Show(const std::string& text);

    engine::UITree* _ui;
    ConsoleCommands _commands;
    engine::UIElement* _root = nullptr;
    engine::InputField* _input = nullptr;
    engine::Text* _output = nullptr;
    std::deque<std::string> _lines;
    engine::Subscriptions _subs;
};

}  // namespace vc::app
