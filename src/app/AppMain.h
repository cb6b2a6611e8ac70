#pragma once

#include "app/AppOptions.h"

namespace vc::app {

// Runs the game as the options say (window, headless driver or screenshot); the exit code.
int RunApp(const AppOptions& options);

}  // namespace vc::app
