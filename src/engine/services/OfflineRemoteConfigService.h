#pragma once

#include <memory>

#include "engine/services/RemoteConfigService.h"

namespace vc::engine {

class MainThreadQueue;

// The service when no remote source is configured: dependencies are there, the network is not,
// and there are no values.
class OfflineRemoteConfigService final : public RemoteConfigService {
public:
    explicit OfflineRemoteConfigService(MainThreadQueue& mainThread);
    ~OfflineRemoteConfigService() override;

    void CheckDependencies(AvailabilityCallback callback) override;
    bool IsReachable() const override { return false; }
    void FetchAsync(std::int64_t cacheExpirySeconds, ResultCallback callback) override;
    void ActivateAsync(ResultCallback callback) override;
    std::optional<RemoteConfigEntry> GetValue(std::string_view key) const override;

private:
    void Deliver(std::function<void()> work);

    MainThreadQueue& _mainThread;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace vc::engine
