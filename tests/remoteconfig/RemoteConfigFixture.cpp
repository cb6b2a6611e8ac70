/*
 * Gives each test a freshly reset manager wired to a main-thread queue that the test itself pumps.
 * Queued work runs when a helper drains the queue, so a test can check the state before and after
 * completions.
 */
#include "remoteconfig/RemoteConfigFixture.h"

#include <chrono>
#include <thread>

namespace vc::test {

RemoteConfigFixture::RemoteConfigFixture() {
    RemoteConfigManager::ResetClassState();
    RemoteConfigManager::RemoteConfigReadyAction.Subscribe([this] { ++readyCount; });
    engine.mainThread = &mainThread;
    manager.SetEngine(&engine);
    manager.Awake();
}

RemoteConfigFixture::~RemoteConfigFixture() {
    // Destroy comes before the drain, so leftover completions meet a destroyed manager and cannot
    // leak into the next test.
    manager.Destroy();
    mainThread.Drain();
    RemoteConfigManager::ResetClassState();
}

void RemoteConfigFixture::StartFetch(engine::RemoteConfigService* service) {
    engine.remoteConfig = service;
    manager.FetchConfigDataAsync();
}

bool RemoteConfigFixture::RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        if (mainThread.Drain() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return done();
}

bool RemoteConfigFixture::RunUntilReady() {
    const bool ready = RunUntil([this] { return readyCount > 0; });
    // Work queued behind the ready event could still raise it again, so drain that too.
    while (mainThread.Drain() > 0) {
    }
    return ready;
}

}  // namespace vc::test
