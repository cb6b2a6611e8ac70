#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/events/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "engine/scene/EngineContext.h"
#include "game/RemoteConfig/RemoteConfigManager.h"

namespace vc::test {

// A manager after its creation step, with the ready event counted and the log captured.
class RemoteConfigFixture : public ::testing::Test {
protected:
    RemoteConfigFixture();
    ~RemoteConfigFixture() override;

    void StartFetch(engine::RemoteConfigService* service);
    // Runs main-thread work until the ready event has come and nothing else is queued. Worker
    // threads get a generous overall deadline; this is not a timing check.
    bool RunUntilReady();
    // Runs main-thread work until `done` holds (same deadline).
    bool RunUntil(const std::function<bool()>& done);

    engine::LogCapture log;
    engine::MainThreadQueue mainThread;
    engine::EngineContext engine;
    RemoteConfigManager manager;
    int readyCount = 0;
};

}  // namespace vc::test
