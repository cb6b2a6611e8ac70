/*
 * Turns a PlayerData into JSON text and back. Writing builds one JSON tree from the collections
 * and dumps it. Loading parses the text, passes a shared Reader through one step per member and
 * fills a local PlayerData, which replaces the caller's only if no step failed. The Reader
 * separates two kinds of trouble: Fail records a structural error that rejects the document, while
 * Skip logs a warning and lets loading go on. Loops stop once an error is recorded, so the steps
 * run one after another without checks between them, and the last check in FromJson settles the
 * result.
 */
#include "game/Data/PlayerDataSerializer.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log/Log.h"

namespace vc {
namespace {

using nlohmann::json;

// Writes a map as an object keyed by the member names of E, which the call has to spell out. A key
// that is not a member is written as its number; EnumKey does not accept that on loading, so the
// entry is then skipped.
template <typename E>
json EnumKeyed(const auto& map, auto&& valueToJson) {
    // An empty map has to come out as {}: a default json is null, and Member rejects null where an
    // object is expected.
    json object = json::object();
    for (const auto& [key, value] : map) {
        object[EnumName<E>(key)] = valueToJson(value);
    }
    return object;
}

json ToJsonValue(const EquipmentData& e) {
    // Each inner pair starts with a string, which makes the library build an object and not an
    // array of arrays.
    return {{"EquipmentEnum", EnumName(e.EquipmentEnum)},
            {"Level", e.Level},
            {"ItemIndex", e.ItemIndex}};
}

json ToJsonValue(const RoomData& room) {
    // Starts as an array so that a room without equipment writes [] and not null, which ReadRoom
    // would reject.
    json equipment = json::array();
    for (const EquipmentData& e : room.EquipmentDatas) {
        equipment.push_back(ToJsonValue(e));
    }
    return {{"RoomLevel", room.RoomLevel},
            {"RoomEnum", EnumName(room.RoomEnum)},
            {"EquipmentDatas", std::move(equipment)}};
}

// Reads a document, collecting the first structural error. Entries that are well formed but
// name something unknown are skipped with a warning.
class Reader {
public:
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }

    // Only the first error is kept, so the message names the place where reading first went wrong.
    // The separator keeps the text non-empty, which Failed relies on.
    void Fail(const std::string& where, const std::string& what) {
        if (_error.empty()) {
            _error = where + ": " + what;
        }
    }

    // Null means absent or of the wrong type, and only the second records an error, so callers can
    // treat null as nothing to read. The pointer refers into the parsed document and is valid only
    // as long as that lives.
    const json* Member(const json& object, const char* name, json::value_t type,
                       const std::string& where) {
        auto it = object.find(name);
        if (it == object.end()) {
            return nullptr;
        }
        // number_float stands for a number of any kind, since the library stores 3 as an integer
        // and 3.5 as a float. Other types must match exactly, so an explicit null is an error.
        bool ok = type == json::value_t::number_float ? it->is_number() : it->type() == type;
        if (!ok) {
            Fail(where + "." + name,
                 std::string("expected ") + TypeName(type) + ", found " + it->type_name());
            return nullptr;
        }
        return &*it;
    }

    // Takes a member's name, its number, or the number as a string, so 1 and "1" mean the same. An
    // empty result has two causes: a value of another type has recorded an error, an unknown
    // member has only been logged.
    template <typename E>
    std::optional<E> Enum(const json& value, const std::string& where) {
        std::optional<E> result;
        if (value.is_string()) {
            result = EnumParse<E>(value.get<std::string>());
        } else if (value.is_number_integer()) {
            result = EnumFromInt<E>(value.get<std::int64_t>());
        } else {
            Fail(where, std::string("expected ") + std::string(EnumInfo<E>::kTypeName));
            return std::nullopt;
        }
        if (!result) {
            Skip(where, "unknown " + std::string(EnumInfo<E>::kTypeName) + " " + value.dump());
        }
        return result;
    }

    // Object keys are text by nature, so no type error can occur here; the caller drops the entry
    // when the result is empty.
    template <typename E>
    std::optional<E> EnumKey(const std::string& key, const std::string& where) {
        auto result = EnumParse<E>(key);
        if (!result) {
            Skip(where, "unknown " + std::string(EnumInfo<E>::kTypeName) + " \"" + key + "\"");
        }
        return result;
    }

