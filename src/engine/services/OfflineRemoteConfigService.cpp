/*
 * Answers each asynchronous request with a fixed result: dependencies available, fetch failed,
 * activation completed. The answers go through Deliver onto the main-thread queue instead of
 * running inside the request, and an empty callback is accepted.
 */
#include "engine/services/OfflineRemoteConfigService.h"

#include <utility>

#include "engine/events/MainThreadQueue.h"

namespace vc::engine {

OfflineRemoteConfigService::OfflineRemoteConfigService(MainThreadQueue& mainThread)
    : _mainThread(mainThread) {}

OfflineRemoteConfigService::~OfflineRemoteConfigService() = default;

void OfflineRemoteConfigService::Deliver(std::function<void()> work) {
    // The weak token expires with the service, so nothing runs after it is gone.
    _mainThread.Post([alive = std::weak_ptr<int>(_alive), work = std::move(work)] {
        // The service holds the only lasting strong reference to _alive, so lock fails once it is
        // destroyed.
        if (alive.lock()) {
            work();
        }
    });
}

void OfflineRemoteConfigService::CheckDependencies(AvailabilityCallback callback) {
    Deliver([callback = std::move(callback)] {
        if (callback) {
            callback(true);
        }
    });
}

void OfflineRemoteConfigService::FetchAsync(std::int64_t /*cacheExpirySeconds*/,
                                            ResultCallback callback) {
    Deliver([callback = std::move(callback)] {
        if (callback) {
            callback({RemoteConfigStatus::Failed, "no remote config source configured"});
        }
    });
}

void OfflineRemoteConfigService::ActivateAsync(ResultCallback callback) {
    Deliver([callback = std::move(callback)] {
        if (callback) {
            // Succeeds even after a failed fetch, since there are no values to change.
            callback({RemoteConfigStatus::Completed, {}});
        }
    });
}

std::optional<RemoteConfigEntry> OfflineRemoteConfigService::GetValue(
    std::string_view /*key*/) const {
    // Typed reads therefore give their fallbacks: empty string, 0 or false.
    return std::nullopt;
}

}  // namespace vc::engine
