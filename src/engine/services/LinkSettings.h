#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace vc::engine {

// The web and store addresses the game may open, by name ("RateUs", "PrivacyPolicy", ...):
// read from content/links.json and overridden on the command line. Only http:// and https://
// addresses are given out; a missing, empty or other address hides whatever would open it.
class LinkSettings {
public:
    // VC_CONTENT_DIR/links.json.
    static std::string DefaultPath();
    static bool IsWebAddress(std::string_view url);

    // Reads {"links": {"Name": "https://..."}}. False (logged, nothing read) when the file is
    // missing or malformed.
    bool Load(const std::string& path);
    // "NAME=URL"; false (logged) when there is no '=' or no name.
    bool Override(std::string_view assignment);
    void Set(std::string name, std::string url);

    // The address, or empty when it is not set or not http(s) (logged once per name).
    std::string Get(std::string_view name) const;
    bool Has(std::string_view name) const { return !Get(name).empty(); }

private:
    std::map<std::string, std::string, std::less<>> _links;
    mutable std::set<std::string, std::less<>> _reported;
};

}  // namespace vc::engine
