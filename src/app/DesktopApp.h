#pragma once

#include <string>

#include "app/AppOptions.h"

namespace vc::app {

// The game in a window: the frame loop that feeds input to the UI, steps the scene at the
// target frame rate and draws it.
int RunDesktop(const AppOptions& options, const std::string& dataDir);

// Runs the driver script (if any) on a manual clock, renders one frame offscreen and writes it
// as PNG.
int RunScreenshot(const AppOptions& options, const std::string& dataDir);

}  // namespace vc::app
