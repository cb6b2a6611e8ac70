/*
 * Reads the calendar JSON into a Content: the gifts by day, the look of the day tiles and three
 * timing and reward numbers. LoadContent fetches the text and ParseContent fills a Content that
 * already holds defaults, so the helpers only overwrite what the file supplies. The list of days
 * is the one required part; without it the function returns before the other settings are read,
 * and the caller gets pure defaults.
 */
#include "game/SO/CalendarDayDataSO.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TextFile.h"
#include "engine/log/Log.h"
#include "game/Enums/EnumInfo.h"

namespace vc {
namespace {

using Json = nlohmann::json;

// The current colour goes in as the second argument of FromHex and the result replaces it. A key
// that is absent or not a string leaves the colour as it was, without a log line.
void ReadColor(const Json& section, const char* key, engine::Color& out) {
    if (section.contains(key) && section[key].is_string()) {
        out = engine::Color::FromHex(section[key].get<std::string>(), out);
    }
}

void ReadSprite(const Json& section, const char* key, std::string& out) {
    if (section.contains(key) && section[key].is_string()) {
        out = section[key].get<std::string>();
    }
}

// A section of the wrong type is skipped silently, and so is each wrong field in it, which leaves
// the defaults of CalendarConfiguration in place.
void ReadConfiguration(const Json& section, CalendarConfiguration& c) {
    if (!section.is_object()) {
        return;
    }
    ReadSprite(section, "closeBackSprite", c._closeBackSprite);
    ReadSprite(section, "collectBackSprite", c._collectBackSprite);
    ReadSprite(section, "openBackSprite", c._openBackSprite);
    ReadColor(section, "closeBackColor", c._closeBackColor);
    ReadColor(section, "collectBackColor", c._collectBackColor);
    ReadColor(section, "openBackColor", c._openBackColor);
    ReadColor(section, "closeDayTextColor", c._closeDayTextColor);
    ReadColor(section, "collectDayTextColor", c._collectDayTextColor);
    ReadColor(section, "openDayTextColor", c._openDayTextColor);
    ReadColor(section, "transparencyRewardImageColor", c._transparencyRewardImageColor);
    ReadColor(section, "opaqueRewardImageColor", c._opaqueRewardImageColor);
}

// Both bounds are inclusive, and T is taken from the bounds and the target together, so their
// types must agree.
template <typename T>
void ReadNumber(const Json& doc, const char* key, T min, T max, T& out, const std::string& file) {
    if (!doc.contains(key)) {
        return;
    }
    // The range is tested as a double before converting to T, so an oversized number is refused
    // rather than narrowed. For adsRewardRatio, 100 is accepted, while 101 is logged and the
    // default of 2 stays.
    if (!doc[key].is_number() || doc[key].get<double>() < min || doc[key].get<double>() > max) {
        engine::Log::Error("Calendar content " + file + ": " + key +
                           ": out of range, default kept");
        return;
    }
    out = doc[key].get<T>();
}

}  // namespace

std::string CalendarDayDataSO::DefaultContentPath() {
    return std::string(VC_CONTENT_DIR) + "/calendar.json";
}

CalendarDayDataSO::Content CalendarDayDataSO::LoadContent(const std::string& path) {
    auto text = engine::ReadTextFile(path, "Calendar content");
    return text ? ParseContent(*text, path) : Content{};
}

CalendarDayDataSO::Content CalendarDayDataSO::ParseContent(std::string_view json,
                                                           std::string_view source) {
    Content content;
    const std::string file(source);
    const Json doc = Json::parse(json, nullptr, false);
    if (!doc.is_object() || !doc.contains("days") || !doc["days"].is_array()) {
        engine::Log::Error("Calendar content " + file + ": days: expected a list");
        return content;
    }
    ReadNumber(doc, "calendarRewardResetHours", 1, 24 * 365, content.calendarRewardResetHours,
               file);
    ReadNumber(doc, "adsRewardRatio", 1, 100, content.adsRewardRatio, file);
    ReadNumber(doc, "calendarRewardReloadTime", 1000.0f, 3.2e10f, content.calendarRewardReloadTime,
               file);
    if (doc.contains("configuration")) {
        ReadConfiguration(doc["configuration"], content.configuration);
    }
    const Json& days = doc["days"];
    for (std::size_t i = 0; i < days.size(); ++i) {
        const Json& day = days[i];
        const std::string where = "Calendar content " + file + ": days[" + std::to_string(i) + "]";
        // An item that is not an object becomes nullopt here, so past this check the day is known
        // to be an object and the lookups below can rely on it.
        auto reward =
            day.is_object() ? EnumParse<vc::RewardEnum>(day.value("reward", "")) : std::nullopt;
        if (!reward) {
            engine::Log::Error(where + ".reward: expected SoftCurrency or HardCurrency");
            continue;
        }
        // The type test must come before the get calls, which throw on a string. The upper limit
        // also keeps the later conversion to int32 in range.
        if (!day.contains("count") || !day["count"].is_number_integer() ||
            day["count"].get<std::int64_t>() < 1 || day["count"].get<std::int64_t>() > 1000000000) {
            engine::Log::Error(where + ".count: expected a whole number from 1 to 1000000000");
            continue;
        }
        // Without a sprite of its own, a day gets "Hard" for HardCurrency and "Soft" otherwise.
        // Days are appended without gaps, so after a dropped second day the third one sits at
        // index 1.
        content.days.emplace_back(
            day.value("sprite",
                      std::string(*reward == vc::RewardEnum::HardCurrency ? "Hard" : "Soft")),
            *reward, day["count"].get<std::int32_t>());
    }
    return content;
}

}  // namespace vc
