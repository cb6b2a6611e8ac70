#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/EngineContext.h"
#include "engine/time/WallTime.h"

namespace vc::engine {
class ManualClock;
class TextMeasurer;
}  // namespace vc::engine

namespace vc::engine {
class StoredNotificationService;
}

namespace vc::app {

class AppControl;

struct ServicesOptions {
    std::string dataDir;          // where save.db lives; created if missing
    std::string remoteConfigUrl;  // empty: offline
    bool manualClock = false;     // headless runs and tests
    std::optional<engine::WallTime> manualStart;
    std::optional<std::uint64_t> seed;
    std::string language;            // empty: the system's (LANG), falling back to English
    bool simulatedAds = true;        // false: adverts complete at once (headless)
    bool deviceAudio = false;        // true: SDL2_mixer sound and gamepad rumble; false: neither
    bool desktop = false;            // true: the system clipboard and browser; false: the run's own
    std::vector<std::string> links;  // NAME=URL, over content/links.json
    std::string modelsRoot;          // where model addresses resolve; empty: the content folder
    bool analyticsLog = false;       // true: analytics events to <dataDir>/analytics.jsonl
};

// Owns the engine services one run of the scene uses and exposes them as an EngineContext.
// Destroying it closes the database, which is what quitting the game does to storage.
class EngineServices {
public:
    explicit EngineServices(const ServicesOptions& options);
    ~EngineServices();
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    engine::EngineContext& Context() { return _context; }
    // Null unless the services run on a manual clock.
    engine::ManualClock* Manual() const { return _manual; }
    bool StorageOpen() const;
    // Lays text out with the display's fonts (the default measures approximately).
    void SetTextMeasurer(const engine::TextMeasurer* measurer);
    const std::string& DataDir() const { return _dataDir; }
    AppControl& Control() const;
    engine::StoredNotificationService& Notifications() const;

private:
    struct Owned;
    std::unique_ptr<Owned> _owned;
    engine::EngineContext _context;
    engine::ManualClock* _manual = nullptr;
    std::string _dataDir;
};

}  // namespace vc::app
