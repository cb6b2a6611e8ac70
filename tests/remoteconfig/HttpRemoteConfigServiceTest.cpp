/*
 * Runs the HTTP remote config service against a local server or a file on disk. Most tests hand
 * the service to RemoteConfigManager through StartFetch, wait for the ready event and compare the
 * manager's tables with either the built-in defaults or the values of RemoteDocument.
 * HttpServiceTest leaves the manager out and checks fetching, activation and callback delivery
 * directly. Results arrive through the main-thread queue, so nothing is delivered until that queue
 * is drained, and the service has to be destroyed before it.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "platform/http/HttpRemoteConfigService.h"
#include "remoteconfig/LocalHttpServer.h"
#include "remoteconfig/RemoteConfigFixture.h"

namespace vc::test {
namespace {

using Json = nlohmann::json;
using Manager = RemoteConfigManager;
using platform::HttpRemoteConfigService;
using platform::HttpRemoteConfigSettings;

// The built-in living room prices. They differ from the 1 to 5 of the remote document, so a
// comparison shows which of the two is in use.
const std::vector<double> kLivingRoomDefaults{84, 204, 328, 452, 572};

// The four structured keys either as JSON text (the usual form) or as nested JSON.
Json RemoteDocument(bool nested) {
    // The values checked later differ from the defaults, such as a limit of 20 against 10 and an
    // income of 7 against 1. ExpectRemoteValues repeats them, so the two must change together.
    Json doc = {{"click_booster_limit", 20},
                {"click_booster_multiply", 3},
                {"click_booster_start", 4},
                {"click_booster_time", 60},
                {"rv_return_x2", false}};
    // nlohmann::json turns a brace list into an object only if each element is a pair starting
    // with a string; {1, 2, 3, 4, 5} therefore becomes an array.
    Json livingRoom = {{"itemInitiallPrice", {1, 2, 3, 4, 5}}, {"itemViewCoeff", {1, 2, 3, 4, 5}}};
    livingRoom["itemPriceCoeff"] = std::vector<double>(5, 1.11);
    livingRoom["itemPriceMult"] = std::vector<double>(5, 1.0);
    livingRoom["itemViewMult"] = std::vector<double>(5, 1.0);
    Json sportTasks = Json::object();
    sportTasks["roomTaskTargetValues"] = std::vector<double>(11, 7.0);
    sportTasks["roomTaskRewards"] = std::vector<double>(11, 8.0);
    Json structured = Json::object();
    structured["itemsBalance"] = {{"LivingRoom", livingRoom}};
    structured["progressBalance"] = {{"videoRewardPower", 4}, {"idleBaseIncome", 7}};
    structured["videoLenghts"] = {{"scarpFront", 50}, {"smothTail", 2}, {"initialBalancer", 5}};
    // The key "2" is the room that ExpectRemoteValues looks up as SportRoom.
    structured["roomTasks"] = {{"2", sportTasks}};
    for (const auto& [key, value] : structured.items()) {
        // Wrapping the dumped text in Json stores it as a string, so {"a": 1} travels as
        // "{\"a\":1}" and has to be parsed a second time by the reader.
        doc[key] = nested ? value : Json(value.dump());
    }
    return doc;
}

HttpReply Serve(const Json& doc) {
    // Status, body, redirect target and whether the request is left unanswered.
    return {200, doc.dump(), {}, false};
}

class HttpRemoteConfigTest : public RemoteConfigFixture {
protected:
    // The fixture owns the service. Another call replaces it, so a returned reference is good only
    // until the next call or TearDown. The settings are taken by value, and their URL is
    // overwritten with `url`.
    HttpRemoteConfigService& Service(const std::string& url,
                                     HttpRemoteConfigSettings settings = {}) {
        settings.url = url;
        _service = std::make_unique<HttpRemoteConfigService>(mainThread, settings);
        return *_service;
    }

    // Samples a progress value, a room table and a plain key, so that a partly applied document is
    // noticed in any of the three.
    void ExpectDefaults() {
        EXPECT_FLOAT_EQ(Manager::GetConfigProgressData().idleBaseIncome, 1.0f);
        EXPECT_EQ(Manager::ConfigUpgradesDataDict().at(RoomEnum::LivingRoom).itemInitiallPrice,
                  kLivingRoomDefaults);
        EXPECT_EQ(Manager::GetRemoteConfigValue("click_booster_limit"),
                  RemoteConfigValue{std::int64_t{10}});
    }

    void ExpectRemoteValues() {
        EXPECT_FLOAT_EQ(Manager::GetConfigProgressData().idleBaseIncome, 7.0f);
        EXPECT_EQ(Manager::ConfigUpgradesDataDict().at(RoomEnum::LivingRoom).itemInitiallPrice,
                  (std::vector<double>{1, 2, 3, 4, 5}));
        EXPECT_EQ(Manager::ConfigRoomTaskDataDict().at(RoomEnum::SportRoom).roomTaskRewards,
                  std::vector<double>(11, 8.0));
        // The order is scarpFront, smothTail, initialBalancer.
        EXPECT_EQ(Manager::GetConfigVideoLenghtsData(), (ConfigVideoLenghtsData{50, 2, 5}));
        EXPECT_EQ(Manager::GetRemoteConfigValue("click_booster_limit"),
                  RemoteConfigValue{std::int64_t{20}});
        EXPECT_EQ(Manager::GetRemoteConfigValue("rv_return_x2"), RemoteConfigValue{false});
    }

    // Tears the service down before the fixture's manager and queue.
    void TearDown() override { _service.reset(); }

    std::unique_ptr<HttpRemoteConfigService> _service;
};

// nested: structured keys as nested JSON; redirected: served behind one redirect.
class HttpDocumentTest : public HttpRemoteConfigTest,
                         public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(HttpDocumentTest, RemoteValuesAreAppliedBeforeReady) {
    const auto [nested, redirected] = GetParam();
    // Any path other than /moved gets the document, so the redirected run needs a second request
    // to reach it.
    LocalHttpServer server([doc = RemoteDocument(nested)](const std::string& path) {
        return path == "/moved" ? HttpReply{302, {}, "/config.json", false} : Serve(doc);
    });
    float incomeAtReady = 0;
    // The income is read inside the event, because a check afterwards could not tell whether the
    // values came before or after it. The starting 0 is neither the default 1 nor the remote 7, so
    // an event that never ran would also show.
    Manager::RemoteConfigReadyAction.Subscribe(
        [&] { incomeAtReady = Manager::GetConfigProgressData().idleBaseIncome; });

    StartFetch(&Service(server.Url(redirected ? "/moved" : "/config.json")));
    ASSERT_TRUE(RunUntilReady());

    EXPECT_EQ(readyCount, 1);
    EXPECT_FLOAT_EQ(incomeAtReady, 7.0f);
    ExpectRemoteValues();
    EXPECT_EQ(log.Count("FetchComplete: "), 0) << ::testing::PrintToString(log.Messages());
}

INSTANTIATE_TEST_SUITE_P(Forms, HttpDocumentTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()));

TEST_F(HttpRemoteConfigTest, InvalidJsonInOneKeyKeepsOnlyThatTable) {
    Json doc = RemoteDocument(false);
    // The text breaks off inside the value, while the document around it stays valid JSON. Only
    // this table falls back to its defaults of 100, 1.3 and 0; the income still becomes 7.
    doc["videoLenghts"] = "{\"scarpFront\": ";
    LocalHttpServer server([doc](const std::string&) { return Serve(doc); });

    StartFetch(&Service(server.Url("/config.json")));
    ASSERT_TRUE(RunUntilReady());

    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(Manager::GetConfigVideoLenghtsData(), (ConfigVideoLenghtsData{100.0f, 1.3f, 0.0f}));
    EXPECT_FLOAT_EQ(Manager::GetConfigProgressData().idleBaseIncome, 7.0f);
    EXPECT_EQ(log.Count("FetchComplete: videoLenghts is not valid JSON"), 1);
}

// Fetches that fail: the defaults stay, the ready event comes once, the reason is logged.
struct FailureCase {
    std::string name;
    HttpReply reply;
    // Sends the fetch to a port with no listener; `reply` then plays no part.
    bool closedPort = false;
    HttpRemoteConfigSettings settings;
    // Part of a message that must be logged exactly once. Texts with an address stop before the
    // port, which differs from run to run.
    std::string logged;
};

// GoogleTest finds this overload by its name and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// One value serves both timeouts. Cases that fail for another reason get 10 s, so that a slow
// machine does not turn them into timeouts; only NeverAnswers uses 300 ms.
HttpRemoteConfigSettings Limits(long timeoutMs, std::size_t maxBytes = 1024 * 1024) {
    HttpRemoteConfigSettings settings;
    settings.connectTimeoutMs = timeoutMs;
    settings.totalTimeoutMs = timeoutMs;
    settings.maxResponseBytes = maxBytes;
    return settings;
}

class HttpFailureTest : public HttpRemoteConfigTest,
                        public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailureTest, DefaultsStayAndReadyComesOnce) {
    const FailureCase& c = GetParam();
    LocalHttpServer server([reply = c.reply](const std::string&) { return reply; });
    const std::string url =
        c.closedPort ? "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/c"
                     : server.Url("/config.json");

    StartFetch(&Service(url, c.settings));
    ASSERT_TRUE(RunUntilReady());

    EXPECT_EQ(readyCount, 1);
    ExpectDefaults();
    EXPECT_EQ(log.Count(c.logged), 1) << ::testing::PrintToString(log.Messages());
}

// TooLarge sends 200 spaces and "{}", 202 bytes of valid JSON, so only the 64-byte limit can
// refuse it. EndlessRedirects answers every path with a redirect to /again, so following it leads
// nowhere. The case names become test names and may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpFailureTest,
    ::testing::Values(
        FailureCase{"ServerError",
                    {500, "oops", {}, false},
                    false,
                    Limits(10000),
                    "FetchComplete: HTTP 500 from http://127.0.0.1:"},
        FailureCase{"NeverAnswers",
                    {200, {}, {}, true},
                    false,
                    Limits(300),
                    "FetchComplete: timed out fetching http://127.0.0.1:"},
        FailureCase{"NothingListening",
                    {},
                    true,
                    Limits(10000),
                    "FetchComplete: could not fetch http://127.0.0.1:"},
        FailureCase{"NotJson",
                    {200, "<html>", {}, false},
                    false,
                    Limits(10000),
                    "FetchComplete: malformed remote config document"},
        FailureCase{"NotAnObject",
                    {200, "[1, 2]", {}, false},
                    false,
                    Limits(10000),
                    "FetchComplete: malformed remote config document: expected a JSON object"},
        FailureCase{"TooLarge",
                    {200, std::string(200, ' ') + "{}", {}, false},
                    false,
                    Limits(10000, 64),
                    "is larger than 64 bytes"},
        FailureCase{"EndlessRedirects",
                    {302, {}, "/again", false},
                    false,
                    Limits(10000),
                    "FetchComplete: could not fetch http://127.0.0.1:"}),
    [](const auto& test) { return test.param.name; });

class FileSourceTest : public HttpRemoteConfigTest {
protected:
    FileSourceTest() {
        // The process id keeps test runs going on at the same time apart, and the spaces make the
        // service decode the URL.
        _path = std::filesystem::temp_directory_path() /
                ("viewcount remote " + std::to_string(::getpid()) + ".json");
    }
    // Removing a file that was never written is no error, which the missing-file test relies on.
    ~FileSourceTest() override { std::filesystem::remove(_path); }
    // Spaces in the name are percent-encoded in the URL.
    std::string Url() const {
        std::string url = "file://";
        for (char ch : _path.string()) {
            url += ch == ' ' ? std::string("%20") : std::string(1, ch);
        }
        return url;
    }
    std::filesystem::path _path;
};

TEST_F(FileSourceTest, ReadsTheDocumentFromDisk) {
    std::ofstream(_path) << RemoteDocument(false).dump();
    StartFetch(&Service(Url()));
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(readyCount, 1);
    ExpectRemoteValues();
}

TEST_F(FileSourceTest, ADocumentNestedTooDeepIsRefusedWhole) {
    // Under the size cap, but re-serialising the value would run out of stack.
    const int depth = 400000;
    // The income of 7 beside the deep value is fine on its own. ExpectDefaults still wants 1,
    // which shows that the whole document is refused and not just the one key.
    std::ofstream(_path) << "{\"progressBalance\": {\"idleBaseIncome\": 7}, \"itemsBalance\": "
                         << std::string(depth, '[') << std::string(depth, ']') << "}";
    StartFetch(&Service(Url()));
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(readyCount, 1);
    ExpectDefaults();
    EXPECT_EQ(log.Count("FetchComplete: malformed remote config document: nested deeper than 64"),
              1)
        << ::testing::PrintToString(log.Messages());
}

TEST_F(FileSourceTest, MissingFileIsAFailedFetch) {
    // The file is deliberately not written here.
    StartFetch(&Service(Url()));
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(readyCount, 1);
    ExpectDefaults();
    EXPECT_EQ(log.Count("FetchComplete: could not open"), 1);
}

// The service on its own.
class HttpServiceTest : public HttpRemoteConfigTest {
protected:
    // Waits for the callback to arrive through the queue. If it never does, the expectation
    // records a failure and a default result is returned, so the empty optional is not
    // dereferenced.
    engine::RemoteConfigResult Fetch(HttpRemoteConfigService& service) {
        std::optional<engine::RemoteConfigResult> result;
        service.FetchAsync(0, [&](const engine::RemoteConfigResult& r) { result = r; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(engine::RemoteConfigResult{});
    }
    void Activate(HttpRemoteConfigService& service) {
        bool done = false;
        service.ActivateAsync([&](const engine::RemoteConfigResult&) { done = true; });
        // Activation must not complete inside the call, only when the queue runs.
        EXPECT_FALSE(done);
        EXPECT_TRUE(RunUntil([&] { return done; }));
    }
};

TEST_F(HttpServiceTest, ReachabilityFollowsTheUrl) {
    // The scheme decides, not whether anything answers: no test here serves port 1 or creates
    // /tmp/config.json.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", false},
        {"ftp://127.0.0.1/config.json", false},
        {"not a url", false},
        {"http://127.0.0.1:1/config.json", true},
        {"https://127.0.0.1:1/config.json", true},
        {"file:///tmp/config.json", true},
    };
    for (const auto& [url, reachable] : cases) {
        EXPECT_EQ(Service(url).IsReachable(), reachable) << url;
    }
}

TEST_F(HttpServiceTest, CallbacksNeverRunInsideTheCall) {
    // An empty URL fails without any network traffic, the case in which a callback could most
    // easily run inside the call. It also means that a single Drain is enough to deliver both
    // results.
    auto& service = Service("");
    bool checked = false;
    std::optional<engine::RemoteConfigResult> fetched;
    service.CheckDependencies([&](bool available) { checked = available; });
    service.FetchAsync(0, [&](const engine::RemoteConfigResult& r) { fetched = r; });
    EXPECT_FALSE(checked);
    EXPECT_FALSE(fetched);
    mainThread.Drain();
    EXPECT_TRUE(checked);
    // An assertion, because the next line dereferences the optional.
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->status, engine::RemoteConfigStatus::Failed);
}

TEST_F(HttpServiceTest, FailedFetchKeepsTheActiveValues) {
    int requests = 0;
    LocalHttpServer server([&requests](const std::string&) {
        // Only the first request gets the document; later ones get a 500.
        return ++requests == 1 ? Serve(RemoteDocument(true)) : HttpReply{500, {}, {}, false};
    });
    auto& service = Service(server.Url("/config.json"));
    EXPECT_TRUE(Fetch(service).Succeeded());
    EXPECT_EQ(service.GetLong("click_booster_limit"), 0);  // fetched, not active yet
    Activate(service);
    EXPECT_EQ(service.GetLong("click_booster_limit"), 20);
    // Both sides are parsed, so key order and spacing in the returned text do not matter. The
    // value was sent as nested JSON and still comes back as a string.
    EXPECT_EQ(Json::parse(service.GetString("progressBalance")),
              Json::parse(R"({"videoRewardPower": 4, "idleBaseIncome": 7})"));

    const engine::RemoteConfigResult second = Fetch(service);
    EXPECT_EQ(second.status, engine::RemoteConfigStatus::Failed);
    EXPECT_NE(second.message.find("HTTP 500"), std::string::npos) << second.message;
    // Activating after a failed fetch must not clear anything: the limit stays at 20 from the
    // first document.
    Activate(service);
    EXPECT_EQ(service.GetLong("click_booster_limit"), 20);
    EXPECT_FALSE(service.GetBool("rv_return_x2"));
    EXPECT_EQ(service.GetString("missing"), "");
}

TEST_F(HttpServiceTest, NothingIsDeliveredAfterDestruction) {
    LocalHttpServer answering([](const std::string&) { return Serve(RemoteDocument(false)); });
    LocalHttpServer silent([](const std::string&) { return HttpReply{200, {}, {}, true}; });
    int callbacks = 0;

    // Completion already queued when the service goes away.
    Service(answering.Url("/config.json")).FetchAsync(0, [&](const engine::RemoteConfigResult&) {
        ++callbacks;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Polls without draining, so the completion stays in the queue and is still undelivered when
    // the service is destroyed. The deadline only bounds a run in which nothing arrives.
    while (mainThread.Empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(mainThread.Empty());
    // The queued completion outlives the service, so draining must find that its owner is gone and
    // skip the callback.
    _service.reset();
    mainThread.Drain();

    // Request still in flight when the service goes away: it is abandoned, not waited out.
    HttpRemoteConfigSettings patient;
    // With a minute allowed for the request, a destructor that waited for it would hold the test
    // up for about that long; no time is asserted.
    patient.totalTimeoutMs = 60000;
    Service(silent.Url("/config.json"), patient)
        .FetchAsync(0, [&](const engine::RemoteConfigResult&) { ++callbacks; });
    // Waits until the server has seen the request, so that it really is in flight when the service
    // goes away.
    ASSERT_TRUE(RunUntil([&] { return silent.Requests() > 0; }));
    _service.reset();
    mainThread.Drain();

    EXPECT_EQ(callbacks, 0);
}

}  // namespace
}  // namespace vc::test
