/*
 * Turns argv into options by binding fields to CLI11 options, whose checks run while parsing. The
 * defaults in the struct stay for whatever the user leaves out. An empty result means the program
 * should end with the exit code set here, and that covers help and version as well as errors.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace vc::app {

std::optional<AppOptions> ParseCommandLine(int argc, char** argv, int& exitCode) {
    AppOptions options;
    CLI::App cli{"Viewcount - an idle game about running a video channel", "viewcount"};
    bool version = false;
    // Parsed into a local because the option field is optional: it has to tell a seed of 0 from no
    // seed.
    std::uint64_t seed = 0;
    cli.add_flag("--headless", options.headless,
                 "Run without a window; read driver commands from standard input or --script");
    // The file must exist when the command line is parsed, so a mistyped name stops the program
    // before the game starts.
    cli.add_option("--script", options.scriptFile, "Headless: read driver commands from FILE")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", options.screenshotFile,
                   "Run the --script (if any), render one frame offscreen and write it as PNG");
    cli.add_option("--data-dir", options.dataDir,
                   "Where the save database and the log live (default $XDG_DATA_HOME/viewcount)");
    cli.add_option("--remote-config", options.remoteConfigUrl,
                   "Balance configuration source: http(s):// or file:// URL (default: offline)");
    cli.add_option("--language", options.language, "Interface language (en, ru)");
    cli.add_option("--link", options.links,
                   "Set a web address the game opens, NAME=URL (http/https only); repeatable");
    auto* seedOption = cli.add_option("--seed", seed, "Seed for the random number generator");
    // Both bounds are accepted: 180 passes, 179 is a parse error.
    cli.add_option("--width", options.width, "Window width in pixels")
        ->check(CLI::Range(180, 8192));
    cli.add_option("--height", options.height, "Window height in pixels")
        ->check(CLI::Range(320, 8192));
    cli.add_flag("--verbose", options.verbose, "Also write the log to the console");
    cli.add_flag("--analytics-log", options.analyticsLog,
                 "Write the analytics events to analytics.jsonl in the data folder");
    cli.add_option("--models-root", options.modelsRoot,
                   "Resolve 3D models under DIR instead of the content folder (an empty folder: "
                   "no room is drawn)");
    cli.add_flag("--version", version, "Print the version and exit");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help through the same exception as errors; exit prints the right text
        // and returns 0 for help, nonzero for a bad option.
        exitCode = cli.exit(e);
        return std::nullopt;
    }
    if (version) {
        std::cout << "viewcount " << Version() << "\n";
        exitCode = 0;
        return std::nullopt;
    }
    // With "--seed 0" the count is 1 and the seed becomes 0; without the option the field stays
    // empty.
    if (seedOption->count() > 0) {
        options.seed = seed;
    }
    exitCode = 0;
    return options;
}

}  // namespace vc::app
