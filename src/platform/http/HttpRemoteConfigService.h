#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/services/RemoteConfigService.h"

namespace vc::engine {
class MainThreadQueue;
}

namespace vc::platform {

struct HttpRemoteConfigSettings {
    // http://, https:// or file://. Anything else leaves the service unreachable.
    std::string url;
    // Non-positive timeouts fall back to these defaults; redirects are capped at 10.
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    long maxRedirects = 3;
    std::size_t maxResponseBytes = 1024 * 1024;
};

// Remote configuration read from a URL. The remote document is a JSON object of key -> string,
// number or bool; nested objects and arrays are kept as their JSON text. Requests run one at a
// time on a worker thread and their completions are posted to the main thread. The queue must
// outlive the service.
class HttpRemoteConfigService final : public engine::RemoteConfigService {
public:
    HttpRemoteConfigService(engine::MainThreadQueue& mainThread, HttpRemoteConfigSettings settings);
    ~HttpRemoteConfigService() override;
    HttpRemoteConfigService(const HttpRemoteConfigService&) = delete;
    HttpRemoteConfigService& operator=(const HttpRemoteConfigService&) = delete;

    void CheckDependencies(AvailabilityCallback callback) override;
    bool IsReachable() const override { return _scheme != Scheme::Unsupported; }
    void FetchAsync(std::int64_t cacheExpirySeconds, ResultCallback callback) override;
    void ActivateAsync(ResultCallback callback) override;
    std::optional<engine::RemoteConfigEntry> GetValue(std::string_view key) const override;
    void AwaitFetch() override;

    using ValueMap = std::map<std::string, engine::RemoteConfigEntry, std::less<>>;

    // Deeper documents are refused before parsing: re-serialising one nested hundreds of
    // thousands of levels would exhaust the stack.
    static constexpr int kMaxDepth = 64;

    // Reads a remote document into values; false with a reason when it is not a JSON object.
    static bool ParseDocument(std::string_view text, ValueMap& values, std::string& error);

private:
    enum class Scheme { Unsupported, Http, File };
    struct Outcome;
    class Worker;

    void Deliver(std::function<void()> work);
    void OnFetched(Outcome outcome, const ResultCallback& callback);

    engine::MainThreadQueue& _mainThread;
    HttpRemoteConfigSettings _settings;
    Scheme _scheme = Scheme::Unsupported;
    std::unique_ptr<Worker> _worker;

    // Touched only on the main thread.
    ValueMap _fetched;
    ValueMap _active;
    bool _fetchedPending = false;
    bool _fetchInFlight = false;
    std::optional<std::chrono::steady_clock::time_point> _lastFetch;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace vc::platform
