#pragma once

#include <string>
#include <string_view>

namespace vc::engine {

// What a run of the game asks of the program around it: open an address in the desktop's
// browser, quit, or start again from storage after changing it.
class ApplicationService {
public:
    // How storage changes between the end of this run and the next start.
    struct Restart {
        enum class Kind { Plain, ImportSave, ResetSave };
        Kind kind = Kind::Plain;
        std::string saveText;  // ImportSave: an exported save, already validated
    };

    virtual ~ApplicationService() = default;

    // Only http:// and https:// addresses are opened; anything else is refused (logged).
    virtual bool OpenURL(std::string_view url) = 0;
    // Ends the run after the current frame.
    virtual void Quit() = 0;
    // Ends the run after the current frame (the game pauses and saves first), applies the
    // change to storage and starts again.
    virtual void RequestRestart(Restart restart) = 0;
};

}  // namespace vc::engine
