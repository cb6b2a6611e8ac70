/*
 * Turns a date, optionally followed by a time, into a WallTime by reading the text once from left
 * to right. Parse moves a Cursor over the digits, separators and an AM/PM mark, decides from the
 * separator and the digit counts which number is the year, month and day, and checks at the end
 * that the result is a real date and time. Text that does not fit, or that has something left
 * over, gives nullopt.
 */
#include "engine/storage/LegacyDateTime.h"

#include <cctype>
#include <string>

namespace vc::engine::LegacyDateTime {
namespace {

struct Cursor {
    std::string_view text;
    std::size_t pos = 0;

    void SkipSpaces() {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == ',')) {
            ++pos;
        }
    }
    bool AtEnd() const { return pos >= text.size(); }
    // Reads 1 to `maxDigits` digits; returns the digit count, 0 when none.
    int Number(int& out, int maxDigits) {
        int digits = 0;
        out = 0;
        while (pos < text.size() && digits < maxDigits &&
               std::isdigit(static_cast<unsigned char>(text[pos]))) {
            out = out * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        return digits;
    }
    bool Take(char c) {
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
};

// "AM", "PM", "a.m.", "p. m.": returns 'A', 'P' or 0 and consumes what it read.
char Meridiem(Cursor& c) {
    // The letters are collected without dots and spaces, so "p. m." becomes "PM". When they spell
    // neither mark the cursor stays put, and Parse then rejects the leftover text.
    std::string letters;
    std::size_t p = c.pos;
    while (p < c.text.size() && (std::isalpha(static_cast<unsigned char>(c.text[p])) ||
                                 c.text[p] == '.' || c.text[p] == ' ')) {
        if (std::isalpha(static_cast<unsigned char>(c.text[p]))) {
            letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c.text[p])));
        }
        ++p;
    }
    if (letters == "AM" || letters == "PM") {
        c.pos = p;
        return letters[0];
    }
    return 0;
}

}  // namespace

std::optional<WallTime> Parse(std::string_view text, std::int32_t utcOffsetMinutes) {
    Cursor c{text};
    c.SkipSpaces();
    int a = 0, b = 0, y = 0;
    int aDigits = c.Number(a, 4);
    if (aDigits == 0) {
        return std::nullopt;
    }
    // The first separator must come back after the second number, so "1/5.2026" is refused.
    char sep = c.pos < text.size() ? text[c.pos] : 0;
    if (sep != '/' && sep != '.' && sep != '-') {
        return std::nullopt;
    }
    ++c.pos;
    if (c.Number(b, 2) == 0 || !c.Take(sep)) {
        return std::nullopt;
    }
    int yDigits = c.Number(y, 4);
    if (yDigits == 0) {
        return std::nullopt;
    }
    c.Take('.');  // "05.01.2026." in some locales

    WallTime::Fields f{};
    if (aDigits == 4) {
        f.year = a;
        f.month = b;
        f.day = y;
    } else {
        f.year = yDigits == 2 ? 2000 + y : y;
        // "5/1/2026" gives month 5, day 1, and "25/1/2026" gives day 25, month 1. "5.1.2026" gives
        // day 5, month 1, but "1.25.2026" gives month 1, because 25 can only be a day.
        bool monthFirst = sep == '/' ? a <= 12 : b > 12;
        f.month = monthFirst ? a : b;
        f.day = monthFirst ? b : a;
    }

    c.SkipSpaces();
    if (!c.AtEnd()) {
        if (c.Number(f.hour, 2) == 0 || !c.Take(':') || c.Number(f.minute, 2) != 2) {
            return std::nullopt;
        }
        if (c.Take(':') && c.Number(f.second, 2) != 2) {
            return std::nullopt;
        }
        c.SkipSpaces();
        char meridiem = Meridiem(c);
        if (meridiem != 0) {
            if (f.hour < 1 || f.hour > 12) {
                return std::nullopt;
            }
            // 12 AM becomes 0, 12 PM becomes 12 and 9 PM becomes 21.
            f.hour = f.hour % 12 + (meridiem == 'P' ? 12 : 0);
        }
        c.SkipSpaces();
        if (!c.AtEnd()) {
            return std::nullopt;
        }
    }
    if (!WallTime::IsRealDate(f.year, f.month, f.day) || f.hour > 23 || f.minute > 59 ||
        f.second > 59) {
        return std::nullopt;
    }
    return WallTime::FromLocal(f, utcOffsetMinutes);
}

}  // namespace vc::engine::LegacyDateTime
