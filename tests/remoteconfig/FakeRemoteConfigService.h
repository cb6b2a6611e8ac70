/*
 * Gives tests a remote config whose contents, results and timing they control. A fetch copies the
 * remote values to a holding place and an activation moves them on to where reads look, so a
 * fetched value stays invisible until it is activated. Callbacks go through the main thread queue
 * and run only when it is drained; the posted tasks use this object, so it has to outlive them.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/events/MainThreadQueue.h"
#include "engine/services/RemoteConfigService.h"

namespace vc::test {

// An in-memory remote config: `remote` is what a fetch brings, `active` what reads see. Records
// every call so tests can check the order of fetch, activate and reads.
class FakeRemoteConfigService final : public engine::RemoteConfigService {
public:
    using Values = std::map<std::string, engine::RemoteConfigEntry, std::less<>>;

    explicit FakeRemoteConfigService(engine::MainThreadQueue& mainThread)
        : _mainThread(mainThread) {}

    void CheckDependencies(AvailabilityCallback callback) override {
        calls.push_back("CheckDependencies");
        _mainThread.Post([this, callback] { callback(dependenciesAvailable); });
    }
    bool IsReachable() const override { return reachable; }
    void FetchAsync(std::int64_t cacheExpirySeconds, ResultCallback callback) override {
        calls.push_back("Fetch:" + std::to_string(cacheExpirySeconds));
        _mainThread.Post([this, callback] {
            // The copy is made when the task runs, not when the fetch is requested; a failed fetch
            // keeps what was held before.
            if (fetchResult.Succeeded()) {
                _fetched = remote;
            }
            callback(fetchResult);
        });
    }
    void ActivateAsync(ResultCallback callback) override {
        calls.push_back("Activate");
        _mainThread.Post([this, callback] {
            if (_fetched) {
                active = *_fetched;
                // Held values are used once. Activating again without a new fetch changes nothing
                // but still reports activateResult.
                _fetched.reset();
            }
            callback(activateResult);
        });
    }
    std::optional<engine::RemoteConfigEntry> GetValue(std::string_view key) const override {
        calls.push_back("Get:" + std::string(key));
        if (auto it = active.find(key); it != active.end()) {
            return it->second;
        }
        return std::nullopt;
    }

    Values remote;
    Values active;
    bool reachable = true;
    bool dependenciesAvailable = true;
    engine::RemoteConfigResult fetchResult;
    engine::RemoteConfigResult activateResult;
    // Mutable because GetValue is const and still has to log its read.
    mutable std::vector<std::string> calls;

private:
    engine::MainThreadQueue& _mainThread;
    std::optional<Values> _fetched;
};

}  // namespace vc::test
