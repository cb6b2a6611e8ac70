/*
 * Turns one line of text into a DriverCommand, or into an error message that tells the user what
 * the verb expects. Parse takes the verb off the front, and each branch then consumes its
 * arguments from the same shrinking view and rejects leftovers, except for typed text, which takes
 * the remainder. Nothing is executed here, and limits are checked before values are narrowed or
 * stored.
 */
#include "app/DriverCommand.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace vc::app {
namespace {

// Only the view's ends move; no characters are copied. Dropping '\r' lets lines from files with
// Windows line ends parse the same.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// Splits off the first word.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    // With no blank left, end is npos and the whole rest is the word. An empty rest gives an empty
    // word, which callers treat as a missing argument.
    std::size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
    return word;
}

// The cast drops the fraction so that messages read 604800 and not 604800.000000.
std::string FormatLimit(double limit) {
    return std::to_string(static_cast<long long>(limit));
}

// The whole word must be a number, so "5s" fails on the pointer check. The finite check is needed
// because from_chars accepts "inf" and "nan".
bool ParseNumber(std::string_view text, double& out) {
    if (text.empty()) {
        return false;
    }
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

}  // namespace

// A blank line or comment is a success, returned with the default kind Comment; nullopt is kept
// for malformed lines. On success error is left untouched, so callers should test the result and
// not the message.
std::optional<DriverCommand> DriverCommand::Parse(std::string_view line, std::string& error) {
    std::string_view rest = Trim(line);
    DriverCommand cmd;
    if (rest.empty() || rest.front() == '#') {
        return cmd;
    }
    std::string_view verb = NextWord(rest);
    // The order of the tests matters: NextWord shortens rest before rest.empty() looks for extra
    // words. "advance 5 6" reads 5, finds "6" left over and fails.
    auto needSeconds = [&](Kind commandKind, double maxSeconds) -> std::optional<DriverCommand> {
        double value = 0.0;
        if (!ParseNumber(NextWord(rest), value) || value < 0.0 || value > maxSeconds ||
            !rest.empty()) {
            error = std::string(verb) + " takes one number of seconds from 0 to " +
                    FormatLimit(maxSeconds);
            return std::nullopt;
        }
        cmd.kind = commandKind;
        cmd.seconds = value;
        return cmd;
    };
    auto noArgs = [&](Kind commandKind) -> std::optional<DriverCommand> {
        if (!rest.empty()) {
            error = std::string(verb) + " takes no arguments";
            return std::nullopt;
        }
        cmd.kind = commandKind;
        return cmd;
    };
    if (verb == "advance") {
        return needSeconds(Kind::Advance, kMaxAdvanceSeconds);
    }
    if (verb == "away") {
        return needSeconds(Kind::Away, kMaxAwaySeconds);
    }
    if (verb == "restart") {
        // "restart 600": the game is left for ten minutes and closed by the system meanwhile.
        return rest.empty() ? noArgs(Kind::Restart) : needSeconds(Kind::Restart, kMaxAwaySeconds);
    }
    if (verb == "state") {
        return noArgs(Kind::State);
    }
    if (verb == "quit" || verb == "exit") {
        return noArgs(Kind::Quit);
    }
    if (verb == "tap") {
        cmd.path = std::string(NextWord(rest));
        if (cmd.path.empty() || !rest.empty()) {
            error = "tap takes one element path";
            return std::nullopt;
        }
        cmd.kind = Kind::Tap;
        return cmd;
    }
    // The text is all that follows the path, with inner spaces kept and outer ones trimmed: "type
    // Name  Ann  Lee" gives the path "Name" and the text "Ann  Lee". Empty text is accepted.
    if (verb == "type") {
        cmd.path = std::string(NextWord(rest));
        if (cmd.path.empty()) {
            error = "type takes an element path and the text";
            return std::nullopt;
        }
        cmd.kind = Kind::Type;
        cmd.text = std::string(rest);
        return cmd;
    }
    if (verb == "drag") {
        cmd.path = std::string(NextWord(rest));
        double dx = 0.0;
        double dy = 0.0;
        // Evaluation from left to right makes the first number dx and the second dy. The range
        // test comes last, when both have been parsed, and allows exactly kMaxDrag either way.
        if (cmd.path.empty() || !ParseNumber(NextWord(rest), dx) ||
            !ParseNumber(NextWord(rest), dy) || !rest.empty() || std::fabs(dx) > kMaxDrag ||
            std::fabs(dy) > kMaxDrag) {
            error = "drag takes an element path and two numbers from -" + FormatLimit(kMaxDrag) +
                    " to " + FormatLimit(kMaxDrag);
            return std::nullopt;
        }
        cmd.kind = Kind::Drag;
        cmd.dx = static_cast<float>(dx);
        cmd.dy = static_cast<float>(dy);
        return cmd;
    }
    if (verb == "tapscene") {
        // A finger at a point of the screen (reference units, origin bottom-left).
        double x = 0.0;
        double y = 0.0;
        if (!ParseNumber(NextWord(rest), x) || !ParseNumber(NextWord(rest), y) || !rest.empty()) {
            error = "tapscene takes two numbers, x and y in reference units";
            return std::nullopt;
        }
        // The point travels in dx and dy, so for this kind they hold a position and not a
        // distance.
        cmd.kind = Kind::TapScene;
        cmd.dx = static_cast<float>(x);
        cmd.dy = static_cast<float>(y);
        return cmd;
    }
    // Verbs are compared exactly, so "Tap" ends up here as well.
    error = "unknown command '" + std::string(verb) + "'";
    return std::nullopt;
}

}  // namespace vc::app
