/*
 * Checks how PrepareServices reaches readiness on three paths: dependencies present, dependencies
 * absent and no service at all. The fixture wires the starter to a fake that records its calls and
 * holds one remote value. The first two paths need the main thread pumped before the outcome can
 * be read; the third does not.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/Managers/ServicesStarter.h"
#include "remoteconfig/FakeRemoteConfigService.h"
#include "remoteconfig/RemoteConfigFixture.h"

namespace vc::test {
namespace {

class ServicesStarterTest : public RemoteConfigFixture {
protected:
    ServicesStarterTest() {
        starter.SetEngine(&engine);
        starter.Bind({.remoteConfig = manager});
        engine.remoteConfig = &fake;
        fake.remote = {{"progressBalance", std::string(R"({"idleBaseIncome": 5})")}};
    }
    // Destroy runs while the fake, manager and engine still exist, because a destructor's body
    // precedes the teardown of its members and base.
    ~ServicesStarterTest() override { starter.Destroy(); }

    int Calls(const std::string& name) const {
        return static_cast<int>(std::count(fake.calls.begin(), fake.calls.end(), name));
    }

    FakeRemoteConfigService fake{mainThread};
    ServicesStarter starter;
};

TEST_F(ServicesStarterTest, AvailableServicesStartTheFetchOnce) {
    starter.PrepareServices();
    starter.PrepareServices();
    EXPECT_FALSE(starter.IsInit());  // the check answers later, on the main thread
    ASSERT_TRUE(RunUntilReady());
    starter.PrepareServices();
    RunUntilReady();

    EXPECT_TRUE(starter.IsInit());
    EXPECT_EQ(Calls("CheckDependencies"), 1);
    EXPECT_EQ(Calls("Fetch:0"), 1);
    EXPECT_EQ(readyCount, 1);
    EXPECT_FLOAT_EQ(RemoteConfigManager::GetConfigProgressData().idleBaseIncome, 5.0f);
}

TEST_F(ServicesStarterTest, UnavailableServicesFallBackToDefaults) {
    fake.dependenciesAvailable = false;
    starter.PrepareServices();
    ASSERT_TRUE(RunUntilReady());

    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(Calls("Fetch:0"), 0);
    // The default is 1 and the fake holds 5, so reading 1 shows that the remote value was not
    // applied.
    EXPECT_FLOAT_EQ(RemoteConfigManager::GetConfigProgressData().idleBaseIncome, 1.0f);
    EXPECT_EQ(log.Count("FetchComplete: remote config dependencies unavailable"), 1);
}

TEST_F(ServicesStarterTest, NoServiceIsTheOfflinePath) {
    engine.remoteConfig = nullptr;
    starter.PrepareServices();
    // No RunUntilReady here: without a service, initialisation finishes inside PrepareServices.
    EXPECT_TRUE(starter.IsInit());
    EXPECT_EQ(readyCount, 1);
}

}  // namespace
}  // namespace vc::test
