/*
 * Turns the achievements JSON into a list of entries, each pairing an event with its ladder of
 * levels and an icon name. LoadContent reads the text and hands it to ParseContent, which walks
 * the list in file order and lets ParseLevels build one ladder at a time. An entry is appended
 * only once its event and its whole ladder have passed, so callers never receive half a ladder.
 * Levels start out Closed, and SetAchievementState later changes that state in place by index.
 */
#include "game/SO/AchievementDataSO.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/assets/TextFile.h"
#include "engine/log/Log.h"
#include "game/Enums/EnumInfo.h"

namespace vc {
namespace {

using Json = nlohmann::json;

// Ladders climb: a level that does not raise the target could never become ready on its own.
bool ParseLevels(const Json& levels, const std::string& where,
                 std::vector<AchievementSettingsData>& out) {
    if (!levels.is_array() || levels.empty()) {
        engine::Log::Error(where + ": levels: expected a non-empty list");
        return false;
    }
    // Starting from 0 makes 1 the lowest first target. With targets 10, 50, 50 the third fails
    // because 50 <= 50, and the caller then drops the whole entry, not just that level.
    std::int32_t previous = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Json& level = levels[i];
        const std::string at = where + ": levels[" + std::to_string(i) + "]";
        if (!level.is_object() || !level.contains("target") ||
            !level["target"].is_number_integer() || !level.contains("reward") ||
            !level["reward"].is_number_integer()) {
            engine::Log::Error(at + ": expected whole numbers target and reward");
            return false;
        }
        // Read as 64 bits so that a value such as 3000000000 reaches the range checks whole; the
        // casts to 32 bits come only after those checks.
        const auto target = level["target"].get<std::int64_t>();
        const auto reward = level["reward"].get<std::int64_t>();
        if (target <= previous || target > INT32_MAX) {
            engine::Log::Error(at + ".target: must rise above the level before, up to 2147483647");
            return false;
        }
        if (reward < 0 || reward > 1000000) {
            engine::Log::Error(at + ".reward: must be 0 to 1000000");
            return false;
        }
        out.emplace_back(static_cast<std::int32_t>(target), static_cast<std::int32_t>(reward));
        previous = static_cast<std::int32_t>(target);
    }
    return true;
}

}  // namespace

void AchievementDataSO::SetAchievementState(AchievementStateEnum state, int index) {
    // Negative values must be stopped here, since the cast to size_t below would turn -1 into a
    // huge index.
    if (index < 0 || index >= static_cast<int>(_achievementSettingsDatas.size())) {
        return;
    }
    _achievementSettingsDatas[static_cast<std::size_t>(index)].AchievementStateEnum = state;
}

std::string AchievementDataSO::DefaultContentPath() {
    return std::string(VC_CONTENT_DIR) + "/achievements.json";
}

std::vector<AchievementDataSO::Entry> AchievementDataSO::LoadContent(const std::string& path) {
    auto text = engine::ReadTextFile(path, "Achievements content");
    return text ? ParseContent(*text, path) : std::vector<Entry>{};
}

std::vector<AchievementDataSO::Entry> AchievementDataSO::ParseContent(std::string_view json,
                                                                      std::string_view source) {
    std::vector<Entry> entries;
    // With exceptions switched off, malformed text gives a discarded value. That is not an object,
    // so it ends in the same error and empty list as a wrong top level.
    const Json doc = Json::parse(json, nullptr, false);
    const std::string file(source);
    if (!doc.is_object() || !doc.contains("achievements") || !doc["achievements"].is_array()) {
        engine::Log::Error("Achievements content " + file + ": achievements: expected a list");
        return entries;
    }
    std::set<AchievementEventEnum> seen;
    const Json& list = doc["achievements"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where =
            "Achievements content " + file + ": achievements[" + std::to_string(i) + "]";
        const Json& item = list[i];
        const std::string name =
            item.is_object() ? item.value("event", std::string()) : std::string();
        auto event = EnumParse<AchievementEventEnum>(name);
        if (!event || *event == AchievementEventEnum::Default) {
            engine::Log::Error(where + ".event: unknown achievement event \"" + name + "\"");
            continue;
        }
        // The event is claimed before its levels are read, so an entry with a bad ladder still
        // blocks a later entry for the same event.
        if (!seen.insert(*event).second) {
            engine::Log::Error(where + ".event: Duplicate Item " + name);
            continue;
        }
        std::vector<AchievementSettingsData> levels;
        if (!ParseLevels(item["levels"], where, levels)) {
            continue;
        }
        entries.push_back(
            {*event, AchievementDataSO(std::move(levels)), item.value("icon", std::string())});
    }
    return entries;
}

}  // namespace vc