    template <typename I>
    std::optional<I> Integer(const json& value, const std::string& where) {
        if (!value.is_number_integer()) {
            Fail(where, "expected an integer, found " + std::string(value.type_name()));
            return std::nullopt;
        }
        // The parser stores non-negative integers as unsigned and negative ones as signed. Each is
        // compared in its own 64-bit form, so 18446744073709551615 is not mistaken for -1, and -1
        // falls below the minimum 0 of an unsigned I.
        bool fits = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <=
                              static_cast<std::uint64_t>(std::numeric_limits<I>::max())
                        : value.get<std::int64_t>() >= std::numeric_limits<I>::min() &&
                              value.get<std::int64_t>() <= std::numeric_limits<I>::max();
        if (!fits) {
            Fail(where, "integer out of range: " + value.dump());
            return std::nullopt;
        }
        return value.is_number_unsigned() ? static_cast<I>(value.get<std::uint64_t>())
                                          : static_cast<I>(value.get<std::int64_t>());
    }

    // Integers pass too, so 1 and 1.0 read alike.
    std::optional<double> Number(const json& value, const std::string& where) {
        if (!value.is_number()) {
            Fail(where, "expected a number, found " + std::string(value.type_name()));
            return std::nullopt;
        }
        return value.get<double>();
    }

    // Object members keyed by enumeration names, each read by `readValue`.
    template <typename E, typename V>
    void EnumMap(const json& document, const char* name, std::map<E, V>& out, auto&& readValue) {
        const json* object = Member(document, name, json::value_t::object, "PlayerData");
        if (object == nullptr) {
            return;
        }
        for (auto it = object->begin(); it != object->end() && !Failed(); ++it) {
            std::string where = std::string(name) + "." + it.key();
            auto key = EnumKey<E>(it.key(), where);
            // The value is read even when the key is unknown, so a structural error inside an
            // entry that would be skipped still rejects the document.
            std::optional<V> value = readValue(it.value(), where);
            if (key && value) {
                // Two keys can lead to one member, such as its name and its number; the entry
                // visited last wins.
                out[*key] = std::move(*value);
            }
        }
    }

    // One bad element fails the whole list. Order and repeated numbers are kept, and the error
    // names the list, not the position in it.
    template <typename I>
    std::optional<std::vector<I>> IntegerList(const json& value, const std::string& where) {
        if (!value.is_array()) {
            Fail(where, "expected an array, found " + std::string(value.type_name()));
            return std::nullopt;
        }
        std::vector<I> list;
        for (const json& element : value) {
            auto number = Integer<I>(element, where);
            if (!number) {
                return std::nullopt;
            }
            list.push_back(*number);
        }
        return list;
    }

private:
    static const char* TypeName(json::value_t type) {
        switch (type) {
            case json::value_t::object:
                return "object";
            case json::value_t::array:
                return "array";
            default:
                return "number";
        }
    }

    // Leaves _error alone, so the rest of the document is still read.
    void Skip(const std::string& where, const std::string& what) {
        engine::Log::Warning("PlayerData: " + where + ": " + what + ", entry skipped");
    }

