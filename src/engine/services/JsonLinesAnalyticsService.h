#pragma once

#include <filesystem>
#include <fstream>

#include "engine/services/AnalyticsService.h"

namespace vc::engine {

class Clock;

// Appends one JSON object per event to a file:
// {"time":"<ISO 8601>","event":"Equipment_Up","params":{"Location":1,...}}. A file that cannot
// be opened is logged once and the events are dropped; the game never waits on it.
class JsonLinesAnalyticsService final : public AnalyticsService {
public:
    JsonLinesAnalyticsService(const std::filesystem::path& file, const Clock& clock);

    void LogEvent(std::string_view name, const Parameters& parameters) override;
    bool IsOpen() const { return _out.is_open(); }

private:
    std::ofstream _out;
    const Clock* _clock;
};

}  // namespace vc::engine
