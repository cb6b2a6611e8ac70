#pragma once

#include <optional>

namespace vc::app {

// The designer's and player's tools that run instead of the game: `notifications`,
// `notify-due`, `save export|import|backups` and `simulate`. Nullopt when argv names none of
// them (the game itself runs); otherwise the exit code: 0 done, 1 failed or refused (with the
// reason on standard error), 2 a command line that makes no sense.
std::optional<int> RunToolCommand(int argc, char** argv);

// Each tool, given argv from its own name on.
int RunNotificationsCommand(int argc, char** argv);
int RunNotifyDueCommand(int argc, char** argv);
int RunSaveCommand(int argc, char** argv);
int RunSimulateCommand(int argc, char** argv);

}  // namespace vc::app
