#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vc::app {

// One line of the headless driver's command language.
struct DriverCommand {
    // Bounds of the arguments: a week of frames, a century away, a drag well off any screen.
    static constexpr double kMaxAdvanceSeconds = 604800.0;
    static constexpr double kMaxAwaySeconds = 3155760000.0;
    static constexpr double kMaxDrag = 100000.0;

    enum class Kind { Advance, Away, Restart, State, Quit, Tap, Type, Drag, TapScene, Comment };
    Kind kind = Kind::Comment;
    double seconds = 0.0;  // advance, away, restart (time away before the new start)
    std::string path;      // tap, type, drag
    std::string text;      // type
    float dx = 0.0f;       // drag; tapscene: the point's x
    float dy = 0.0f;       // tapscene: the point's y

    // Parses a line; nullopt with `error` set for a malformed one. Blank lines and lines
    // starting with '#' are comments.
    static std::optional<DriverCommand> Parse(std::string_view line, std::string& error);
};

}  // namespace vc::app
