#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/events/Action.h"
#include "engine/format/Culture.h"
#include "engine/format/Format.h"

namespace vc::engine {

// The player-facing texts: one string table per language, read from <directory>/<code>.json
// (a flat JSON object of key -> text). A key missing in the current language falls back to
// the "en" table and then to the key itself; each missing key is logged once.
class Localization {
public:
    static constexpr std::string_view FallbackLanguage = "en";

    Localization() = default;
    // Loads the tables of `directory` (see Load).
    explicit Localization(const std::string& directory);

    // The shipped tables: VC_CONTENT_DIR/localization.
    static std::string DefaultDirectory();

    // Replaces the tables with every <code>.json in `directory`. A file that is not a flat
    // object of strings is logged with its name and leaves that language's table empty.
    // Keeps the current language when it is still available, otherwise picks "en" (or the
    // first language). Returns false when the directory holds no table.
    bool Load(const std::string& directory);

    // Switches to a loaded language and raises LanguageChanged. An unknown code is logged and
    // the current language kept. Setting the current language again does nothing.
    void SetLanguage(std::string_view code);
    const std::string& CurrentLanguage() const { return _current; }
    std::vector<std::string> AvailableLanguages() const;
    bool HasKey(std::string_view key) const;

    std::string Localize(std::string_view key) const;

    // The localised text used as a composite format, with Culture::Current().
    template <typename... Args>
    std::string Localize(std::string_view key, const Args&... args) const {
        return Format::Composite(Culture::Current(), Localize(key), args...);
    }

    Action<> LanguageChanged;

private:
    using Table = std::unordered_map<std::string, std::string>;

    const Table* FindTable(std::string_view code) const;
    // True the first time `id` (a missing key) is reported, so each is logged once.
    bool FirstReport(const std::string& id) const;

    std::map<std::string, Table, std::less<>> _tables;
    std::string _current;
    mutable std::set<std::string, std::less<>> _reported;
};

}  // namespace vc::engine
