/*
 * Picks a command-line tool by the first argument and returns its exit code, or nullopt.
 */
#include "app/ToolCommands.h"

#include <string_view>

namespace vc::app {

std::optional<int> RunToolCommand(int argc, char** argv) {
    if (argc < 2) {
        return std::nullopt;
    }
    const std::string_view verb = argv[1];
    using Tool = int (*)(int, char**);
    const std::pair<std::string_view, Tool> tools[] = {
        {"notifications", RunNotificationsCommand},
        {"notify-due", RunNotifyDueCommand},
        {"save", RunSaveCommand},
        {"simulate", RunSimulateCommand},
    };
    for (const auto& [name, run] : tools) {
        if (verb == name) {
            // Drops the program name, so the tool sees its own name as argv[0]: three arguments
            // become two.
            return run(argc - 1, argv + 1);
        }
    }
    return std::nullopt;
}

}  // namespace vc::app