    // Empty as long as nothing has failed.
    std::string _error;
};

// EquipmentEnum is required; the other two members may be missing and keep 0. An unknown kind
// gives an empty result without an error, so ReadRoom drops that piece and keeps the room.
std::optional<EquipmentData> ReadEquipment(Reader& r, const json& value, const std::string& where) {
    if (!value.is_object()) {
        r.Fail(where, "expected an object");
        return std::nullopt;
    }
    EquipmentData e;
    std::optional<EquipmentEnum> kind;
    if (auto it = value.find("EquipmentEnum"); it != value.end()) {
        kind = r.Enum<EquipmentEnum>(*it, where + ".EquipmentEnum");
    } else {
        r.Fail(where, "no EquipmentEnum");
    }
    if (auto it = value.find("Level"); it != value.end()) {
        // The fallback is never kept: Integer has recorded an error by then, and the check at the
        // end discards e.
        e.Level = r.Integer<std::int32_t>(*it, where + ".Level").value_or(0);
    }
    if (auto it = value.find("ItemIndex"); it != value.end()) {
        e.ItemIndex = r.Integer<std::int32_t>(*it, where + ".ItemIndex").value_or(0);
    }
    if (!kind || r.Failed()) {
        return std::nullopt;
    }
    e.EquipmentEnum = *kind;
    return e;
}

std::optional<RoomData> ReadRoom(Reader& r, const json& value, const std::string& where) {
    if (!value.is_object()) {
        r.Fail(where, "expected an object");
        return std::nullopt;
    }
    RoomData room;
    if (auto it = value.find("RoomLevel"); it != value.end()) {
        room.RoomLevel = static_cast<float>(r.Number(*it, where + ".RoomLevel").value_or(1.0));
    }
    if (auto it = value.find("RoomEnum"); it != value.end()) {
        // An unknown name here does not drop the room, it only sets this field to Default. The key
        // in RoomDatas is read separately and decides where the room is stored.
        room.RoomEnum = r.Enum<RoomEnum>(*it, where + ".RoomEnum").value_or(RoomEnum::Default);
    }
    // A missing list is accepted. One of the wrong type also gives null, but its error is caught
    // by the check after the loop.
    if (const json* list = r.Member(value, "EquipmentDatas", json::value_t::array, where)) {
        for (std::size_t i = 0; i < list->size() && !r.Failed(); ++i) {
            std::string at = where + ".EquipmentDatas[" + std::to_string(i) + "]";
            if (auto e = ReadEquipment(r, (*list)[i], at)) {
                // Skipped pieces leave no gap in the vector while ItemIndex keeps its stored
                // value, so a piece's place in the vector need not equal its ItemIndex.
                room.EquipmentDatas.push_back(*e);
            }
        }
    }
    if (r.Failed()) {
        return std::nullopt;
    }
    return room;
}

// An entry without a usable time is skipped, while a LifeTimeHours that is not a number rejects
// the document.
void ReadRelevantVideos(Reader& r, const json& document, PlayerData& out) {
    const json* list = r.Member(document, "RelevantVideos", json::value_t::array, "PlayerData");
    if (list == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < list->size() && !r.Failed(); ++i) {
        const json& entry = (*list)[i];
        std::string where = "RelevantVideos[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            r.Fail(where, "expected an object");
            return;
        }
        RelevantVideoData video;
        if (auto it = entry.find("LifeTimeHours"); it != entry.end()) {
            video.LifeTimeHours = r.Number(*it, where + ".LifeTimeHours").value_or(0.0);
        }
        auto time = entry.find("RecordVideoTime");
        // Stays empty for a missing time, a time that is not a string and text that does not
        // parse, so one check covers all three.
        std::optional<engine::WallTime> parsed;
        if (time != entry.end() && time->is_string()) {
            parsed = engine::WallTime::ParseIso8601(time->get<std::string>());
        }
        if (!parsed) {
            engine::Log::Warning("PlayerData: " + where + ": no readable RecordVideoTime, " +
                                 "entry skipped");
            continue;
        }
        video.RecordVideoTime = *parsed;
        out.RelevantVideos.push_back(video);
    }
}

// A missing ImageEnum is a structural error, an unknown one only skips the entry. Level may be
// missing and is then 0.
void ReadImages(Reader& r, const json& document, PlayerData& out) {
    const json* list = r.Member(document, "ImageDatas", json::value_t::array, "PlayerData");
    if (list == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < list->size() && !r.Failed(); ++i) {
        const json& entry = (*list)[i];
        std::string where = "ImageDatas[" + std::to_string(i) + "]";
        // The contains test must come before the lookup below, because operator[] on a const json
        // requires the key to exist.
        if (!entry.is_object() || !entry.contains("ImageEnum")) {
            r.Fail(where, "expected an object with ImageEnum");
            return;
        }
        auto kind = r.Enum<ImageEnum>(entry["ImageEnum"], where + ".ImageEnum");
        std::int32_t level = 0;
        if (auto it = entry.find("Level"); it != entry.end()) {
            level = r.Integer<std::int32_t>(*it, where + ".Level").value_or(0);
        }
        if (kind && !r.Failed()) {
            out.ImageDatas.push_back({*kind, level});
        }
    }
}

