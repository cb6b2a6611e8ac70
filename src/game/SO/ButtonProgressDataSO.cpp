/*
 * Turns the award ladder's JSON text into a list holding the entries that pass the checks.
 * LoadList reads the text and hands it to ParseList, which walks the awards in file order. A bad
 * entry is logged and skipped while the rest still load, so the list can come back shorter and
 * only the error count tells the caller.
 */
#include "game/SO/ButtonProgressDataSO.h"
#include "engine/assets/TextFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/log/Log.h"

namespace vc {

std::string ButtonProgressDataSO::DefaultPath() {
    return std::string(VC_CONTENT_DIR) + "/awards.json";
}

std::vector<ButtonProgressDataSO> ButtonProgressDataSO::LoadList(const std::string& path,
                                                                 int* errors) {
    auto text = engine::ReadTextFile(path, "Awards");
    // An unreadable file counts as one error and gives an empty list.
    if (!text) {
        if (errors != nullptr) {
            *errors = 1;
        }
        return {};
    }
    return ParseList(*text, path, errors);
}

std::vector<ButtonProgressDataSO> ButtonProgressDataSO::ParseList(std::string_view json,
                                                                  std::string_view source,
                                                                  int* errors) {
    using Json = nlohmann::json;
    int problems = 0;
    const std::string file = "Awards " + std::string(source) + ": ";
    auto report = [&problems](const std::string& message) {
        engine::Log::Error(message);
        ++problems;
    };
    std::vector<ButtonProgressDataSO> list;
    // With exceptions turned off, malformed text gives a discarded value that is not an object, so
    // it ends in the same report as a missing list.
    const Json doc = Json::parse(json, nullptr, false);
    const auto awards = doc.is_object() ? doc.find("awards") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || awards == doc.end() || !awards->is_array()) {
        report(file + "awards: expected a list of awards");
    } else {
        std::set<vc::ButtonProgressEnum> seen;
        for (std::size_t i = 0; i < awards->size(); ++i) {
            const Json& entry = (*awards)[i];
            std::string at = file + "awards[" + std::to_string(i) + "]";
            if (!entry.is_object()) {
                report(at + ": expected an object");
                continue;
            }
            const auto id = entry.find("id");
            const auto award = id != entry.end() && id->is_string()
                                   ? EnumParse<vc::ButtonProgressEnum>(id->get<std::string>())
                                   : std::nullopt;
            // By name only: a number would silently pick whichever award has that value.
            if (!award || EnumName(*award) != id->get<std::string>()) {
                report(at +
                       ": id: expected an award name (ProgressButton_1 ... ProgressButton_10)");
                continue;
            }
            at += " (" + EnumName(*award) + ")";
            // The id is claimed before the sprite and cost are checked, so a later entry with the
            // same id is a duplicate even if this one is dropped.
            if (!seen.insert(*award).second) {
                report(at + ": id: the award is listed twice");
                continue;
            }
            const auto sprite = entry.find("sprite");
            if (sprite == entry.end() || !sprite->is_string() ||
                sprite->get<std::string>().empty()) {
                report(at + ": sprite: expected a sprite name");
                continue;
            }
            // A number written as 100.0 is held as floating point and is rejected here, as are 0
            // and negatives.
            const auto cost = entry.find("subscribers");
            if (cost == entry.end() || !cost->is_number_integer() ||
                cost->get<std::int64_t>() <= 0) {
                report(at + ": subscribers: expected a whole number above 0");
                continue;
            }
            const std::int64_t threshold = cost->get<std::int64_t>();
            // Compares with the last award kept, not the last one listed: for 100, 50, 80 both 50
            // and 80 are dropped, because 100 stays the one to beat.
            if (!list.empty() && threshold <= list.back().UnlockSubscribersCost()) {
                report(at + ": subscribers: " + std::to_string(threshold) +
                       " must be above the previous award's " +
                       std::to_string(list.back().UnlockSubscribersCost()));
                continue;
            }
            list.emplace_back(sprite->get<std::string>(), *award, threshold);
        }
    }
    // Overwrites the caller's count rather than adding to it.
    if (errors != nullptr) {
        *errors = problems;
    }
    return list;
}

}  // namespace vc
