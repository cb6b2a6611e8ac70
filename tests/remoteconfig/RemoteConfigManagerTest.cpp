/*
 * Checks how the manager turns the values of a remote config service into the static tables the
 * game reads. A typical test fills `fake`, calls StartFetch, lets RunUntilReady drain the
 * main-thread queue, then compares the tables, the ready count, the fake's call list and the
 * captured log with what is expected. Tests that look for a change take a Snapshot before
 * StartFetch, and Unchanged compares one key's table with it. The parameterized suites reuse one
 * body for many bad values or failed steps, with the good RemoteSet as their starting point.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/services/JsonNesting.h"
#include "game/RemoteConfig/ConfigRangeCheck.h"
#include "game/RemoteConfig/RemoteConfigConstants.h"
#include "game/RemoteConfig/RemoteConfigManager.h"
#include "remoteconfig/FakeRemoteConfigService.h"
#include "remoteconfig/RemoteConfigFixture.h"

namespace vc::test {
namespace {

using namespace std::string_literals;
using Manager = RemoteConfigManager;
using Values = FakeRemoteConfigService::Values;

// Every key differs from its default, so a test can tell applied from kept.
Values RemoteSet() {
    // itemsBalance names just LivingRoom and roomTasks just SportRoom, so a test can also see the
    // other rooms keep their records. The lists hold 5 and 11 entries, the fewest these rooms
    // accept; a shorter list would make the whole key count as out of range. Integers and strings
    // are given their exact types (`std::int64_t`, the `s` suffix) because the type of an entry is
    // itself checked when it is applied.
    return {
        {"click_booster_limit", std::int64_t{20}},
        {"click_booster_multiply", std::int64_t{3}},
        {"click_booster_start", std::int64_t{4}},
        {"click_booster_time", std::int64_t{60}},
        {"rv_return_x2", false},
        {"itemsBalance",
         R"({"LivingRoom": {"itemInitiallPrice": [1, 2, 3, 4, 5], "itemViewCoeff": [9, 9, 9, 9, 9],
             "itemPriceCoeff": [2, 2, 2, 2, 2], "itemPriceMult": [1, 1, 1, 1, 1],
             "itemViewMult": [3, 3, 3, 3, 3]}})"s},
        {"progressBalance", R"({"videoRewardPower": 4, "idleBaseIncome": 7})"s},
        {"videoLenghts", R"({"scarpFront": 50, "smothTail": 2, "initialBalancer": 5})"s},
        {"roomTasks", R"({"SportRoom": {"roomTaskTargetValues": [7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7],
                                        "roomTaskRewards": [8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8]}})"s},
    };
}

// A full equipment record whose prices are `price`, in JSON.
std::string Upgrades(int items, double price) {
    // The four other lists are filled with 1, so the price is the one thing a caller can push out
    // of range. With items 2 and price 3 the lists are [3.000000, 3.000000] and [1, 1]:
    // std::to_string writes six decimals, which is still the same JSON number.
    std::string list = "[";
    std::string ones = "[";
    for (int i = 0; i < items; ++i) {
        list += (i ? ", " : "") + std::to_string(price);
        ones += (i ? ", 1" : "1");
    }
    list += "]";
    ones += "]";
    return R"({"itemInitiallPrice": )" + list + R"(, "itemViewCoeff": )" + ones +
           R"(, "itemPriceCoeff": )" + ones + R"(, "itemPriceMult": )" + ones +
           R"(, "itemViewMult": )" + ones + "}";
}

// The built-in prices of LivingRoom. Tests compare against this list to prove that a remote value
// was refused or that a reset took effect.
const std::vector<double> kLivingRoomPrices{84, 204, 328, 452, 572};

// Copies of the five static tables. The member initializers run when the object is built, so the
// place of the declaration decides what is captured: it has to stand before StartFetch, or the
// comparison would be with values already applied.
struct Snapshot {
    std::map<RoomEnum, ConfigUpgradesData> upgrades = Manager::ConfigUpgradesDataDict();
    std::map<RoomEnum, ConfigRoomTaskData> tasks = Manager::ConfigRoomTaskDataDict();
    ConfigProgressData progress = Manager::GetConfigProgressData();
    ConfigVideoLenghtsData video = Manager::GetConfigVideoLenghtsData();
    std::map<std::string, RemoteConfigValue, std::less<>> values = Manager::RemoteConfigValues();
};

// The four structured keys have a table of their own; the other keys are looked up among the plain
// values. `at` throws for a key that is in neither group, so a new structured key needs its own
// branch here.
bool Unchanged(const std::string& key, const Snapshot& before) {
    if (key == "itemsBalance") {
        return Manager::ConfigUpgradesDataDict() == before.upgrades;
    }
    if (key == "roomTasks") {
        return Manager::ConfigRoomTaskDataDict() == before.tasks;
    }
    if (key == "progressBalance") {
        return Manager::GetConfigProgressData() == before.progress;
    }
    if (key == "videoLenghts") {
        return Manager::GetConfigVideoLenghtsData() == before.video;
    }
    return Manager::RemoteConfigValues().at(key) == before.values.at(key);
}

// Adds a scripted service to the fixture. The base part is built first and destroyed last, so the
// queue handed to `fake` exists for as long as the fake does.
class RemoteConfigManagerTest : public RemoteConfigFixture {
protected:
    FakeRemoteConfigService fake{mainThread};
};

// No fetch is started here: the tables are read as the creation step left them. The two room
// tables do not cover the same rooms. Kitchen has tasks but no item balance, LivingRoom the
// reverse, and the test on room names further down relies on that difference.
TEST_F(RemoteConfigManagerTest, CreationStepFillsDefaults) {
    const auto& upgrades = Manager::ConfigUpgradesDataDict();
    ASSERT_EQ(upgrades.size(), 4u);
    EXPECT_EQ(upgrades.at(RoomEnum::LivingRoom).itemInitiallPrice, kLivingRoomPrices);
    EXPECT_EQ(upgrades.at(RoomEnum::SportRoom).itemViewCoeff,
              (std::vector<double>{20, 23, 26, 29, 33}));
    EXPECT_EQ(upgrades.at(RoomEnum::DanceRoom).itemPriceCoeff, std::vector<double>(4, 1.1));
    EXPECT_EQ(upgrades.at(RoomEnum::MusicRoom).itemInitiallPrice.back(), 144000);
    EXPECT_EQ(upgrades.at(RoomEnum::MusicRoom).itemViewMult, std::vector<double>(5, 1.0));
    EXPECT_FALSE(upgrades.contains(RoomEnum::Kitchen));

    const auto& tasks = Manager::ConfigRoomTaskDataDict();
    ASSERT_EQ(tasks.size(), 4u);
    EXPECT_EQ(tasks.at(RoomEnum::SportRoom).roomTaskTargetValues.size(), 11u);
    EXPECT_EQ(tasks.at(RoomEnum::DanceRoom).roomTaskRewards.size(), 14u);
    EXPECT_EQ(tasks.at(RoomEnum::MusicRoom).roomTaskTargetValues.size(), 14u);
    EXPECT_EQ(tasks.at(RoomEnum::Kitchen).roomTaskRewards.back(), 100);
    EXPECT_FALSE(tasks.contains(RoomEnum::LivingRoom));

    EXPECT_EQ(Manager::GetConfigProgressData(), (ConfigProgressData{3.0f, 1.0f}));
    EXPECT_EQ(Manager::GetConfigVideoLenghtsData(), (ConfigVideoLenghtsData{100.0f, 1.3f, 0.0f}));
    EXPECT_EQ(Manager::GetRemoteConfigValue(RemoteConfigConstants::click_booster_limit),
              RemoteConfigValue{std::int64_t{10}});
    EXPECT_EQ(Manager::GetRemoteConfigValue(RemoteConfigConstants::click_booster_time),
              RemoteConfigValue{std::int64_t{120}});
    EXPECT_EQ(Manager::GetRemoteConfigValue(RemoteConfigConstants::rv_return_x2),
              RemoteConfigValue{true});
    // Four numbers and one bool. The structured keys must not show up among the plain values.
    EXPECT_EQ(Manager::RemoteConfigValues().size(), 5u);
}

// A remote document that repeats the built-in balance must be taken as it is.
TEST_F(RemoteConfigManagerTest, TheBuiltInBalanceKeepsToTheRanges) {
    // The record is passed for both arguments, so it is measured against itself and list lengths
    // cannot be the cause of a failure. What is left to fail is a built-in number outside the
    // permitted range.
    for (const auto& [room, record] : Manager::ConfigUpgradesDataDict()) {
        EXPECT_EQ(ConfigRangeCheck::Check(room, record, record), "") << EnumName(room);
    }
    for (const auto& [room, record] : Manager::ConfigRoomTaskDataDict()) {
        EXPECT_EQ(ConfigRangeCheck::Check(room, record, record), "") << EnumName(room);
    }
    EXPECT_EQ(ConfigRangeCheck::Check(Manager::GetConfigProgressData()), "");
    EXPECT_EQ(ConfigRangeCheck::Check(Manager::GetConfigVideoLenghtsData()), "");
    for (const auto& [key, value] : Manager::RemoteConfigValues()) {
        // rv_return_x2 holds a bool, so get_if gives null for it and it is skipped; the range
        // check takes numbers.
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            EXPECT_EQ(ConfigRangeCheck::CheckValue(key, *number), "") << key;
        }
    }
}

TEST(JsonNesting, CountsBracketsOutsideStringsOnly) {
    // The limit is 3. The first text reaches it exactly: the object is 1, the outer list 2, the
    // inner list or object 3. The second goes one deeper and fails. In the third the brackets sit
    // inside strings, and the escaped quote must not end its string early, so the real depth is 2.
    // Four unclosed brackets already fail. The last shows that closing brackets with nothing open
    // must not upset the count, and that text which is not JSON passes, since depth alone is
    // judged.
    const std::pair<std::string, bool> cases[] = {
        {R"({"a": [[1, 2], {"b": 1}]})", true},
        {R"({"a": [[[1]]]})", false},
        {R"({"a": "[[[[[[", "b": "\"[[[[", "c": [1]})", true},
        {"[[[[", false},
        {"]]]] not json {", true},
    };
    for (const auto& [text, within] : cases) {
        EXPECT_EQ(engine::JsonNestingWithin(text, 3), within) << text;
    }
}

// A mistyped key yields the integer 0 and a log entry instead of an exception, so a caller that
// expects a bool for such a key would get a different variant alternative.
TEST_F(RemoteConfigManagerTest, UnknownValueKeyIsLoggedNotFatal) {
    EXPECT_EQ(Manager::GetRemoteConfigValue("no_such_key"), RemoteConfigValue{std::int64_t{0}});
    EXPECT_TRUE(log.Contains("GetRemoteConfigValue"));
}

TEST_F(RemoteConfigManagerTest, ResetClassStateRestoresDefaultsAndDropsSubscribers) {
    // The getters return references to the live tables, so a test can damage them directly. One
    // field is changed and one room erased, which means the reset has to rebuild the tables and
    // not merely overwrite the rooms still present.
    Manager::GetConfigProgressData().idleBaseIncome = 99;
    Manager::ConfigUpgradesDataDict().erase(RoomEnum::LivingRoom);
    Manager::ResetClassState();
    EXPECT_FLOAT_EQ(Manager::GetConfigProgressData().idleBaseIncome, 1.0f);
    EXPECT_EQ(Manager::ConfigUpgradesDataDict().at(RoomEnum::LivingRoom).itemInitiallPrice,
              kLivingRoomPrices);
    // The fixture's counter was subscribed before the reset. Raising the event by hand must not
    // reach it any more, so the count stays 0.
    Manager::RemoteConfigReadyAction.Invoke();
    EXPECT_EQ(readyCount, 0);
}

// Without a service, or with one that reports no network.
class OfflineStartTest : public RemoteConfigManagerTest,
                         public ::testing::WithParamInterface<bool> {};

// The parameter chooses between the fake that reports no network (true) and no service at all
// (false).
TEST_P(OfflineStartTest, DefaultsStayAndReadyIsRaisedOnceAtOnce) {
    fake.reachable = false;
    StartFetch(GetParam() ? &fake : nullptr);
    // Checked before any queued work is run: the event has to be raised inside StartFetch itself.
    // The second check, after the queue has been drained, catches an event raised again later.
    EXPECT_EQ(readyCount, 1);
    RunUntilReady();
    EXPECT_EQ(readyCount, 1);
    EXPECT_FLOAT_EQ(Manager::GetConfigProgressData().idleBaseIncome, 1.0f);
    EXPECT_EQ(Manager::ConfigUpgradesDataDict().at(RoomEnum::LivingRoom).itemInitiallPrice,
              kLivingRoomPrices);
    // With no network the manager must not even ask for a fetch, so the fake has recorded nothing.
    EXPECT_TRUE(fake.calls.empty());
}

// Bool() supplies false and true, so both offline starts run.
INSTANTIATE_TEST_SUITE_P(NoServiceOrUnreachable, OfflineStartTest, ::testing::Bool());

TEST_F(RemoteConfigManagerTest, FetchActivateThenApplyInOrderBeforeReady) {
    fake.remote = RemoteSet();
    // Reads the table from inside the event. The built-in income is 1 and the remote one 7, so
    // seeing 7 here proves the tables were filled before subscribers were told. Reading it after
    // the run could not show that order.
    float incomeAtReady = 0;
    Manager::RemoteConfigReadyAction.Subscribe(
        [&] { incomeAtReady = Manager::GetConfigProgressData().idleBaseIncome; });
    StartFetch(&fake);
    // With a reachable service the event has to wait for work on the queue, unlike in the offline
    // start.
    EXPECT_EQ(readyCount, 0);
    ASSERT_TRUE(RunUntilReady());

    EXPECT_EQ(readyCount, 1);
    EXPECT_FLOAT_EQ(incomeAtReady, 7.0f);
    // Activate has to come after the fetch and before the first Get, because a Get reads the
    // active values. The plain values are read first, then the structured ones, each key once.
    // Reordering the keys in the manager breaks this test.
    const std::vector<std::string> expected = {
        "Fetch:0",
        "Activate",
        "Get:click_booster_limit",
        "Get:click_booster_multiply",
        "Get:click_booster_start",
        "Get:click_booster_time",
        "Get:rv_return_x2",
        "Get:itemsBalance",
        "Get:progressBalance",
        "Get:videoLenghts",
        "Get:roomTasks",
    };
    EXPECT_EQ(fake.calls, expected);
    // Problems are logged with this prefix, so a clean run must have none.
    EXPECT_EQ(log.Count("FetchComplete: "), 0);
}

TEST_F(RemoteConfigManagerTest, AppliesEveryKey) {
    fake.remote = RemoteSet();
    const Snapshot before;
    StartFetch(&fake);
    ASSERT_TRUE(RunUntilReady());

    // Works because RemoteSet differs from the defaults for each key. It proves that something was
    // applied; the exact values are checked below.
    for (const auto& [key, value] : RemoteSet()) {
        EXPECT_FALSE(Unchanged(key, before)) << key;
    }
    EXPECT_EQ(Manager::GetRemoteConfigValue("click_booster_limit"),
              RemoteConfigValue{std::int64_t{20}});
    EXPECT_EQ(Manager::GetRemoteConfigValue("rv_return_x2"), RemoteConfigValue{false});
    EXPECT_EQ(Manager::ConfigUpgradesDataDict().at(RoomEnum::LivingRoom).itemViewMult,
              std::vector<double>(5, 3.0));
    // The remote document does not mention SportRoom, so its record must survive: rooms are
    // replaced one by one, not the table as a whole.
    EXPECT_EQ(Manager::ConfigUpgradesDataDict().at(RoomEnum::SportRoom),
              before.upgrades.at(RoomEnum::SportRoom));
    EXPECT_EQ(Manager::ConfigRoomTaskDataDict().at(RoomEnum::SportRoom).roomTaskRewards,
              std::vector<double>(11, 8.0));
    EXPECT_EQ(Manager::GetConfigVideoLenghtsData(), (ConfigVideoLenghtsData{50, 2, 5}));
}

TEST_F(RemoteConfigManagerTest, MissingMembersTakeConstructionDefaults) {
    // A member missing from the JSON does not fall back to the built-in balance but to the default
    // of a freshly constructed record. For idleBaseIncome these differ: the built-in value is 1,
    // the constructed one 10, hence the expected {2, 10}. For videoLenghts the two sources agree
    // on the missing members, 100 and 0.
    fake.remote = {
        {"progressBalance", R"({"videoRewardPower": 2})"s},
        {"videoLenghts", R"({"smothTail": 2.5})"s},
        {"itemsBalance", R"({"LivingRoom": {"itemInitiallPrice": [5, 6]}})"s},
    };
    StartFetch(&fake);
    ASSERT_TRUE(RunUntilReady());

    EXPECT_EQ(Manager::GetConfigProgressData(), (ConfigProgressData{2.0f, 10.0f}));
    EXPECT_EQ(Manager::GetConfigVideoLenghtsData(), (ConfigVideoLenghtsData{100.0f, 2.5f, 0.0f}));
    // Missing lists default to one 0, too short for the room's five items: the room keeps
    // its built-in balance.
    EXPECT_EQ(Manager::ConfigUpgradesDataDict().at(RoomEnum::LivingRoom).itemInitiallPrice,
              kLivingRoomPrices);
    EXPECT_EQ(log.Count("FetchComplete: itemsBalance is out of range: LivingRoom "
                        "itemInitiallPrice has 2 values, needs at least 5"),
              1)
        << ::testing::PrintToString(log.Messages());
}

TEST_F(RemoteConfigManagerTest, RoomsByNameOrNumberOnlyWhereDefaultsExist) {
    // Sixteen entries in each list, enough for Kitchen to be accepted. The same text is used for
    // LivingRoom, so that room is refused for having no default tasks and not for its lengths.
    const std::string kitchenTasks =
        R"({"roomTaskTargetValues": )" +
        std::string(R"([1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1])") +
        R"(, "roomTaskRewards": [6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6]})";
    // Room keys may be names or numbers: "2" reaches SportRoom and "5" reaches Kitchen. The prices
    // 1 to 4 tell the entries apart. Kitchen has no built-in item balance and "Attic" names no
    // room, so both are passed over while their neighbours in the same document still apply.
    fake.remote = {
        {"itemsBalance", "{\"LivingRoom\": " + Upgrades(5, 1) + ", \"2\": " + Upgrades(5, 2) +
                             ", \"Kitchen\": " + Upgrades(5, 3) + ", \"Attic\": " + Upgrades(5, 4) +
                             "}"},
        {"roomTasks", "{\"5\": " + kitchenTasks + ", \"LivingRoom\": " + kitchenTasks + "}"},
    };
    const Snapshot before;
    StartFetch(&fake);
    ASSERT_TRUE(RunUntilReady());

    const auto& upgrades = Manager::ConfigUpgradesDataDict();
    EXPECT_EQ(upgrades.at(RoomEnum::LivingRoom).itemInitiallPrice, std::vector<double>(5, 1.0));
    EXPECT_EQ(upgrades.at(RoomEnum::SportRoom).itemInitiallPrice, std::vector<double>(5, 2.0));
    EXPECT_EQ(upgrades.at(RoomEnum::DanceRoom), before.upgrades.at(RoomEnum::DanceRoom));
    EXPECT_FALSE(upgrades.contains(RoomEnum::Kitchen));
    // Still the four built-in rooms: the entries passed over added none.
    EXPECT_EQ(upgrades.size(), 4u);

    const auto& tasks = Manager::ConfigRoomTaskDataDict();
    EXPECT_EQ(tasks.at(RoomEnum::Kitchen).roomTaskRewards, std::vector<double>(16, 6.0));
    EXPECT_FALSE(tasks.contains(RoomEnum::LivingRoom));
    EXPECT_EQ(readyCount, 1);
}

// A remote value that cannot be used keeps that table's defaults; the rest still applies and
// the ready event still comes once.
struct BadValueCase {
    // Names the entry of RemoteSet to spoil and also the table that Unchanged compares.
    std::string key;
    std::optional<engine::RemoteConfigEntry> value;  // nullopt: the key is absent
    // Text that the captured log must count exactly once, so both a missing and a repeated report
    // fail.
    std::string logged;
};

// GoogleTest finds this function by argument-dependent lookup when it prints the parameter.
// Without it the case would be shown as raw bytes.
void PrintTo(const BadValueCase& c, std::ostream* os) {
    *os << c.key;
}

class BadRemoteValueTest : public RemoteConfigManagerTest,
                           public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(BadRemoteValueTest, KeepsThatTableAndAppliesTheRest) {
    const BadValueCase& c = GetParam();
    fake.remote = RemoteSet();
    if (c.value) {
        // One key is spoiled and the others stay good, so a failure in the second half of the test
        // means the bad key disturbed its neighbours.
        fake.remote[c.key] = *c.value;
    } else {
        fake.remote.erase(c.key);
    }
    // Built before the fetch starts, when the tables still hold the defaults.
    const Snapshot before;
    StartFetch(&fake);
    ASSERT_TRUE(RunUntilReady());

    EXPECT_EQ(readyCount, 1);
    EXPECT_TRUE(Unchanged(c.key, before));
    for (const auto& [key, value] : RemoteSet()) {
        if (key != c.key) {
            EXPECT_FALSE(Unchanged(key, before)) << key;
        }
    }
    EXPECT_EQ(log.Count(c.logged), 1) << ::testing::PrintToString(log.Messages());
}

// The messages separate the kinds of failure: text that does not parse, JSON that parses but has
// the wrong shape, a key without a value, and a plain value of another type. An explicit null
// counts as invalid, while a member that is simply left out takes its default.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRemoteValueTest,
    ::testing::Values(
        BadValueCase{"itemsBalance", "{\"LivingRoom\": "s,
                     "FetchComplete: itemsBalance is not valid JSON"},
        BadValueCase{"itemsBalance", R"({"LivingRoom": {"itemInitiallPrice": "cheap"}})"s,
                     "FetchComplete: itemsBalance is invalid"},
        BadValueCase{"progressBalance", "[1, 2]"s, "FetchComplete: progressBalance is invalid"},
        BadValueCase{"progressBalance", ""s, "FetchComplete: no remote value for progressBalance"},
        BadValueCase{"videoLenghts", R"({"scarpFront": null})"s,
                     "FetchComplete: videoLenghts is invalid"},
        BadValueCase{"roomTasks", R"({"SportRoom": {"roomTaskRewards": [1, "x"]}})"s,
                     "FetchComplete: roomTasks is invalid"},
        BadValueCase{"roomTasks", std::nullopt, "FetchComplete: no remote value for roomTasks"},
        BadValueCase{"click_booster_limit", std::nullopt,
                     "FetchComplete: no remote value for click_booster_limit"},
        BadValueCase{"click_booster_time", "soon"s,
                     "FetchComplete: click_booster_time has the wrong type"},
        BadValueCase{"rv_return_x2", "maybe"s, "FetchComplete: rv_return_x2 has the wrong type"},
        // Nested far deeper than any balance value: refused before it is parsed.
        BadValueCase{"itemsBalance", std::string(100000, '[') + std::string(100000, ']'),
                     "FetchComplete: itemsBalance is not valid JSON: nested deeper than 64"}));

// Finite but hostile values: the key keeps its defaults, named with the value at fault.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, BadRemoteValueTest,
    ::testing::Values(
        BadValueCase{"videoLenghts", R"({"scarpFront": 100, "smothTail": 0})"s,
                     "FetchComplete: videoLenghts is out of range: smothTail 0"},
        BadValueCase{"videoLenghts", R"({"scarpFront": -100})"s,
                     "FetchComplete: videoLenghts is out of range: scarpFront -100"},
        BadValueCase{"videoLenghts", R"({"initialBalancer": -50})"s,
                     "FetchComplete: videoLenghts is out of range: length of video 1"},
        BadValueCase{"videoLenghts", R"({"initialBalancer": 1e30})"s,
                     "FetchComplete: videoLenghts is out of range: initialBalancer 1e+30"},
        BadValueCase{"progressBalance", R"({"idleBaseIncome": -5})"s,
                     "FetchComplete: progressBalance is out of range: idleBaseIncome -5"},
        BadValueCase{"itemsBalance", "{\"LivingRoom\": " + Upgrades(5, 0) + "}",
                     "FetchComplete: itemsBalance is out of range: LivingRoom "
                     "itemInitiallPrice[0] 0"},
        BadValueCase{"itemsBalance", "{\"SportRoom\": " + Upgrades(5, -10) + "}",
                     "FetchComplete: itemsBalance is out of range: SportRoom "
                     "itemInitiallPrice[0] -10"},
        BadValueCase{"roomTasks",
                     R"({"SportRoom": {"roomTaskTargetValues": [1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1],
                        "roomTaskRewards": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]}})"s,
                     "FetchComplete: roomTasks is out of range: SportRoom "
                     "roomTaskTargetValues[2] 0"},
        BadValueCase{"roomTasks", R"({"SportRoom": {"roomTaskRewards": [1, 2]}})"s,
                     "FetchComplete: roomTasks is out of range: SportRoom roomTaskTargetValues "
                     "has 1 values, needs at least 11"},
        BadValueCase{"click_booster_multiply", std::int64_t{0},
                     "FetchComplete: click_booster_multiply is out of range: "
                     "click_booster_multiply 0"},
        BadValueCase{"click_booster_time", std::int64_t{-1},
                     "FetchComplete: click_booster_time is out of range: click_booster_time -1"}));

// A failed step is logged; activation still runs and the values then active are applied.
struct FailedStepCase {
    // A `{}` result stands for a step that went well: the test expects one message in total, so
    // the other step must not log.
    engine::RemoteConfigResult fetch;
    engine::RemoteConfigResult activate;
    std::string logged;
};

// Shows the expected message as the name of the case in GoogleTest's output.
void PrintTo(const FailedStepCase& c, std::ostream* os) {
    *os << c.logged;
}

class FailedStepTest : public RemoteConfigManagerTest,
                       public ::testing::WithParamInterface<FailedStepCase> {};

TEST_P(FailedStepTest, LogsAndAppliesActiveValues) {
    const FailedStepCase& c = GetParam();
    // The same good values are both active and waiting to be fetched. Whichever step fails, there
    // is something active to apply, and the income of 7 shows that it was.
    fake.active = RemoteSet();  // from an earlier session
    fake.remote = RemoteSet();
    fake.fetchResult = c.fetch;
    fake.activateResult = c.activate;
    StartFetch(&fake);
    ASSERT_TRUE(RunUntilReady());

    EXPECT_EQ(readyCount, 1);
    // Counts the prefix, not the full text: the failed step is the one problem reported, and
    // reading the values afterwards adds none.
    EXPECT_EQ(log.Count("FetchComplete: "), 1);
    EXPECT_TRUE(log.Contains(c.logged));
    // A failed or cancelled fetch must not skip activation.
    EXPECT_NE(std::find(fake.calls.begin(), fake.calls.end(), "Activate"), fake.calls.end());
    EXPECT_FLOAT_EQ(Manager::GetConfigProgressData().idleBaseIncome, 7.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedStepTest,
    ::testing::Values(FailedStepCase{{engine::RemoteConfigStatus::Failed, "network down"},
                                     {},
                                     "FetchComplete: network down"},
                      FailedStepCase{{engine::RemoteConfigStatus::Cancelled, "cancelled by user"},
                                     {},
                                     "FetchComplete: cancelled by user"},
                      FailedStepCase{{},
                                     {engine::RemoteConfigStatus::Failed, "activation broke"},
                                     "FetchComplete: activation broke"}));

TEST_F(RemoteConfigManagerTest, SecondFetchRequestInTheSameRunIsIgnored) {
    fake.remote = RemoteSet();
    StartFetch(&fake);
    // Comes while the first fetch is still under way; the PrepareConfig call below comes after it
    // has finished. Neither may fetch again or raise the event a second time.
    manager.FetchConfigDataAsync();
    ASSERT_TRUE(RunUntilReady());
    manager.PrepareConfig();
    // Drains what the late call may have queued; without this a wrongly repeated fetch could go
    // unnoticed.
    RunUntilReady();

    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(std::count(fake.calls.begin(), fake.calls.end(), "Fetch:0"), 1);
}

TEST_F(RemoteConfigManagerTest, CompletionsAfterDestructionAreDropped) {
    fake.remote = RemoteSet();
    StartFetch(&fake);
    // The fetch has been requested but its completion has not run yet, so it arrives at a
    // destroyed manager.
    manager.Destroy();
    // Repeats until a pass runs nothing, since a task may queue another. RunUntilReady would not
    // do here: it waits for an event that must not come.
    while (mainThread.Drain() > 0) {
    }
    EXPECT_EQ(readyCount, 0);
    EXPECT_FLOAT_EQ(Manager::GetConfigProgressData().idleBaseIncome, 1.0f);
    // The dropped completion must also end the chain: no activation follows the fetch.
    EXPECT_EQ(std::count(fake.calls.begin(), fake.calls.end(), "Activate"), 0);
}

}  // namespace
}  // namespace vc::test