// Optional: a missing member means nothing is waiting. An entry that could not be a reward is
// dropped with a warning rather than costing the whole document.
void ReadPendingVideoReward(const json& document, PlayerData& out) {
    auto it = document.find("PendingVideoReward");
    // Unlike the members read through Member, an explicit null counts as absent.
    if (it == document.end() || it->is_null()) {
        return;
    }
    // Gives a value only for a finite number of at least 0. If the entry is not an object, end()
    // sends it down the same path as a missing member.
    auto number = [&](const char* name) -> std::optional<double> {
        auto member = it->is_object() ? it->find(name) : it->end();
        if (member == it->end() || !member->is_number() || !std::isfinite(member->get<double>()) ||
            member->get<double>() < 0.0) {
            return std::nullopt;
        }
        return member->get<double>();
    };
    auto soft = number("Soft");
    auto subscribers = number("Subscribers");
    auto videoNumber = number("VideoNumber");
    // The upper bound is checked before the cast, because converting a double outside the int32_t
    // range is undefined: 2147483647 passes, 2147483648 does not. A fraction is cut off, so 7.9
    // becomes 7.
    if (!soft || !subscribers || !videoNumber ||
        *videoNumber > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        engine::Log::Warning("PlayerData: PendingVideoReward: not a reward, entry skipped");
        return;
    }
    out.PendingVideoReward =
        PendingVideoReward{*soft, *subscribers, static_cast<std::int32_t>(*videoNumber)};
}

}  // namespace

std::string PlayerDataSerializer::ToJson(const PlayerData& data) {
    // Created as an array so that an empty list is written as [], which the reader accepts, and
    // not as null.
    json videos = json::array();
    for (const RelevantVideoData& v : data.RelevantVideos) {
        videos.push_back({{"RecordVideoTime", v.RecordVideoTime.ToIso8601()},
                          {"LifeTimeHours", v.LifeTimeHours}});
    }
    json images = json::array();
    for (const ImageData& image : data.ImageDatas) {
        images.push_back({{"ImageEnum", EnumName(image.ImageEnum)}, {"Level", image.Level}});
    }
    // The parentheses matter: json{v} may wrap the value in a one-element array, while json(v)
    // converts it directly. It serves single numbers and lists of numbers alike.
    auto same = [](const auto& v) { return json(v); };
    json document = {
        {"RelevantVideos", std::move(videos)},
        {"RoomDatas",
         EnumKeyed<RoomEnum>(data.RoomDatas, [](const RoomData& r) { return ToJsonValue(r); })},
        {"ZooShopDatas", EnumKeyed<ZooShopCategoryEnum>(data.ZooShopDatas, same)},
        {"ZooDressedItemsData", EnumKeyed<ZooShopCategoryEnum>(data.ZooDressedItemsData, same)},
        {"WardrobeDatas", EnumKeyed<WardrobeCatergoryEnum>(data.WardrobeDatas, same)},
        {"DressedItemsData", EnumKeyed<WardrobeCatergoryEnum>(data.DressedItemsData, same)},
        {"AchievementData",
         EnumKeyed<AchievementEventEnum>(data.AchievementData,
                                         [](const AchievementData& a) {
                                             return json{{"CurrentValue", a.CurrentValue},
                                                         {"CollectedIndex", a.CollectedIndex}};
                                         })},
        {"RoomAchievementData",
         EnumKeyed<RoomEnum>(
             data.RoomAchievementData,
             [](const auto& tasks) {
                 // The inner map goes through the same helper, so the nesting is room name, then
                 // event name, then the record.
                 return EnumKeyed<AchievementEventEnum>(tasks, [](const RoomAchievementData& t) {
                     return json{{"IsCollected", t.IsCollected}, {"CurrentValue", t.CurrentValue}};
                 });
             })},
        {"TopicUsabilityData", EnumKeyed<TopicEnum>(data.TopicUsabilityData, same)},
        {"BoostersData", EnumKeyed<BoostersEnum>(data.BoostersData, same)},
        {"ImageDatas", std::move(images)},
    };
    // Written only when a reward is waiting; the other members are written even when empty.
    if (const auto& pending = data.PendingVideoReward) {
        document["PendingVideoReward"] = {{"Soft", pending->Soft},
                                          {"Subscribers", pending->Subscribers},
                                          {"VideoNumber", pending->VideoNumber}};
    }
    return document.dump();
}

