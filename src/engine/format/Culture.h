#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vc::engine {

// The number conventions of a locale: decimal and group separators and the symbols written
// for signs and non-finite values. Cultures are small values; copy them freely.
class Culture {
public:
    // The invariant culture ("." and ",").
    Culture();
    Culture(std::string name, std::string decimalSeparator, std::string groupSeparator,
            int groupSize = 3);

    const std::string& Name() const { return _name; }
    const std::string& DecimalSeparator() const { return _decimalSeparator; }
    const std::string& GroupSeparator() const { return _groupSeparator; }
    int GroupSize() const { return _groupSize; }
    const std::string& NegativeSign() const { return _negativeSign; }
    const std::string& PercentSymbol() const { return _percentSymbol; }
    const std::string& NaNSymbol() const { return _nanSymbol; }
    const std::string& PositiveInfinitySymbol() const { return _positiveInfinity; }
    const std::string& NegativeInfinitySymbol() const { return _negativeInfinity; }

    bool IsInvariant() const { return _name.empty(); }

    static const Culture& Invariant();
    // A known culture by its name ("en-US", "ru-RU", "de-DE", "fr-FR"), or by a bare language
    // ("ru"); nullopt for anything else.
    static std::optional<Culture> Named(std::string_view name);
    // A POSIX locale name such as "ru_RU.UTF-8" or "de_DE@euro". "C", "POSIX" and unknown
    // locales give the invariant culture.
    static Culture FromLocaleName(std::string_view localeName);
    // The culture of the OS locale: the first non-empty of LC_ALL, LC_NUMERIC and LANG.
    static Culture FromEnvironment();

    // The process-wide culture used where no culture is passed (texts shown to the player).
    // This is the only place that holds it. The app sets it once at start-up, before any
    // other thread runs; until then it is the invariant culture. Read-only afterwards.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    bool operator==(const Culture&) const = default;

private:
    std::string _name;
    std::string _decimalSeparator = ".";
    std::string _groupSeparator = ",";
    int _groupSize = 3;
    std::string _negativeSign = "-";
    std::string _percentSymbol = "%";
    std::string _nanSymbol = "NaN";
    std::string _positiveInfinity = "Infinity";
    std::string _negativeInfinity = "-Infinity";
};

}  // namespace vc::engine
