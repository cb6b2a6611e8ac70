/*
 * Routes log messages to a memory sink and, as configured, to stderr and a file. Write makes the
 * message valid UTF-8 and hands it to the logger of a single LogState, which passes it to the
 * sinks. The memory sink is kept across logger rebuilds, so recent lines and active captures carry
 * over when Configure replaces the logger. Recent and LogCapture read back from that sink, not
 * from the file.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "engine/format/ValidUtf8.h"

namespace vc::engine {
namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

// Keeps recent lines for the log view and feeds active captures.
class MemorySink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> Recent(std::size_t count) {
        std::lock_guard lock(mutex_);
        // Asking for more than is held returns everything; without the clamp the start iterator
        // would fall before the first line.
        std::size_t n = std::min(count, _recent.size());
        return {_recent.end() - static_cast<long>(n), _recent.end()};
    }
    int AddCapture() {
        std::lock_guard lock(mutex_);
        _captures[++_nextId] = {};
        return _nextId;
    }
    void RemoveCapture(int id) {
        std::lock_guard lock(mutex_);
        _captures.erase(id);
    }
    std::vector<std::string> Captured(int id) {
        std::lock_guard lock(mutex_);
        return _captures[id];
    }
    void ClearCapture(int id) {
        std::lock_guard lock(mutex_);
        _captures[id].clear();
    }

protected:
    // The base class calls this with mutex_ already held, so locking it again here would deadlock.
    // The payload is the bare message, so stored lines lack the time and level the pattern adds.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        std::string text(msg.payload.data(), msg.payload.size());
        _recent.push_back(text);
        // The 501st line pushes out the oldest. Captures have no such limit and grow until cleared
        // or removed.
        if (_recent.size() > kMaxRecent) {
            _recent.pop_front();
        }
        for (auto& [id, lines] : _captures) {
            lines.push_back(text);
        }
    }
    void flush_() override {}

private:
    static constexpr std::size_t kMaxRecent = 500;
    std::deque<std::string> _recent;
    std::map<int, std::vector<std::string>> _captures;
    int _nextId = 0;
};

struct LogState {
    std::shared_ptr<MemorySink> memory = std::make_shared<MemorySink>();
    std::shared_ptr<spdlog::logger> logger;

    LogState() { Rebuild({}); }

    void Rebuild(const LogOptions& options) {
        std::vector<spdlog::sink_ptr> sinks{memory};
        std::string fileError;
        if (options.console) {
            sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        }
        if (!options.filePath.empty()) {
            try {
                // The false appends to an existing file instead of truncating it.
                sinks.push_back(
                    std::make_shared<spdlog::sinks::basic_file_sink_mt>(options.filePath, false));
            } catch (const spdlog::spdlog_ex& e) {
                // Held back until the new logger exists, then logged through it below.
                fileError = std::string("Cannot open log file: ") + e.what();
                // Without its file the log still has to reach someone.
                if (!options.console) {
                    sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
                }
            }
        }
        // Starts at 1 to skip the memory sink, which keeps accepting every level: with
        // options.level at Warning, an Info line still reaches captures but not the file.
        for (std::size_t i = 1; i < sinks.size(); ++i) {
            sinks[i]->set_level(ToSpd(options.level));
        }
        logger = std::make_shared<spdlog::logger>("viewcount", sinks.begin(), sinks.end());
        logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        logger->set_level(spdlog::level::debug);
        logger->flush_on(spdlog::level::warn);
        if (!fileError.empty()) {
            logger->log(spdlog::level::err, "{}", fileError);
        }
    }
};

LogState& State() {
    // Built on first use, so messages written before Configure already reach the memory sink.
    static LogState state;
    return state;
}

}  // namespace

namespace Log {

void Configure(const LogOptions& options) {
    State().Rebuild(options);
}

void Write(LogLevel level, std::string_view message) {
    auto& state = State();
    // Captures and the log view see every level; the file and console sinks filter. Log lines
    // end up in JSON and on screen, so they are always valid UTF-8.
    if (IsValidUtf8(message)) {
        // Passing the message as an argument keeps braces in it from being read as format fields.
        state.logger->log(ToSpd(level), "{}", message);
    } else {
        state.logger->log(ToSpd(level), "{}", ValidUtf8(message));
    }
}

std::vector<std::string> Recent(std::size_t count) {
    return State().memory->Recent(count);
}

void Flush() {
    State().logger->flush();
}

}  // namespace Log

LogCapture::LogCapture() : _id(State().memory->AddCapture()) {}
LogCapture::~LogCapture() {
    State().memory->RemoveCapture(_id);
}

std::vector<std::string> LogCapture::Messages() const {
    return State().memory->Captured(_id);
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts matching lines, not occurrences: a line holding the fragment twice adds one. An empty
// fragment matches every line.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : Messages()) {
        if (line.find(fragment) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

void LogCapture::Clear() {
    State().memory->ClearCapture(_id);
}

}  // namespace vc::engine
