/*
 * Picks the app's data folder from the environment and creates folders on request, reporting
 * filesystem failure through a bool.
 */
#include "platform/paths/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vc::platform {

std::string Paths::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/viewcount";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/viewcount";
    }
    return "./viewcount-data";
}

bool Paths::EnsureDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Checks the disk because create_directories also returns false when the folder already
    // exists.
    return std::filesystem::is_directory(dir, ec);
}

}  // namespace vc::platform
