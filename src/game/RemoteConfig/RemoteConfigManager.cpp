/*
 * Keeps one process-wide set of balance tables, fills it with built-in defaults and lets a remote
 * fetch replace parts of it. Control runs from FetchConfigDataAsync through fetch and activation
 * to ConfigApplier, which parses, range-checks and stores one key at a time, so a bad key costs
 * only its own values. Whether the fetch works, fails or cannot start, the path ends in
 * RaiseReady, which fires the ready event once per manager; after that, late results are ignored.
 * Defaults must be in place before values are applied, since they decide which rooms are accepted
 * and how long their lists must be.
 */
#include "game/RemoteConfig/RemoteConfigManager.h"

#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/services/JsonNesting.h"
#include "engine/services/RemoteConfigService.h"
#include "game/RemoteConfig/ConfigData.h"
#include "game/RemoteConfig/ConfigRangeCheck.h"
#include "game/RemoteConfig/RemoteConfigConstants.h"

namespace vc {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kItemsBalanceKey = "itemsBalance";
constexpr std::string_view kProgressBalanceKey = "progressBalance";
constexpr std::string_view kVideoLenghtsKey = "videoLenghts";
constexpr std::string_view kRoomTasksKey = "roomTasks";
constexpr std::string_view kLogPrefix = "FetchComplete: ";
// Deeper values are refused unparsed; ours nest three levels.
constexpr int kMaxJsonDepth = 64;

// The storage behind the manager's static accessors. The values map uses std::less<> so that it
// can be searched with a string_view without building a std::string.
struct ClassState {
    std::map<RoomEnum, ConfigUpgradesData> upgrades;
    std::map<RoomEnum, ConfigRoomTaskData> roomTasks;
    ConfigProgressData progress;
    ConfigVideoLenghtsData videoLenghts;
    std::map<std::string, RemoteConfigValue, std::less<>> values;
};

ConfigUpgradesData Upgrades(std::vector<double> prices, std::vector<double> viewCoeffs,
                            double priceCoeff) {
    // The size is taken before the move below empties the vector. The returned braces fill
    // ConfigUpgradesData by position, so their order must follow its member order; both multiplier
    // lists start at 1.
    const std::size_t n = prices.size();
    return {std::move(prices), std::move(viewCoeffs), std::vector<double>(n, priceCoeff),
            std::vector<double>(n, 1.0), std::vector<double>(n, 1.0)};
}

// Builds the complete default tables from scratch. The rooms entered here are also the list of
// rooms that remote data may change, separately for each table: Kitchen has tasks but no upgrades,
// and LivingRoom has upgrades but no tasks.
ClassState DefaultState() {
    ClassState s;
    const ConfigData config;
    s.values[std::string(RemoteConfigConstants::click_booster_limit)] = config.click_booster_limit;
    s.values[std::string(RemoteConfigConstants::click_booster_multiply)] =
        config.click_booster_multiply;
    s.values[std::string(RemoteConfigConstants::click_booster_start)] = config.click_booster_start;
    s.values[std::string(RemoteConfigConstants::click_booster_time)] = config.click_booster_time;
    s.values[std::string(RemoteConfigConstants::rv_return_x2)] = config.rv_return_x2;

    s.upgrades[RoomEnum::LivingRoom] = Upgrades({84, 204, 328, 452, 572}, {1, 2, 3, 4, 5}, 1.11);
    s.upgrades[RoomEnum::SportRoom] =
        Upgrades({2800, 3200, 3600, 4000, 4400}, {20, 23, 26, 29, 33}, 1.11);
    s.upgrades[RoomEnum::DanceRoom] =
        Upgrades({26400, 28800, 31200, 33600}, {85, 93, 102, 110}, 1.1);
    s.upgrades[RoomEnum::MusicRoom] =
        Upgrades({100800, 110000, 120000, 132000, 144000}, {400, 450, 500, 550, 600}, 1.1);

    s.progress.videoRewardPower = 3.0f;
    s.progress.idleBaseIncome = 1.0f;
    s.videoLenghts = {100.0f, 1.3f, 0.0f};

    // The first list holds targets and the second rewards, paired by index. Their lengths become
    // the minimum for remote lists, so adding a task here makes shorter remote lists fail the
    // check.
    s.roomTasks[RoomEnum::SportRoom] = {{1, 1, 20, 3, 1, 20, 20, 1, 15, 5, 1},
                                        {1, 1, 2, 3, 1, 2, 2, 1, 2, 1, 5}};
    s.roomTasks[RoomEnum::DanceRoom] = {{1, 12, 3, 3, 2, 30, 1, 9, 2, 14, 2, 1, 40, 1},
                                        {1, 3, 2, 3, 2, 4, 1, 1, 1, 2, 3, 2, 2, 5}};
    s.roomTasks[RoomEnum::MusicRoom] = {{2, 5, 5, 3, 25, 3, 15, 3, 3, 10, 3, 1, 4, 4},
                                        {2, 2, 3, 3, 5, 1, 3, 1, 5, 1, 5, 5, 2, 2}};
    s.roomTasks[RoomEnum::Kitchen] = {{3, 12, 3, 3, 40, 20, 4, 5, 8, 2, 5, 5, 2, 15, 5, 100},
                                      {2, 5, 3, 3, 6, 2, 2, 2, 5, 3, 6, 2, 2, 1, 4, 100}};
    return s;
}

// The function-local static is built on first use, so callers running during static initialization
// still find filled tables.
ClassState& State() {
    static ClassState state = DefaultState();
    return state;
}

// ---- Parsing remote JSON into records. A member missing from an object keeps the record's
// construction default; a member of the wrong type rejects the whole value.

bool Read(const Json& value, float& out) {
    if (!value.is_number()) {
        return false;
    }
    // The value is read as a double and bounded before the cast, because converting a double
    // beyond the float range is undefined. For example, 1e39 is refused, as the largest float is
    // about 3.4e38.
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool Read(const Json& value, std::vector<double>& out) {
    if (!value.is_array()) {
        return false;
    }
    // Elements collect in a local list, so one bad element leaves the output untouched. An empty
    // array is accepted here and is left for the length check in ConfigRangeCheck.
    std::vector<double> list;
    list.reserve(value.size());
    for (const Json& element : value) {
        if (!element.is_number() || !std::isfinite(element.get<double>())) {
            return false;
        }
        list.push_back(element.get<double>());
    }
    out = std::move(list);
    return true;
}

template <typename Record, typename Member>
using MemberTable = std::vector<std::pair<std::string_view, Member Record::*>>;

// Names in the JSON that are not in the table are ignored. A failure stops at once with earlier
// members already written, so the caller must throw the record away. A JSON null counts as a wrong
// type, not as an absent member.
template <typename Record, typename Member>
bool ReadMembers(const Json& object, Record& record, const MemberTable<Record, Member>& members,
                 std::string& error) {
    for (const auto& [name, member] : members) {
        auto it = object.find(name);
        if (it != object.end() && !Read(*it, record.*member)) {
            error = "member " + std::string(name) + " has the wrong type";
            return false;
        }
    }
    return true;
}

bool ParseRecord(const Json& object, ConfigUpgradesData& record, std::string& error) {
    static const MemberTable<ConfigUpgradesData, std::vector<double>> kMembers = {
        {"itemInitiallPrice", &ConfigUpgradesData::itemInitiallPrice},
        {"itemViewCoeff", &ConfigUpgradesData::itemViewCoeff},
        {"itemPriceCoeff", &ConfigUpgradesData::itemPriceCoeff},
        {"itemPriceMult", &ConfigUpgradesData::itemPriceMult},
        {"itemViewMult", &ConfigUpgradesData::itemViewMult},
    };
    return ReadMembers(object, record, kMembers, error);
}

bool ParseRecord(const Json& object, ConfigRoomTaskData& record, std::string& error) {
    static const MemberTable<ConfigRoomTaskData, std::vector<double>> kMembers = {
        {"roomTaskTargetValues", &ConfigRoomTaskData::roomTaskTargetValues},
        {"roomTaskRewards", &ConfigRoomTaskData::roomTaskRewards},
    };
    return ReadMembers(object, record, kMembers, error);
}

bool ParseRecord(const Json& object, ConfigProgressData& record, std::string& error) {
    static const MemberTable<ConfigProgressData, float> kMembers = {
        {"videoRewardPower", &ConfigProgressData::videoRewardPower},
        {"idleBaseIncome", &ConfigProgressData::idleBaseIncome},
    };
    return ReadMembers(object, record, kMembers, error);
}

bool ParseRecord(const Json& object, ConfigVideoLenghtsData& record, std::string& error) {
    static const MemberTable<ConfigVideoLenghtsData, float> kMembers = {
        {"scarpFront", &ConfigVideoLenghtsData::scarpFront},
        {"smothTail", &ConfigVideoLenghtsData::smothTail},
        {"initialBalancer", &ConfigVideoLenghtsData::initialBalancer},
    };
    return ReadMembers(object, record, kMembers, error);
}

// A fresh record from a JSON object, so absent members take construction defaults.
template <typename Record>
std::optional<Record> ParseObject(const Json& object, std::string& error) {
    if (!object.is_object()) {
        error = "expected an object";
        return std::nullopt;
    }
    // An empty progressBalance object thus yields an idleBaseIncome of 10 from the struct, not the
    // 1 set by DefaultState. For upgrades and room tasks an absent list stays at its single 0,
    // which the later length check refuses for rooms whose default list is longer.
    Record record;
    if (!ParseRecord(object, record, error)) {
        return std::nullopt;
    }
    return record;
}

// Rooms are keyed by RoomEnum name or number. Keys that name no room are skipped.
template <typename Record>
std::optional<std::map<RoomEnum, Record>> ParseRoomMap(const Json& object, std::string& error) {
    if (!object.is_object()) {
        error = "expected an object keyed by room";
        return std::nullopt;
    }
    std::map<RoomEnum, Record> rooms;
    for (const auto& [key, value] : object.items()) {
        std::optional<RoomEnum> room = EnumParse<RoomEnum>(key);
        if (!room) {
            engine::Log::Warning("Remote config: unknown room \"" + key + "\" ignored");
            continue;
        }
        // One unreadable room rejects the whole map, even when that room has no defaults and would
        // not have been merged.
        std::optional<Record> record = ParseObject<Record>(value, error);
        if (!record) {
            error = "room " + key + ": " + error;
            return std::nullopt;
        }
        // If a room is given under both its name and its number, the key visited later wins.
        // nlohmann::json walks object keys in sorted order, so digits come before letters.
        rooms[*room] = std::move(*record);
    }
    return rooms;
}

// Only rooms that have defaults take remote values.
template <typename Record>
void MergeRooms(std::map<RoomEnum, Record>& table, std::map<RoomEnum, Record>&& parsed) {
    for (auto& [room, record] : parsed) {
        // Using find rather than operator[] keeps new rooms out of the table. Rooms absent from
        // the remote value keep their current record.
        if (auto it = table.find(room); it != table.end()) {
            it->second = std::move(record);
        }
    }
}

// What is out of range in the rooms that would be taken; empty when all are usable.
template <typename Record>
std::string CheckRooms(const std::map<RoomEnum, Record>& table,
                       const std::map<RoomEnum, Record>& parsed) {
    // Looks rooms up the same way as MergeRooms, so a room that would be dropped cannot fail the
    // value. The current table entry serves as the defaults, which means this has to run before
    // the merge overwrites it.
    for (const auto& [room, record] : parsed) {
        if (auto it = table.find(room); it != table.end()) {
            if (std::string error = ConfigRangeCheck::Check(room, record, it->second);
                !error.empty()) {
                return error;
            }
        }
    }
    return {};
}

template <typename Record>
std::string CheckRecord(const Record& record) {
    return ConfigRangeCheck::Check(record);
}

// Reads the active values into the tables, collecting the keys that had nothing usable so they
// can be reported in one line. A key that cannot be used leaves its table as it was.
class ConfigApplier {
public:
    explicit ConfigApplier(const engine::RemoteConfigService& service) : _service(service) {}

    // Keys are handled independently, and missing ones are gathered until the end. Each JSON key
    // supplies a parser, a check and a store step; a new key needs all three.
    void Apply() {
        ClassState& state = State();
        for (std::string_view key : {RemoteConfigConstants::click_booster_limit,
                                     RemoteConfigConstants::click_booster_multiply,
                                     RemoteConfigConstants::click_booster_start,
                                     RemoteConfigConstants::click_booster_time}) {
            ApplyScalar(key, _service.TryGetLong(key), state);
        }
        ApplyScalar(RemoteConfigConstants::rv_return_x2,
                    _service.TryGetBool(RemoteConfigConstants::rv_return_x2), state);

        // The check covers all accepted rooms before any is merged, so one room out of range keeps
        // the entire itemsBalance table as it was.
        ApplyJson(
            kItemsBalanceKey, &ParseRoomMap<ConfigUpgradesData>,
            [&](const auto& rooms) { return CheckRooms(state.upgrades, rooms); },
            [&](auto&& rooms) {
                MergeRooms(state.upgrades, std::forward<decltype(rooms)>(rooms));
            });
        ApplyJson(
            kProgressBalanceKey, &ParseObject<ConfigProgressData>,
            [](const auto& record) { return CheckRecord(record); },
            [&](auto&& record) { state.progress = record; });
        ApplyJson(
            kVideoLenghtsKey, &ParseObject<ConfigVideoLenghtsData>,
            [](const auto& record) { return CheckRecord(record); },
            [&](auto&& record) { state.videoLenghts = record; });
        ApplyJson(
            kRoomTasksKey, &ParseRoomMap<ConfigRoomTaskData>,
            [&](const auto& rooms) { return CheckRooms(state.roomTasks, rooms); },
            [&](auto&& rooms) {
                MergeRooms(state.roomTasks, std::forward<decltype(rooms)>(rooms));
            });
        ReportMissing();
    }

private:
    // There are three outcomes: a typed value is stored, a value that exists but cannot be read as
    // this type is reported as invalid, and no value at all goes to the missing list. Only 64-bit
    // integers are range-checked; a bool is stored directly.
    template <typename T>
    void ApplyScalar(std::string_view key, const std::optional<T>& value, ClassState& state) {
        if (value) {
            if constexpr (std::is_same_v<T, std::int64_t>) {
                if (std::string error = ConfigRangeCheck::CheckValue(key, *value); !error.empty()) {
                    OutOfRange(key, error);
                    return;
                }
            }
            state.values[std::string(key)] = *value;
        } else if (_service.GetValue(key)) {
            Invalid(key, "has the wrong type");
        } else {
            _missing.emplace_back(key);
        }
    }

    // Parsed is deduced from the parse function's signature. The steps run from cheapest to last:
    // presence, nesting depth, syntax, shape, ranges. Storage is touched only after they all pass.
    template <typename Parsed, typename CheckFn, typename ApplyFn>
    void ApplyJson(std::string_view key, std::optional<Parsed> (*parse)(const Json&, std::string&),
                   CheckFn check, ApplyFn apply) {
        std::optional<std::string> text = _service.TryGetString(key);
        if (!text || text->empty()) {
            _missing.emplace_back(key);
            return;
        }
        // The depth is measured on the raw text, before the parser builds a tree from it.
        if (!engine::JsonNestingWithin(*text, kMaxJsonDepth)) {
            Invalid(key, "is not valid JSON: nested deeper than " + std::to_string(kMaxJsonDepth) +
                             " levels");
            return;
        }
        // The false argument turns off parse exceptions, so a syntax error comes back as a
        // discarded value and is tested below.
        Json json = Json::parse(*text, nullptr, false);
        if (json.is_discarded()) {
            Invalid(key, "is not valid JSON");
            return;
        }
        std::string error;
        std::optional<Parsed> parsed = parse(json, error);
        if (!parsed) {
            Invalid(key, "is invalid: " + error);
            return;
        }
        if (std::string range = check(*parsed); !range.empty()) {
            OutOfRange(key, range);
            return;
        }
        apply(std::move(*parsed));
    }

    void OutOfRange(std::string_view key, std::string_view which) {
        Invalid(key, "is out of range: " + std::string(which));
    }

    void Invalid(std::string_view key, std::string_view reason) {
        engine::Log::Warning(std::string(kLogPrefix) + std::string(key) + " " +
                             std::string(reason) + "; defaults kept");
    }

    void ReportMissing() {
        if (_missing.empty()) {
            return;
        }
        std::string keys;
        for (const std::string& key : _missing) {
            keys += (keys.empty() ? "" : ", ") + key;
        }
        engine::Log::Warning(std::string(kLogPrefix) + "no remote value for " + keys +
                             "; defaults kept");
    }

    // Held by reference, so the applier must not outlive the service. It is used as a temporary
    // within a single call.
    const engine::RemoteConfigService& _service;
    std::vector<std::string> _missing;
};

}  // namespace

engine::Action<> RemoteConfigManager::RemoteConfigReadyAction;

std::map<RoomEnum, ConfigUpgradesData>& RemoteConfigManager::ConfigUpgradesDataDict() {
    return State().upgrades;
}

std::map<RoomEnum, ConfigRoomTaskData>& RemoteConfigManager::ConfigRoomTaskDataDict() {
    return State().roomTasks;
}

ConfigProgressData& RemoteConfigManager::GetConfigProgressData() {
    return State().progress;
}

ConfigVideoLenghtsData& RemoteConfigManager::GetConfigVideoLenghtsData() {
    return State().videoLenghts;
}

std::map<std::string, RemoteConfigValue, std::less<>>& RemoteConfigManager::RemoteConfigValues() {
    return State().values;
}

// Subscribers are dropped along with the values, so anything that waits for the ready event must
// subscribe after this call.
void RemoteConfigManager::ResetClassState() {
    FillDefaults();
    RemoteConfigReadyAction.Clear();
}

void RemoteConfigManager::FillDefaults() {
    // Replaces every table in one assignment. References to the tables stay valid, but references
    // or iterators to entries inside the maps do not.
    State() = DefaultState();
}

RemoteConfigValue RemoteConfigManager::GetRemoteConfigValue(std::string_view remoteConfigKey) {
    const auto& values = State().values;
    if (auto it = values.find(remoteConfigKey); it != values.end()) {
        return it->second;
    }
    engine::Log::Error("GetRemoteConfigValue: unknown key \"" + std::string(remoteConfigKey) +
                       "\"");
    // The fallback holds an integer, so a caller that does std::get<bool> on the result of an
    // unknown key gets an exception.
    return std::int64_t{0};
}

// Resets the values but leaves the ready subscribers alone, so those who subscribed earlier still
// get the event.
void RemoteConfigManager::Awake() {
    FillDefaults();
}

void RemoteConfigManager::OnDestroy() {
    // Completions that arrive after the scene is gone must not touch it.
    _alive.reset();
}

void RemoteConfigManager::PrepareConfig() {
    FetchConfigDataAsync();
}

template <typename F>
auto RemoteConfigManager::Guarded(F f) {
    // Holding a weak_ptr is what makes the guard work: a shared_ptr here would keep the flag alive
    // after OnDestroy resets it. The raw this inside f is used only once the lock has succeeded.
    return [alive = std::weak_ptr<bool>(_alive),
            f = std::move(f)](const engine::RemoteConfigResult& result) {
        if (alive.lock()) {
            f(result);
        }
    };
}

void RemoteConfigManager::FetchConfigDataAsync() {
    if (_fetchStarted) {
        engine::Log::Warning("FetchConfigDataAsync: already started for this run");
        return;
    }
    // Set before the offline test and the request, so a second call is refused even while the
    // first is still running or after it ended offline.
    _fetchStarted = true;
    engine::RemoteConfigService* service = HasEngine() ? Engine().remoteConfig : nullptr;
    if (service == nullptr || !service->IsReachable()) {
        engine::Log::Info("Remote config offline: default balance in force");
        RaiseReady();
        return;
    }
    // A failed fetch is only logged. Activation still follows, so whatever values the service then
    // offers are applied. The service is captured as a raw pointer and has to live until the
    // callback has run.
    service->FetchAsync(0, Guarded([this, service](const engine::RemoteConfigResult& result) {
                            if (!result.Succeeded()) {
                                engine::Log::Warning(std::string(kLogPrefix) + result.message);
                            }
                            OnFetchCompleted(*service);
                        }));
}

void RemoteConfigManager::OnFetchCompleted(engine::RemoteConfigService& service) {
    service.ActivateAsync(Guarded([this, &service](const engine::RemoteConfigResult& result) {
        if (!result.Succeeded()) {
            engine::Log::Warning(std::string(kLogPrefix) + result.message);
        }
        // Runs after a failed activation too, because this is the step that leads to the ready
        // event.
        OnActivateCompleted(service);
    }));
}

void RemoteConfigManager::OnActivateCompleted(engine::RemoteConfigService& service) {
    // This happens when UseDefaultConfig ran while the fetch was still in flight. Subscribers may
    // already have read the tables, so they must not change now.
    if (_readyRaised) {
        return;  // the tables were declared final already
    }
    try {
        ConfigApplier(service).Apply();
    } catch (const std::exception& e) {
        // Keys applied before the exception keep their new values, and the rest stay at the
        // defaults. The ready event below is raised either way, so waiting code is not left
        // hanging.
        engine::Log::Error(std::string(kLogPrefix) + e.what());
    }
    RaiseReady();
}

void RemoteConfigManager::UseDefaultConfig(std::string_view reason) {
    if (_readyRaised) {
        return;
    }
    // Marks the fetch as used up, so a later FetchConfigDataAsync is refused. The tables are not
    // refilled here; the defaults come from Awake or ResetClassState.
    _fetchStarted = true;
    engine::Log::Warning(std::string(kLogPrefix) + std::string(reason));
    RaiseReady();
}

void RemoteConfigManager::RaiseReady() {
    if (_readyRaised) {
        return;
    }
    // The flag is set before the event, so subscribers see IsReady as true, and one that calls
    // UseDefaultConfig returns at once instead of raising the event again.
    _readyRaised = true;
    RemoteConfigReadyAction.Invoke();
}

}  // namespace vc
