#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vc::engine {

// Where the game's analytics hooks go. The shipped game sends nothing anywhere; a designer's
// build may keep a local log.
class AnalyticsService {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    virtual ~AnalyticsService() = default;
    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
};

}  // namespace vc::engine
