/*
 * Prepares the data folder and the log, then hands over to one of three ways to run: screenshot,
 * headless or desktop window. The exit code of the chosen one becomes the program's.
 */
#include "app/AppMain.h"

#include <fstream>
#include <iostream>

#include "app/DesktopApp.h"
#include "app/HeadlessDriver.h"
#include "app/ServicesFrom.h"
#include "engine/log/Log.h"
#include "platform/paths/Paths.h"

namespace vc::app {
namespace {

int RunHeadless(const AppOptions& options, const std::string& dataDir) {
    HeadlessDriver driver(ServicesFrom(options, dataDir));
    driver.Boot();
    // A script replaces standard input; the two are not combined.
    if (!options.scriptFile.empty()) {
        std::ifstream script(options.scriptFile);
        return driver.Run(script, std::cout);
    }
    return driver.Run(std::cin, std::cout);
}

}  // namespace

int RunApp(const AppOptions& options) {
    std::string dataDir =
        options.dataDir.empty() ? platform::Paths::DefaultDataDir() : options.dataDir;
    // Without a data folder the game still plays, on storage in memory (said on screen).
    const bool haveFolder = platform::Paths::EnsureDir(dataDir);
    // The log is configured before anything is written to it, which is why a folder failure is
    // reported further down and not where it happens.
    engine::LogOptions log;
    log.filePath = dataDir + "/viewcount.log";
    log.console = options.verbose;
    engine::Log::Configure(log);
    engine::Log::Info(std::string("Viewcount ") + Version() + " starting; data in " + dataDir);
    if (!haveFolder) {
        engine::Log::Error("Cannot create the data folder '" + dataDir + "'");
    }

    // Tested before headless, so with both options given the screenshot is made.
    if (!options.screenshotFile.empty()) {
        return RunScreenshot(options, dataDir);
    }
    if (options.headless) {
        return RunHeadless(options, dataDir);
    }
    return RunDesktop(options, dataDir);
}

}  // namespace vc::app
