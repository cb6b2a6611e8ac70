/*
 * Converts doubles to text and back without consulting the process locale. ToText and Parse are a
 * matching pair on to_chars and from_chars, while ParseLegacy first rewrites locale-shaped text
 * into that plain form. ParseStored tries the strict reading first, so text from ToText never
 * reaches the separator rules.
 */
#include "engine/storage/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vc::engine::InvariantNumber {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// substr stops at the end of a short text, which then simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Spaces some locales group digits with: no-break space and narrow no-break space (UTF-8),
// the apostrophe of de-CH.
std::size_t GroupSpaceLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    if (text[0] == ' ' || text[0] == '\'') {
        return 1;
    }
    if (StartsWith(text, "\xC2\xA0")) {
        return 2;
    }
    if (StartsWith(text, "\xE2\x80\xAF") || StartsWith(text, "\xE2\x80\x99")) {
        return 3;
    }
    return 0;
}

}  // namespace

std::string ToText(double value) {
    // The shortest form of a double takes at most 24 characters, so 64 leaves ample room.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) {
        return "nan";
    }
    return std::string(buffer, end);
}

std::optional<double> Parse(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // from_chars accepts no leading '+', which ToText never writes either.
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12abc" is refused by the end
    // test; "1e999" is refused by the range error.
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseLegacy(std::string_view raw) {
    std::string_view text = Trim(raw);
    bool negative = false;
    // The sign is set aside and put back later as an ASCII '-', the only sign from_chars accepts
    // in front.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    } else if (StartsWith(text, "\xE2\x88\x92")) {  // U+2212 MINUS SIGN
        negative = true;
        text.remove_prefix(3);
    }
    if (text == "NaN" || text == "nan") {
        return std::nan("");
    }
    if (text == "Infinity" || text == "inf" || text == "\xE2\x88\x9E") {
        return negative ? -HUGE_VAL : HUGE_VAL;
    }

    // Split off an exponent ("E+15", "e-3").
    std::string_view exponent;
    // The exponent is cut off before separators are counted, so only the mantissa decides which
    // one is the decimal. "5E" with nothing after it is refused.
    if (auto e = text.find_first_of("eE"); e != std::string_view::npos) {
        exponent = text.substr(e + 1);
        text = text.substr(0, e);
        if (exponent.empty()) {
            return std::nullopt;
        }
    }

    // Mantissa: digits, '.', ',' and group spaces. The last of '.' or ',' is the decimal
    // separator when both occur; a separator occurring more than once is a group separator.
    std::string digits;
    std::size_t dots = 0, commas = 0;
    char last = 0;
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            ++i;
        } else if (c == '.' || c == ',') {
            (c == '.' ? dots : commas)++;
            last = c;
            digits += c;
            ++i;
        } else if (std::size_t n = GroupSpaceLength(text.substr(i)); n > 0) {
            i += n;
        } else {
            return std::nullopt;
        }
    }
    // "1.234,56" has both, and ',' came last, so the result is 1234.56. "1.234.567" has two dots
    // and no comma, so `decimal` stays 0 and both dots are dropped, giving 1234567.
    char decimal = 0;
    if (dots > 0 && commas > 0) {
        decimal = last;
    } else if (dots == 1) {
        decimal = '.';
    } else if (commas == 1) {
        decimal = ',';
    }
    std::string normal = negative ? "-" : "";
    bool seenDigit = false;
    for (char c : digits) {
        if (c >= '0' && c <= '9') {
            normal += c;
            seenDigit = true;
        } else if (c == decimal) {
            normal += '.';
        }
    }
    // Catches text such as "", "-" or ",", which held no character to refuse but no number either.
    if (!seenDigit) {
        return std::nullopt;
    }
    if (!exponent.empty()) {
        if (exponent.front() == '+') {
            exponent.remove_prefix(1);
        }
        normal += 'e';
        normal += exponent;
    }
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    // The exponent has not been checked until now: "1,5e3x" becomes "1.5e3x" and fails here
    // because parsing stops at the x.
    if (ec != std::errc() || ptr != normal.data() + normal.size()) {
        return std::nullopt;
    }
    return value;
}

// "1234,5" shows the fallback: Parse stops at the comma and gives nothing, then ParseLegacy
// returns 1234.5.
std::optional<double> ParseStored(std::string_view text) {
    if (auto value = Parse(text)) {
        return value;
    }
    return ParseLegacy(text);
}

}  // namespace vc::engine::InvariantNumber
