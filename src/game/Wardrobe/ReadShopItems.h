#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/assets/TextFile.h"
#include "engine/log/Log.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/Enums/EnumInfo.h"

namespace vc {

// Reads the "items" list of a shop content file. An entry with a known category, currency and
// index not listed yet goes to add(entry, category, index, currency); any other is logged and
// skipped. Include only from .cpp files (it needs JSON).
template <typename E, typename Exists, typename Add>
bool ReadShopItems(const std::string& path, std::string_view what, std::string_view noListNote,
                   Exists exists, Add add) {
    auto text = engine::ReadTextFile(path, what);
    if (!text) {
        return false;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.contains("items") || !json["items"].is_array()) {
        engine::Log::Warning(std::string(what) + " " + path + ": no item list" +
                             std::string(noListNote));
        return false;
    }
    for (const auto& entry : json["items"]) {
        auto category = EnumParse<E>(entry.value("category", ""));
        auto currency = EnumParse<CurrencyEnum>(entry.value("currency", "Soft"));
        if (!category || !currency || !entry.contains("index")) {
            engine::Log::Warning(std::string(what) + " " + path + ": item " + entry.dump() +
                                 " skipped");
            continue;
        }
        auto index = entry["index"].get<std::uint32_t>();
        if (exists(*category, index)) {
            engine::Log::Warning("Duplicate Item " + EnumName(*category) + " " +
                                 std::to_string(index) + " in " + path);
            continue;
        }
        add(entry, *category, index, *currency);
    }
    return true;
}

}  // namespace vc
