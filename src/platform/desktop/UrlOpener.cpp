/*
 * Checks that an address is a web address, then hands it to the desktop's opener in a detached
 * process.
 */
#include "platform/desktop/UrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/services/LinkSettings.h"

namespace vc::platform {

bool UrlOpener::Open(const std::string& url) {
    if (!engine::LinkSettings::IsWebAddress(url)) {
        engine::Log::Warning("Not opening '" + url + "': only http(s) addresses are opened");
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        engine::Log::Error("Cannot open " + url + ": fork failed");
        return false;
    }
    if (child == 0) {
        // The grandchild runs the opener; the child exits at once so the game can reap it.
        if (fork() == 0) {
            // A new session separates the opener from the game's terminal and process group.
            setsid();
            execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
            // Reached only if execlp fails; _exit skips the exit handlers copied from the game.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // Returns quickly, and the status describes the intermediate child, not xdg-open.
    waitpid(child, &status, 0);
    engine::Log::Info("Opening " + url);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vc::platform