// On success out is replaced as a whole, not merged; on failure it keeps its old content and error
// is set.
bool PlayerDataSerializer::FromJson(std::string_view text, PlayerData& out, std::string& error) {
    // The last argument turns exceptions off, so malformed text gives a discarded value instead of
    // a throw.
    json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    // Valid JSON such as [] or 5 stops here, since the steps below look members up by name.
    if (!document.is_object()) {
        error = std::string("expected an object, found ") + document.type_name();
        return false;
    }
    PlayerData data;
    Reader r;
    // With several broken members, the order of these steps decides which error is reported.
    ReadRelevantVideos(r, document, data);
    r.EnumMap(document, "RoomDatas", data.RoomDatas,
              [&](const json& v, const std::string& where) { return ReadRoom(r, v, where); });
    auto indexList = [&](const json& v, const std::string& where) {
        return r.IntegerList<std::uint32_t>(v, where);
    };
    // Indices are unsigned, so a negative one rejects the document.
    auto index = [&](const json& v, const std::string& where) {
        return r.Integer<std::uint32_t>(v, where);
    };
    r.EnumMap(document, "ZooShopDatas", data.ZooShopDatas, indexList);
    r.EnumMap(document, "ZooDressedItemsData", data.ZooDressedItemsData, index);
    r.EnumMap(document, "WardrobeDatas", data.WardrobeDatas, indexList);
    r.EnumMap(document, "DressedItemsData", data.DressedItemsData, index);
    // Missing fields keep the defaults of AchievementData. The fallbacks stand in only after a
    // recorded error, so they are discarded with the rest of the data.
    r.EnumMap(document, "AchievementData", data.AchievementData,
              [&](const json& v, const std::string& where) -> std::optional<AchievementData> {
                  if (!v.is_object()) {
                      r.Fail(where, "expected an object");
                      return std::nullopt;
                  }
                  AchievementData a;
                  if (auto it = v.find("CurrentValue"); it != v.end()) {
                      a.CurrentValue = r.Integer<std::int32_t>(*it, where).value_or(0);
                  }
                  if (auto it = v.find("CollectedIndex"); it != v.end()) {
                      a.CollectedIndex = r.Integer<std::int32_t>(*it, where).value_or(-1);
                  }
                  return a;
              });
    r.EnumMap(document, "RoomAchievementData", data.RoomAchievementData,
              [&](const json& v, const std::string& where)
                  -> std::optional<std::map<AchievementEventEnum, RoomAchievementData>> {
                  if (!v.is_object()) {
                      r.Fail(where, "expected an object");
                      return std::nullopt;
                  }
                  std::map<AchievementEventEnum, RoomAchievementData> tasks;
                  for (auto it = v.begin(); it != v.end() && !r.Failed(); ++it) {
                      std::string at = where + "." + it.key();
                      auto key = r.EnumKey<AchievementEventEnum>(it.key(), at);
                      const json& t = it.value();
                      // Checked even when the key is unknown, in the same way as EnumMap reads its
                      // values.
                      if (!t.is_object()) {
                          r.Fail(at, "expected an object");
                          // The partial map is still returned, but the recorded error keeps it
                          // from reaching out.
                          break;
                      }
                      RoomAchievementData task;
                      if (auto c = t.find("IsCollected"); c != t.end()) {
                          if (!c->is_boolean()) {
                              r.Fail(at + ".IsCollected", "expected a boolean");
                              break;
                          }
                          task.IsCollected = c->get<bool>();
                      }
                      if (auto c = t.find("CurrentValue"); c != t.end()) {
                          task.CurrentValue = r.Integer<std::int32_t>(*c, at).value_or(0);
                      }
                      if (key) {
                          tasks[*key] = task;
                      }
                  }
                  // If every key was unknown, the room still gets an entry with an empty map.
                  return tasks;
              });
    // Read as 64-bit to match the map's value type; the boosters below are limited to int32_t.
    r.EnumMap(
        document, "TopicUsabilityData", data.TopicUsabilityData,
        [&](const json& v, const std::string& where) { return r.Integer<std::int64_t>(v, where); });
    r.EnumMap(
        document, "BoostersData", data.BoostersData,
        [&](const json& v, const std::string& where) { return r.Integer<std::int32_t>(v, where); });
    ReadImages(r, document, data);
    // Takes no Reader, so a bad reward cannot reject the document.
    ReadPendingVideoReward(document, data);
    if (r.Failed()) {
        error = r.Error();
        return false;
    }
    out = std::move(data);
    return true;
}

}  // namespace vc
