/*
 * Keeps web addresses by name, filled from a JSON file and from NAME=URL assignments, where a
 * later value replaces an earlier one. Set stores text unchecked; the address test is applied when
 * Get reads it.
 */
#include "engine/services/LinkSettings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TextFile.h"
#include "engine/log/Log.h"

namespace vc::engine {

std::string LinkSettings::DefaultPath() {
    return std::string(VC_CONTENT_DIR) + "/links.json";
}

bool LinkSettings::IsWebAddress(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) {
            // No spaces or control characters: the address goes to another program whole.
            for (unsigned char c : url) {
                // As unsigned char, bytes above 0x7F stay positive; as negative values they would
                // count as control characters.
                if (c <= ' ' || c == 0x7F) {
                    return false;
                }
            }
            return true;
        }
    }
    return false;
}

bool LinkSettings::Load(const std::string& path) {
    std::optional<std::string> text = ReadTextFile(path, "Links");
    if (!text) {
        return false;
    }
    // With exceptions off, malformed text gives a discarded value, which the object test below
    // rejects.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("links") || !json["links"].is_object()) {
        Log::Error("Links: " + path + " is not an object with \"links\"");
        return false;
    }
    for (const auto& [name, url] : json["links"].items()) {
        if (!url.is_string()) {
            Log::Error("Links: " + path + ": \"" + name + "\" is not a string");
            // One bad entry is skipped; the others still load and the result stays true.
            continue;
        }
        Set(name, url.get<std::string>());
    }
    return true;
}

bool LinkSettings::Override(std::string_view assignment) {
    // Only the first '=' splits, so "A=B=C" gives the name "A" and the value "B=C".
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        Log::Error("Links: '" + std::string(assignment) + "' is not NAME=URL");
        return false;
    }
    Set(std::string(assignment.substr(0, equals)), std::string(assignment.substr(equals + 1)));
    return true;
}

void LinkSettings::Set(std::string name, std::string url) {
    // Forgetting the earlier report lets a new bad value be logged again. This must come before
    // the name is moved from.
    _reported.erase(name);
    _links[std::move(name)] = std::move(url);
}

std::string LinkSettings::Get(std::string_view name) const {
    auto it = _links.find(name);
    const std::string url = it != _links.end() ? it->second : std::string();
    if (IsWebAddress(url)) {
        return url;
    }
    // The insertion succeeds only the first time, which limits the warning to one until Set is
    // called for that name.
    if (_reported.insert(std::string(name)).second) {
        Log::Warning("Links: \"" + std::string(name) + "\" " +
                     (url.empty() ? std::string("is not set")
                                  : "is not an http(s) address ('" + url + "')") +
                     "; its button is hidden");
    }
    return {};
}

}  // namespace vc::engine
