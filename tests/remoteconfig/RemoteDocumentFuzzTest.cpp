/*
 * Feeds 400 random documents through the HTTP config service and the manager, and checks after
 * each that the ready event came exactly once and that the economy still yields usable numbers.
 * DocumentMaker builds the text, the test writes it to a temporary file, and the service reads it
 * through a file URL. The manager then fills the static tables, which Economy reads through the
 * game's own calculators. The tables are reset for each document, but the Economy and its player
 * live for the whole run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/events/MainThreadQueue.h"
#include "engine/scene/EngineContext.h"
#include "game/GameScene.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/IdleManager.h"
#include "game/RemoteConfig/RemoteConfigManager.h"
#include "game/Utils/RewardCalculator.h"
#include "platform/http/HttpRemoteConfigService.h"
#include "support/TestEngine.h"

namespace vc::test {
namespace {

using Manager = RemoteConfigManager;

// Random remote documents, seeded so a failure repeats: shapes close to the real ones with
// hostile numbers and wrong types, deep nesting, and plain garbage.
class DocumentMaker {
public:
    // Each draw advances the one generator, so adding, removing or reordering a Pick changes the
    // documents that follow it.
    explicit DocumentMaker(std::uint32_t seed) : _rng(seed) {}

    std::string Next() {
        // One document in six is garbage, one in six deeply nested, and the other four have the
        // real shape.
        switch (Pick(6)) {
            case 0:
                return Garbage();
            case 1:
                return Deep();
            default:
                return Shaped();
        }
    }

private:
    // Gives 0 to n - 1. n must be at least 1, because the distribution needs a range whose end is
    // not below its start.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_rng); }

    std::string Number() {
        // Kept as text so that the exact spelling reaches the parser. Ordinary values are mixed
        // with edges: the limits of 64-bit integers, doubles near their maximum, a subnormal,
        // negative zero, and 3e38 and 1e39, which lie on either side of the largest float.
        static const std::vector<std::string> kNumbers = {"0",
                                                          "-1",
                                                          "1",
                                                          "2.5",
                                                          "1e308",
                                                          "-1e308",
                                                          "1e-320",
                                                          "9223372036854775807",
                                                          "-9223372036854775808",
                                                          "18446744073709551615",
                                                          "100",
                                                          "1.3",
                                                          "0.0001",
                                                          "-0",
                                                          "84",
                                                          "3e38",
                                                          "-3e38",
                                                          "1e39"};
        return kNumbers[Pick(static_cast<int>(kNumbers.size()))];
    }

    std::string Value(int depth = 0) {
        // Past depth 2 the choice is cut to the four scalar cases, which ends the recursion
        // through lists and objects.
        switch (Pick(depth > 2 ? 4 : 7)) {
            case 0:
            case 1:
                return Number();
            case 2:
                return Pick(2) ? "true" : "null";
            case 3:
                // The second form holds an escaped null character followed by a raw 0xff byte,
                // which is not valid UTF-8.
                return "\"" + std::string(Pick(2) ? "x" : "\\u0000\xff") + "\"";
            case 4:
                return List(depth + 1);
            default:
                return "{\"a\": " + Value(depth + 1) + "}";
        }
    }

    std::string List(int depth = 0) {
        std::string text = "[";
        // Zero to seven entries, so a list can be empty, too short for a room of five items, or
        // longer than needed.
        const int n = Pick(8);
        for (int i = 0; i < n; ++i) {
            text += (i ? ", " : "") + (Pick(4) ? Number() : Value(depth + 1));
        }
        return text + "]";
    }

    std::string Record(const std::vector<const char*>& members) {
        std::string text = "{";
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (Pick(5) == 0) {
                continue;  // a missing member
            }
            // The comma depends on the text so far and not on i, since the first members may have
            // been left out.
            text += std::string(text.size() > 1 ? ", " : "") + "\"" + members[i] +
                    "\": " + (Pick(3) ? List() : Value());
        }
        return text + "}";
    }

    std::string Rooms(const std::vector<const char*>& members) {
        // Mixes names, numbers and keys that match no room. The same key can be drawn twice, which
        // gives an object with duplicate members. The draw below uses the literal 8, which has to
        // match the length of this array.
        static const char* kRooms[] = {"LivingRoom", "SportRoom", "DanceRoom", "MusicRoom",
                                       "Kitchen",    "1",         "99",        "Attic"};
        std::string text = "{";
        const int n = 1 + Pick(3);
        for (int i = 0; i < n; ++i) {
            text += std::string(i ? ", " : "") + "\"" + kRooms[Pick(8)] +
                    "\": " + (Pick(6) ? Record(members) : Value());
        }
        return text + "}";
    }

    // Half the time as JSON text inside a string, as the service usually sends them.
    std::string Structured(const std::string& json) {
        if (Pick(2)) {
            return json;
        }
        std::string quoted = "\"";
        // Quotes are escaped but backslashes are copied as they are, so an escaped null inside the
        // text is decoded along with the outer string and not by the inner document.
        for (char c : json) {
            quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
        }
        return quoted + "\"";
    }

    std::string Shaped() {
        std::vector<std::pair<std::string, std::string>> keys = {
            {"itemsBalance",
             Structured(Rooms({"itemInitiallPrice", "itemViewCoeff", "itemPriceCoeff",
                               "itemPriceMult", "itemViewMult"}))},
            {"roomTasks", Structured(Rooms({"roomTaskTargetValues", "roomTaskRewards"}))},
            {"progressBalance", Structured("{\"videoRewardPower\": " + Number() +
                                           ", \"idleBaseIncome\": " + Number() + "}")},
            {"videoLenghts", Structured("{\"scarpFront\": " + Number() + ", \"smothTail\": " +
                                        Number() + ", \"initialBalancer\": " + Number() + "}")},
            {"click_booster_limit", Value()},
            {"click_booster_multiply", Value()},
            {"click_booster_start", Number()},
            {"click_booster_time", Number()},
            {"rv_return_x2", Value()},
        };
        std::string text = "{";
        for (const auto& [key, value] : keys) {
            // One key in four is left out, so absent keys are tested together with bad ones.
            if (Pick(4) != 0) {
                text += std::string(text.size() > 1 ? ", " : "") + "\"" + key + "\": " + value;
            }
        }
        return text + "}";
    }

    std::string Deep() {
        // Half the documents have 60 to 69 levels, on both sides of the manager's limit of 64; the
        // rest have 1000 to 200999, enough to exhaust the stack of a parser that recurses without
        // a limit.
        const int depth = Pick(2) ? 60 + Pick(10) : 1000 + Pick(200000);
        const std::string value = std::string(depth, '[') + std::string(depth, ']');
        return "{\"progressBalance\": {\"idleBaseIncome\": 5}, \"itemsBalance\": " +
               Structured(value) + "}";
    }

    std::string Garbage() {
        std::string text = Shaped();
        // Cuts the text at a random point. The + 1 allows the full length to be drawn and keeps
        // the argument of Pick above 0.
        text.resize(static_cast<std::size_t>(Pick(static_cast<int>(text.size()) + 1)));
        if (Pick(2)) {
            text += static_cast<char>(Pick(256));
        }
        return text;
    }

    std::mt19937 _rng;
};

// NaN and infinity fail the first test, negative numbers the second; negative zero passes.
bool Usable(double value) {
    return std::isfinite(value) && value >= 0.0;
}

// Everything the tables feed: prices, incomes, lengths, rewards, and the balance as videos
// are paid. One player for the whole run; the calculator reads the live tables.
class Economy {
public:
    Economy() {
        _calculator.SetEngine(&_t.Engine());
        _dm.SetEngine(&_t.Engine());
        _dm.Awake();
        _dm.Start();
        _idle.Bind({.data = _dm, .ads = _ads});
        _calculator.Bind({.idle = _idle});
    }

    // A failed ASSERT leaves just this function, so the caller has to wrap the call to stop the
    // test as well.
    void ExpectUsable(const std::string& document) {
        for (const auto& [room, balance] : Manager::ConfigUpgradesDataDict()) {
            for (std::size_t item = 0; item < balance.itemInitiallPrice.size(); ++item) {
                for (int level : {0, 1, 10, 100}) {
                    const int i = static_cast<int>(item);
                    const double price = _calculator.CalculateRoomItemUpgrade(level, i, room);
                    // A price must be above zero, while the impact checked next may be zero.
                    ASSERT_TRUE(Usable(price) && price > 0.0) << document;
                    ASSERT_TRUE(Usable(_calculator.CalculateRoomItemSoftImpact(level, i, room)))
                        << document;
                }
            }
        }
        ASSERT_TRUE(Usable(_idle.CalculateTotalAccrual())) << document;
        for (int video : {1, 2, 50, 100000}) {
            ASSERT_GE(_calculator.CalculateVideoLength(video), 1) << document;
            const double views = _calculator.CalculateViews();
            ASSERT_TRUE(Usable(views)) << document;
            ASSERT_TRUE(Usable(_calculator.CalculateSubscribers())) << document;
            // The balance is carried from one document to the next, so it takes 1600 payments over
            // a full run (400 documents, four videos each) and still has to be finite.
            _dm.AddCurrecy(views, CurrencyEnum::Soft);
            ASSERT_TRUE(Usable(_dm.SoftCurrency())) << document;
        }
        for (const auto& [room, tasks] : Manager::ConfigRoomTaskDataDict()) {
            for (double target : tasks.roomTaskTargetValues) {
                ASSERT_GE(target, 1.0) << document;
            }
        }
    }

private:
    // Declared first and therefore destroyed last, after the components that were given its
    // engine.
    TestEngine _t;
    DataManager _dm;
    AdsManager _ads;
    IdleManager _idle;
    RewardCalculator _calculator;
    GameScene _scene{_t.Engine()};  // destroyed before the components it holds
};

TEST(RemoteDocumentFuzz, NoDocumentBreaksTheStartOrTheEconomy) {
    // The process id keeps test runs going on at the same time from overwriting each other's file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("viewcount-fuzz-" + std::to_string(::getpid()) + ".json");
    DocumentMaker maker(20270104);
    Economy economy;
    for (int n = 0; n < 400; ++n) {
        const std::string document = maker.Next();
        // The temporary stream is closed at the end of this statement, so the text is on file
        // before the service opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << document;

        // Also drops the subscriber of the previous round, whose captured counter no longer
        // exists.
        Manager::ResetClassState();
        int ready = 0;
        Manager::RemoteConfigReadyAction.Subscribe([&] { ++ready; });
        engine::MainThreadQueue mainThread;
        engine::EngineContext engine;
        engine.mainThread = &mainThread;
        platform::HttpRemoteConfigSettings settings;
        settings.url = "file://" + path.string();
        // The order of these locals matters: the manager is destroyed first, then the service, and
        // the queue they use last.
        platform::HttpRemoteConfigService service(mainThread, settings);
        engine.remoteConfig = &service;
        RemoteConfigManager manager;
        manager.SetEngine(&engine);
        manager.Awake();
        manager.FetchConfigDataAsync();
        // Bounded by the service's own limits; not a timing check.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (ready == 0 && std::chrono::steady_clock::now() < deadline) {
            service.AwaitFetch();
            // When nothing was queued, the thread gives way so that a worker can finish.
            if (mainThread.Drain() == 0) {
                std::this_thread::yield();
            }
        }
        // Runs what is left after the first ready event, so that a second one would be counted and
        // fail the check below.
        while (mainThread.Drain() > 0) {
        }
        ASSERT_EQ(ready, 1) << document;
        ASSERT_NO_FATAL_FAILURE(economy.ExpectUsable(document));
        manager.Destroy();
    }
    // Removes the last subscriber, which refers to a counter out of scope, and leaves the default
    // tables for later tests in this process.
    Manager::ResetClassState();
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace vc::test
