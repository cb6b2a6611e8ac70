#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vc::app {

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    std::string scriptFile;      // headless: commands from this file instead of standard input
    std::string screenshotFile;  // render one frame offscreen to this PNG and exit
    std::string dataDir;         // empty: the platform default
    std::string remoteConfigUrl;
    std::string language;  // empty: the saved or system language
    std::optional<std::uint64_t> seed;
    std::vector<std::string> links;  // NAME=URL, over content/links.json
    bool verbose = false;
    bool analyticsLog = false;  // analytics events as JSON lines in the data folder
    std::string modelsRoot;     // where room and character models resolve; empty: content/
    int width = 540;
    int height = 960;
};

// Parses argv. Returns nullopt and sets exitCode when the program should stop at once
// (--help, --version, a bad option).
std::optional<AppOptions> ParseCommandLine(int argc, char** argv, int& exitCode);

const char* Version();

}  // namespace vc::app
