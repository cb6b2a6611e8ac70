#include "engine/services/JsonLinesAnalyticsService.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace vc::engine {

JsonLinesAnalyticsService::JsonLinesAnalyticsService(const std::filesystem::path& file,
                                                     const Clock& clock)
    : _out(file, std::ios::app), _clock(&clock) {
    if (!_out.is_open()) {
        Log::Error("Analytics: cannot open " + file.string() + "; events are not logged");
    }
}

void JsonLinesAnalyticsService::LogEvent(std::string_view name, const Parameters& parameters) {
    if (!_out.is_open()) {
        return;
    }
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [entryKey, value] : parameters) {
        const auto& key = entryKey;  // clang 14 cannot capture a structured binding
        std::visit([&params, &key](const auto& v) { params[key] = v; }, value);
    }
    nlohmann::json line{{"time", _clock->Now().ToIso8601()}, {"event", name}, {"params", params}};
    // One line at a time and flushed, so a crash loses at most the event being written.
    _out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    _out.flush();
}

}  // namespace vc::engine
