/*
 * Turns a directory of JSON string tables into per-language lookups, and answers each text request
 * from the current language, then "en", then the key itself. Load must find at least one table
 * before a language can be selected; SetLanguage then only switches which table is consulted
 * first. Lookups are const but still record what has been warned about, so repeated misses stay
 * quiet until the next Load.
 */
#include "engine/localization/Localization.h"
#include "engine/assets/TextFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace vc::engine {
namespace {

namespace fs = std::filesystem;

// Reads one table; a file that is not a flat object of strings gives an empty table.
std::unordered_map<std::string, std::string> ReadTable(const fs::path& file) {
    std::unordered_map<std::string, std::string> table;
    auto text = ReadTextFile(file.string(), "Localization");
    if (!text) {
        return table;
    }
    // Only parse errors are caught here; valid JSON of the wrong shape is turned away by the
    // checks after it.
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error("Localization: " + file.string() + " is not valid JSON: " + e.what());
        return table;
    }
    if (!document.is_object()) {
        Log::Error("Localization: " + file.string() + " is not a JSON object of texts");
        return table;
    }
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            Log::Error("Localization: " + file.string() + ": the value of \"" + key +
                       "\" is not a text");
            // One bad value discards the entries already copied, so a table is either complete or
            // empty.
            table.clear();
            return table;
        }
        table.emplace(key, value.get<std::string>());
    }
    return table;
}

}  // namespace

Localization::Localization(const std::string& directory) {
    Load(directory);
}

std::string Localization::DefaultDirectory() {
    return (fs::path(VC_CONTENT_DIR) / "localization").string();
}

bool Localization::Load(const std::string& directory) {
    // The old tables go before the directory is read, so a failed load leaves no texts. _current
    // stays for now, because the choice further down tries to keep it.
    _tables.clear();
    _reported.clear();
    std::error_code error;
    fs::directory_iterator entries(directory, error);
    if (error) {
        Log::Error("Localization: cannot read the directory " + directory + ": " + error.message());
    } else {
        for (const fs::directory_entry& entry : entries) {
            // The error overload reports a failed file query as false, so such an entry is skipped
            // instead of throwing.
            if (entry.path().extension() == ".json" && entry.is_regular_file(error)) {
                // The file stem is the language code: "de.json" fills the table "de". A rejected
                // file still gets an entry, so its language can be selected and its keys come from
                // "en".
                _tables[entry.path().stem().string()] = ReadTable(entry.path());
            }
        }
    }
    if (_tables.empty()) {
        Log::Error("Localization: no tables in " + directory);
        _current.clear();
        return false;
    }
    // With tables "de" and "fr", a previous "it" is gone and there is no "en", so "de" is picked
    // as the first in map order. LanguageChanged is not raised for this choice.
    if (FindTable(_current) == nullptr) {
        _current = FindTable(FallbackLanguage) != nullptr ? std::string(FallbackLanguage)
                                                          : _tables.begin()->first;
    }
    return true;
}

void Localization::SetLanguage(std::string_view code) {
    if (code == _current) {
        return;
    }
    if (FindTable(code) == nullptr) {
        Log::Warning("Localization: unknown language \"" + std::string(code) + "\", keeping \"" +
                     _current + "\"");
        return;
    }
    _current = std::string(code);
    // Raised after _current is set, so handlers that call Localize already get the new language.
    LanguageChanged.Invoke();
}

// The codes come out sorted, because the map is ordered by code.
std::vector<std::string> Localization::AvailableLanguages() const {
    std::vector<std::string> codes;
    codes.reserve(_tables.size());
    for (const auto& [code, table] : _tables) {
        codes.push_back(code);
    }
    return codes;
}

bool Localization::HasKey(std::string_view key) const {
    // The inner tables are keyed by std::string without transparent lookup, so the view has to be
    // copied first.
    std::string name(key);
    for (std::string_view code : {std::string_view(_current), FallbackLanguage}) {
        const Table* table = FindTable(code);
        if (table != nullptr && table->contains(name)) {
            return true;
        }
    }
    return false;
}

std::string Localization::Localize(std::string_view key) const {
    std::string name(key);
    if (const Table* table = FindTable(_current)) {
        if (auto it = table->find(name); it != table->end()) {
            return it->second;
        }
    }
    if (_current != FallbackLanguage) {
        if (const Table* table = FindTable(FallbackLanguage)) {
            if (auto it = table->find(name); it != table->end()) {
                // The id carries the language, so a key missing in both "de" and "fr" is reported
                // once for each.
                if (FirstReport(_current + ":" + name)) {
                    Log::Warning("Localization: \"" + name + "\" is missing in \"" + _current +
                                 "\", using \"" + std::string(FallbackLanguage) + "\"");
                }
                return it->second;
            }
        }
    }
    if (FirstReport(name)) {
        Log::Warning("Localization: missing key \"" + name + "\"");
    }
    return name;
}

const Localization::Table* Localization::FindTable(std::string_view code) const {
    // std::less<> lets the map compare with a string_view directly, without building a string.
    auto it = _tables.find(code);
    return it == _tables.end() ? nullptr : &it->second;
}

bool Localization::FirstReport(const std::string& id) const {
    // insert reports true in second only when the id was not in the set yet.
    return _reported.insert(id).second;
}

}  // namespace vc::engine
