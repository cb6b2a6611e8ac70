#pragma once

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>

namespace vc::app {

// Parses a tool's command line: nullopt when it ran (help) or failed; `exitCode` is then 0 for
// help and 2 for anything that makes no sense.
inline bool ParseTool(CLI::App& cli, int argc, char** argv, int& exitCode) {
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        exitCode = cli.exit(e);
        return false;
    } catch (const CLI::ParseError& e) {
        std::cerr << cli.get_name() << ": " << e.what() << "\nRun with --help for usage.\n";
        exitCode = 2;
        return false;
    }
    return true;
}

// The data folder a tool works on: --data-dir or the default one.
std::string ToolDataDir(const std::string& given);

}  // namespace vc::app
