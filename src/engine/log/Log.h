#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vc::engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogOptions {
    std::string filePath;  // empty: no log file
    bool console = false;
    LogLevel level = LogLevel::Info;
};

// The game's log. One process-wide logger (logging is infrastructure, not game state).
namespace Log {
void Configure(const LogOptions& options);
void Write(LogLevel level, std::string_view message);
inline void Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}
inline void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
inline void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
inline void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
// The last lines written, oldest first (for the in-game log view).
std::vector<std::string> Recent(std::size_t count);
void Flush();
}  // namespace Log

// Collects every message logged while it lives (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Messages() const;
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear();

private:
    int _id;
};

}  // namespace vc::engine
