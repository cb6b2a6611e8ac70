#pragma once

#include <string>

namespace vc::platform {

// Opens a web address with the desktop's opener (xdg-open), started directly (never through a
// shell) and detached, so the game neither waits for the browser nor leaves a zombie.
class UrlOpener {
public:
    // False (logged) for an address that is not http(s) or when the opener cannot be started.
    static bool Open(const std::string& url);
};

}  // namespace vc::platform
