/*
 * Turns a locale name or the process environment into number conventions, and holds the current
 * culture for the whole process. An environment value is cut down to language and territory,
 * rewritten from "ru_RU" to "ru-RU" and looked up in the table, first by full name and then by
 * language alone. A failed lookup ends in the invariant culture. SetCurrent writes the shared
 * object without a lock, so it has to run before other threads read it.
 */
#include "engine/format/Culture.h"

#include <array>
#include <cstdlib>

namespace vc::engine {
namespace {

struct NamedCulture {
    std::string_view name;
    std::string_view decimalSeparator;
    std::string_view groupSeparator;
};

// The cultures the game is played in. Group separators as the OS locales write them.
constexpr std::array<NamedCulture, 4> kCultures{{
    {"en-US", ".", ","},
    {"ru-RU", ",", "\u00A0"},  // no-break space
    {"de-DE", ",", "."},
    {"fr-FR", ",", "\u202F"},  // narrow no-break space
}};

Culture Make(const NamedCulture& c) {
    return Culture(std::string(c.name), std::string(c.decimalSeparator),
                   std::string(c.groupSeparator));
}

// Folds ASCII letters only, which is enough for the table's names and does not depend on the C
// locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char ch) { return (ch >= 'A' && ch <= 'Z') ? char(ch - 'A' + 'a') : ch; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// A function-local static is built on first use, so other static initialisers can already call
// Current().
Culture& CurrentStorage() {
    static Culture current;
    return current;
}

}  // namespace

Culture::Culture() = default;

Culture::Culture(std::string name, std::string decimalSeparator, std::string groupSeparator,
                 int groupSize)
    : _name(std::move(name)),
      _decimalSeparator(std::move(decimalSeparator)),
      _groupSeparator(std::move(groupSeparator)),
      _groupSize(groupSize > 0 ? groupSize : 3) {
    // The empty name marks the invariant culture, which keeps the words "Infinity" and
    // "-Infinity".
    if (!_name.empty()) {
        _positiveInfinity = "\u221E";
        _negativeInfinity = "-\u221E";
    }
}

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

std::optional<Culture> Culture::Named(std::string_view name) {
    for (const NamedCulture& c : kCultures) {
        if (EqualsIgnoreCase(c.name, name)) {
            return Make(c);
        }
    }
    // A bare language, or a region we do not list: the language's main culture.
    std::string_view language = name.substr(0, name.find('-'));
    // "de-AT" is not listed, so "de" is tried and gives de-DE. An empty language, as in "-US",
    // stops here.
    if (language.empty()) {
        return std::nullopt;
    }
    for (const NamedCulture& c : kCultures) {
        if (EqualsIgnoreCase(c.name.substr(0, c.name.find('-')), language)) {
            return Make(c);
        }
    }
    return std::nullopt;
}

Culture Culture::FromLocaleName(std::string_view localeName) {
    // language[_territory][.codeset][@modifier]
    std::string_view base = localeName.substr(0, localeName.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX") {
        return Invariant();
    }
    std::string name(base);
    for (char& ch : name) {
        if (ch == '_') {
            ch = '-';
        }
    }
    return Named(name).value_or(Invariant());
}

Culture Culture::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides, even when its locale is unknown; later ones are
        // not tried.
        if (value != nullptr && *value != '\0') {
            return FromLocaleName(value);
        }
    }
    return Invariant();
}

const Culture& Culture::Current() {
    return CurrentStorage();
}

void Culture::SetCurrent(const Culture& culture) {
    CurrentStorage() = culture;
}

}  // namespace vc::engine
