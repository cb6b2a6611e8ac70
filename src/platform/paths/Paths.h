#pragma once

#include <string>

namespace vc::platform {

// Where Viewcount keeps its files on this machine.
struct Paths {
    // $XDG_DATA_HOME/viewcount, or ~/.local/share/viewcount.
    static std::string DefaultDataDir();
    // Creates the folder (and parents); false when it cannot be made.
    static bool EnsureDir(const std::string& dir);
};

}  // namespace vc::platform
