/*
 * Turns integers, doubles and strings into text, either one value at a time or as items placed
 * inside a composite string such as "{0,8:N2}". A number first becomes a Decimal, a short run of
 * digits with a decimal scale, so that rounding, grouping and exponents work on digits rather than
 * on binary fractions. The pattern then picks the writer: a letter with optional digits takes a
 * standard format, an empty pattern the general form, and other text is read as a custom pattern
 * in two passes, measuring then writing. Malformed input throws nothing here: it is logged and
 * still produces output.
 */
#include "engine/format/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <unordered_set>

#include "engine/log/Log.h"

namespace vc::engine {
namespace {

// Doubles are formatted from this many significant digits, as the game's original runtime did;
// it keeps 2.675 at "2.68" and 0.1 + 0.2 at "0.3".
constexpr int kDoubleDigits = 15;
// Bounds the digits a standard format may ask for; AppendNumber refuses F100, for example, rather
// than writing it.
constexpr int kMaxPrecision = 99;
// ParseItem rejects wider alignments, which bounds the padding of one item and lets the width be
// cast to int and negated.
constexpr int kMaxAlignment = 100000;

// A decimal number: value = 0.d1 d2 ... dn x 10^scale, so `scale` is the count of integer
// digits. No trailing zeros; count == 0 is zero.
struct Decimal {
    // Large enough for both sources: a 64-bit magnitude has at most 20 digits and a double is cut
    // to 15. There is no terminator; count gives the end.
    char digits[32];
    int count = 0;
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return count == 0; }

    // Changes count only. The scale is measured from the first digit, so dropping zeros at the end
    // leaves the value as it was.
    void Trim() {
        while (count > 0 && digits[count - 1] == '0') {
            --count;
        }
    }

    // The digit `position` places left of the decimal point (0: units); '0' outside.
    char IntegerDigit(int position) const {
        // For 1200 the digits are "12" and the scale is 4, so position 3 reads index 0, '1', and
        // position 0 reads index 3, past the stored digits, giving '0'.
        int index = scale - 1 - position;
        return (index >= 0 && index < count) ? digits[index] : '0';
    }
    // The j-th digit after the decimal point (0: tenths).
    char FractionDigit(int j) const {
        // A negative index stands for zeros between the point and the first digit: 0.05 is "5"
        // with scale -1, so j = 0 gives '0' and j = 1 gives '5'.
        int index = scale + j;
        return (index >= 0 && index < count) ? digits[index] : '0';
    }
    int IntegerLength() const { return scale > 0 ? scale : 0; }
    // Digits after the decimal point up to the last non-zero one.
    int FractionLength() const { return count > scale ? count - scale : 0; }

    // Keeps `keep` leading digits, rounding half away from zero.
    void RoundToDigits(int keep) {
        if (keep >= count) {
            return;
        }
        // A negative keep means the value is less than a tenth of the last place kept, as with
        // 0.04 to whole numbers, so it cannot round up.
        if (keep < 0) {
            count = 0;
            return;
        }
        // Looking at one digit is enough for half away from zero, because the sign is held apart.
        // With keep == 0 it decides between nothing and one unit: 0.6 to whole numbers becomes 1.
        bool up = digits[keep] >= '5';
        count = keep;
        if (up) {
            int i = keep - 1;
            // Nines that carry turn into trailing zeros, so they are dropped rather than
            // rewritten: 1.996 to two decimals goes from "1996" to "2".
            while (i >= 0 && digits[i] == '9') {
                --i;
            }
            // The carry ran past the first digit, so the number gains a place: 9.96 to one decimal
            // becomes the digit "1" with scale 2, which is 10.
            if (i < 0) {
                digits[0] = '1';
                count = 1;
                ++scale;
            } else {
                ++digits[i];
                count = i + 1;
            }
        }
        Trim();
    }
    // The digits before the point plus the decimals wanted are the digits to keep: 12.345 to one
    // decimal keeps 2 + 1 = 3.
    void RoundToDecimals(int decimals) { RoundToDigits(scale + decimals); }
};

// Exact for the whole 64-bit range, unlike FromDouble. 1200 gives the digits "12", count 2 and
// scale 4.
Decimal FromInteger(std::int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude does not
    // fit the signed type.
    std::uint64_t magnitude =
        d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (magnitude != 0) {
        auto end = std::to_chars(d.digits, d.digits + sizeof(d.digits), magnitude).ptr;
        d.count = static_cast<int>(end - d.digits);
        // The scale has to be taken before Trim, while count still equals the number of integer
        // digits.
        d.scale = d.count;
        d.Trim();
    }
    return d;
}

// A finite double to 15 significant digits.
Decimal FromDouble(double value) {
    // NaN and infinity must be handled before this call, as AppendValue does, because the parsing
    // below expects digits and an exponent.
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0.0) {
        return d;
    }
    char buffer[40];
    // One digit comes before the point, so a precision of 14 yields 15 significant digits. 2.675
    // is stored slightly below that value, but here it reads 2.67500000000000 and later rounds up
    // to 2.68.
    auto end = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value),
                             std::chars_format::scientific, kDoubleDigits - 1)
                   .ptr;
    // d.dddddddddddddde[+-]xx
    const char* p = buffer;
    d.digits[d.count++] = *p++;
    if (*p == '.') {
        ++p;
    }
    while (p < end && *p != 'e') {
        d.digits[d.count++] = *p++;
    }
    int exponent = 0;
    if (p < end) {
        ++p;
        bool negativeExponent = *p == '-';
        // from_chars does not accept a leading '+', so the sign is taken off by hand and applied
        // afterwards.
        if (*p == '-' || *p == '+') {
            ++p;
        }
        std::from_chars(p, end, exponent);
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    // Scientific notation has one digit before the point and Decimal has none, hence the extra
    // one: 1234.5 is written with e+03 and gets scale 4.
    d.scale = exponent + 1;
    d.Trim();
    return d;
}

// Integer digits with group separators.
void AppendInteger(std::string& out, const Decimal& d, int minDigits, const std::string* group,
                   int groupSize) {
    // Positions beyond the stored digits read as '0', so minDigits pads on the left; a minimum of
    // 1 produces the leading zero of 0.5.
    int length = std::max(d.IntegerLength(), minDigits);
    for (int position = length - 1; position >= 0; --position) {
        out += d.IntegerDigit(position);
        // The separator follows a digit with a whole number of groups to its right: 1234567 with
        // groups of three is split after positions 6 and 3. The position > 0 test prevents one
        // after the units.
        if (group != nullptr && position > 0 && position % groupSize == 0) {
            out += *group;
        }
    }
}

void AppendSign(std::string& out, const Decimal& d, const Culture& culture) {
    if (d.negative && !d.IsZero()) {
        out += culture.NegativeSign();
    }
}

// F and N.
void AppendFixed(std::string& out, Decimal d, int decimals, bool grouping, const Culture& culture) {
    // Rounding comes first because it can change the sign and the integer length. -1234.567 as N1
    // keeps five digits, "12346", and comes out as "-1,234.6" in the invariant culture.
    d.RoundToDecimals(decimals);
    AppendSign(out, d, culture);
    AppendInteger(out, d, 1, grouping ? &culture.GroupSeparator() : nullptr, culture.GroupSize());
    if (decimals > 0) {
        out += culture.DecimalSeparator();
        for (int j = 0; j < decimals; ++j) {
            out += d.FractionDigit(j);
        }
    }
}

// G: fixed notation unless the exponent is -5 or less or reaches the precision.
void AppendGeneral(std::string& out, Decimal d, int precision, char exponentChar,
                   const Culture& culture) {
    // The notation is chosen from the rounded value: 999999.5 at precision 6 rounds to 1000000,
    // whose exponent 6 reaches the precision, so it is written 1E+06.
    d.RoundToDigits(precision);
    if (d.IsZero()) {
        out += '0';
        return;
    }
    AppendSign(out, d, culture);
    int exponent = d.scale - 1;
    if (exponent > -5 && exponent < precision) {
        // No separator is passed, so the group size is not used. 0.0001 has exponent -4 and still
        // comes through here, while 0.00001 becomes 1E-05.
        AppendInteger(out, d, 1, nullptr, 3);
        if (d.FractionLength() > 0) {
            out += culture.DecimalSeparator();
            for (int j = 0; j < d.FractionLength(); ++j) {
                out += d.FractionDigit(j);
            }
        }
        return;
    }
    out += d.digits[0];
    if (d.count > 1) {
        out += culture.DecimalSeparator();
        out.append(d.digits + 1, d.digits + d.count);
    }
    out += exponentChar;
    // The exponent has an explicit sign and at least two digits. Its minus is plain ASCII, whereas
    // the number's own sign comes from the culture.
    out += exponent < 0 ? '-' : '+';
    int magnitude = std::abs(exponent);
    if (magnitude < 10) {
        out += '0';
    }
    out += std::to_string(magnitude);
}

// Works from the integer itself, so a whole double keeps digits beyond the 15 that FromDouble
// retains. A precision of -1, meaning none was written, counts as 1; -5 with three digits gives
// "-005".
void AppendDecimalDigits(std::string& out, std::int64_t value, int minDigits,
                         const Culture& culture) {
    Decimal d = FromInteger(value);
    AppendSign(out, d, culture);
    AppendInteger(out, d, std::max(minDigits, 1), nullptr, 3);
}

void AppendHex(std::string& out, std::int64_t value, int minDigits, bool upper) {
    char buffer[20];
    // A negative value is written as its 64-bit two's complement, without a sign: -1 is sixteen f
    // digits.
    auto end =
        std::to_chars(buffer, buffer + sizeof(buffer), static_cast<std::uint64_t>(value), 16).ptr;
    int length = static_cast<int>(end - buffer);
    // The clamp must come before the cast: without it a negative difference would turn into a huge
    // unsigned count. 255 as X4 becomes 00FF.
    out.append(static_cast<std::size_t>(std::max(minDigits - length, 0)), '0');
    for (const char* p = buffer; p < end; ++p) {
        out += (upper && *p >= 'a') ? static_cast<char>(*p - 'a' + 'A') : *p;
    }
}

// Byte length of the character at index, which must lie inside text. A stray continuation byte
// counts as one and a truncated character is cut at the end, so a scan moves forward and stays in
// bounds.
std::size_t Utf8Length(std::string_view text, std::size_t index) {
    auto lead = static_cast<unsigned char>(text[index]);
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC0 ? 2
                                        : 1;
    return std::min(length, text.size() - index);
}

// --- custom patterns -------------------------------------------------------------------------

// The sections of a custom pattern ("positive;negative;zero"), split outside quotes.
struct Sections {
    std::string_view parts[3];
    int count = 0;
};

Sections SplitSections(std::string_view pattern) {
    Sections sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (quote != 0) {
            // Only the mark that opened the quote closes it, so an apostrophe may stand inside
            // double quotes. ScanSection follows the same rule, which keeps the two in step.
            quote = c == quote ? 0 : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            // Steps over the escaped character, so an escaped semicolon does not split the
            // pattern.
            ++i;
        } else if (c == ';' && sections.count < 2) {
            sections.parts[sections.count++] = pattern.substr(start, i - start);
            start = i + 1;
        }
    }
    sections.parts[sections.count++] = pattern.substr(start);
    return sections;
}

// The section for a value: a missing or empty negative or zero section falls back to the first.
int PickSection(const Sections& sections, int wanted) {
    return (wanted < sections.count && !sections.parts[wanted].empty()) ? wanted : 0;
}

// Takes several bytes in UTF-8, so ScanSection compares a substring instead of a single char.
constexpr std::string_view kPerMille = "\u2030";

// Calls visit(kind, index, length) for each token of a section: placeholders '#'/'0', '.',
// ',', '%', per-mille, and literal text (kind 'L', the literal's bytes).
template <typename Visit>
void ScanSection(std::string_view section, Visit&& visit) {
    // Each branch advances i itself by the length of its token. Analyze and AppendSection both
    // read a section through this scan, so they agree on what is a placeholder and what is
    // literal.
    for (std::size_t i = 0; i < section.size();) {
        char c = section[i];
        if (c == '\'' || c == '"') {
            std::size_t close = section.find(c, i + 1);
            // An unclosed quote makes the rest of the section literal.
            std::size_t end = close == std::string_view::npos ? section.size() : close;
            visit('L', i + 1, end - i - 1);
            i = close == std::string_view::npos ? end : end + 1;
        } else if (c == '\\') {
            if (i + 1 < section.size()) {
                std::size_t length = Utf8Length(section, i + 1);
                visit('L', i + 1, length);
                i += 1 + length;
            } else {
                // A backslash at the very end has nothing to escape and is dropped.
                ++i;
            }
        } else if (c == '#' || c == '0' || c == '.' || c == ',' || c == '%') {
            visit(c, i, 1);
            ++i;
        } else if (section.substr(i, kPerMille.size()) == kPerMille) {
            visit('m', i, kPerMille.size());
            i += kPerMille.size();
        } else {
            std::size_t length = Utf8Length(section, i);
            visit('L', i, length);
            i += length;
        }
    }
}

// Measurements of one section, needed before writing because the first placeholder depends on how
// many follow it. An index of -1 means the section has no '0' on that side of the point.
struct SectionLayout {
    int integerPlaceholders = 0;
    int firstZero = -1;  // among integer placeholders
    int fractionPlaceholders = 0;
    int lastZero = -1;  // among fraction placeholders
    bool hasPoint = false;
    bool grouping = false;
    int scaleShift = 0;  // powers of ten applied to the value (%, per-mille, scaling commas)
};

SectionLayout Analyze(std::string_view section) {
    SectionLayout layout;
    // What a comma means depends on what follows. Another integer placeholder turns it into
    // grouping, as in "#,##0"; the point or the end of the section turns it into a division by
    // 1000, so 12345678 in "0,," shows 12.
    int pendingCommas = 0;
    ScanSection(section, [&](char kind, std::size_t, std::size_t) {
        switch (kind) {
            case '#':
            case '0':
                if (layout.hasPoint) {
                    if (kind == '0') {
                        // Overwritten by each later '0', so it ends as the index of the last one;
                        // the placeholders up to it show a digit even when that digit is zero.
                        layout.lastZero = layout.fractionPlaceholders;
                    }
                    ++layout.fractionPlaceholders;
                } else {
                    if (kind == '0' && layout.firstZero < 0) {
                        layout.firstZero = layout.integerPlaceholders;
                    }
                    if (pendingCommas > 0) {
                        layout.grouping = true;
                        pendingCommas = 0;
                    }
                    ++layout.integerPlaceholders;
                }
                break;
            case ',':
                if (!layout.hasPoint && layout.integerPlaceholders > 0) {
                    ++pendingCommas;
                }
                break;
            case '.':
                if (!layout.hasPoint) {
                    layout.hasPoint = true;
                    // Commas directly before the point scale the value too. Clearing the counter
                    // stops them from being applied again after the scan.
                    layout.scaleShift -= 3 * pendingCommas;
                    pendingCommas = 0;
                }
                break;
            case '%':
                layout.scaleShift += 2;
                break;
            case 'm':
                layout.scaleShift += 3;
                break;
            default:
                break;
        }
    });
    // Commas right after the last integer placeholder divide by 1000 each.
    layout.scaleShift -= 3 * pendingCommas;
    return layout;
}

void AppendSection(std::string& out, std::string_view section, const SectionLayout& layout,
                   const Decimal& d, bool writeSign, const Culture& culture) {
    if (writeSign) {
        AppendSign(out, d, culture);
    }
    const std::string* group = layout.grouping ? &culture.GroupSeparator() : nullptr;
    int groupSize = culture.GroupSize();
    // Digits from the first '0' to the units are mandatory, including any '#' between them. "000"
    // requires three, so 7 becomes 007; "#,##0" requires one.
    int minInteger = layout.firstZero < 0 ? 0 : layout.integerPlaceholders - layout.firstZero;
    int integerLength = std::max(d.IntegerLength(), minInteger);
    // Shows the mandatory places or the value's own digits, whichever reach further: 1.5 in
    // "0.0##" needs only one decimal.
    int fractionShown = std::max(layout.lastZero + 1, d.FractionLength());
    auto appendDigit = [&](int position) {
        out += d.IntegerDigit(position);
        // The separator is written together with the digit before it, so a '#' that shows no digit
        // leaves no stray separator.
        if (group != nullptr && position > 0 && position % groupSize == 0) {
            out += *group;
        }
    };
    int integerIndex = 0;
    int fractionIndex = 0;
    bool pointSeen = false;
    ScanSection(section, [&](char kind, std::size_t index, std::size_t length) {
        switch (kind) {
            case '#':
            case '0':
                if (pointSeen) {
                    if (fractionIndex < fractionShown) {
                        out += d.FractionDigit(fractionIndex);
                    }
                    ++fractionIndex;
                    break;
                }
                {
                    // Placeholders are matched to places counted from the units, so literals may
                    // stand between them: 5551234 in "###-####" gives 555-1234.
                    int position = layout.integerPlaceholders - 1 - integerIndex;
                    if (integerIndex == 0) {
                        // The first placeholder takes every digit the pattern has no room for.
                        for (int p = integerLength - 1; p > position; --p) {
                            appendDigit(p);
                        }
                    }
                    // A '#' above the highest digit writes nothing, and this applies to the units
                    // as well: 0.5 in "#.#" is ".5".
                    if (position < integerLength) {
                        appendDigit(position);
                    }
                    ++integerIndex;
                }
                break;
            case '.':
                if (!pointSeen) {
                    pointSeen = true;
                    // No placeholder exists to carry the integer part, so it is written at the
                    // point: 12.5 in ".00" gives 12.50.
                    if (layout.integerPlaceholders == 0) {
                        for (int p = integerLength - 1; p >= 0; --p) {
                            appendDigit(p);
                        }
                    }
                    // With no decimals to show the separator is left out too: 5 in "0.##" is "5".
                    if (fractionShown > 0) {
                        out += culture.DecimalSeparator();
                    }
                }
                break;
            // Commas have done their work in Analyze, as grouping or as scaling, and print
            // nothing.
            case ',':
                break;
            case '%':
                out += culture.PercentSymbol();
                break;
            case 'm':
                out += kPerMille;
                break;
            default:
                out.append(section.substr(index, length));
                break;
        }
    });
}

void AppendCustom(std::string& out, const Decimal& value, std::string_view pattern,
                  const Culture& culture) {
    Sections sections = SplitSections(pattern);
    int section = PickSection(sections, value.IsZero() ? 2 : value.negative ? 1 : 0);
    // The first choice of section uses the unrounded value. If rounding leaves zero, the zero
    // section takes over and is measured afresh: 0.3 in "0;-0;none" gives "none". One switch is
    // allowed, so the second round always returns.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string_view text = sections.parts[section];
        SectionLayout layout = Analyze(text);
        // Starts again from the original value on each attempt, since shifting and rounding belong
        // to one section's layout.
        Decimal d = value;
        // Multiplying by a power of ten only moves the point, so no precision is lost: 0.125 in
        // "0%" becomes 12.5 and then rounds to 13.
        d.scale += layout.scaleShift;
        d.RoundToDecimals(layout.fractionPlaceholders);
        if (d.IsZero()) {
            int zeroSection = PickSection(sections, 2);
            if (zeroSection != section && attempt == 0) {
                section = zeroSection;
                continue;
            }
        }
        // Only the first section gets an automatic minus sign. A negative section supplies its own
        // marking: -5 is "(5)" in "0;(0)" but "-5" in plain "0".
        AppendSection(out, text, layout, d, section == 0, culture);
        return;
    }
}

// --- one value ---------------------------------------------------------------------------------

struct StandardFormat {
    // A precision of -1 means that no digits were written, which differs from a written 0: F uses
    // two decimals, F0 none.
    char letter = 0;  // 0: not a standard format
    int precision = -1;
};

// A letter optionally followed by digits is a standard format; anything else is custom.
StandardFormat ParseStandard(std::string_view pattern) {
    StandardFormat standard;
    if (pattern.empty() ||
        !((pattern[0] >= 'A' && pattern[0] <= 'Z') || (pattern[0] >= 'a' && pattern[0] <= 'z'))) {
        return standard;
    }
    int precision = -1;
    if (pattern.size() > 1) {
        // At most nine digits follow the letter, so the precision cannot overflow an int. Longer
        // text is treated as a custom pattern.
        if (pattern.size() > 10) {
            return standard;
        }
        precision = 0;
        for (char c : pattern.substr(1)) {
            if (c < '0' || c > '9') {
                return standard;
            }
            precision = precision * 10 + (c - '0');
        }
    }
    standard.letter = pattern[0];
    standard.precision = precision;
    return standard;
}

bool IntegralDouble(double value, std::int64_t& result) {
    // The limit lies just under the largest int64, which keeps the cast defined. On failure result
    // is left untouched.
    if (value != std::floor(value) || std::fabs(value) >= 9.2e18) {
        return false;
    }
    result = static_cast<std::int64_t>(value);
    return true;
}

// False for a format the value cannot take (an unknown standard format, D on a fraction).
// `integerType`: the argument is a whole-number type (general form with every digit);
// `isInteger`: its value is whole (D and X accept it).
bool AppendNumber(std::string& out, const Decimal& d, bool integerType, bool isInteger,
                  std::int64_t integer, std::string_view pattern, const Culture& culture) {
    // Integers get an unlimited precision, so the general form never shortens them or uses an
    // exponent. Doubles switch at 15 digits: 1e15 is written 1E+15.
    const int generalDigits = integerType ? std::numeric_limits<int>::max() : kDoubleDigits;
    StandardFormat standard = ParseStandard(pattern);
    if (standard.letter == 0) {
        if (pattern.empty()) {
            AppendGeneral(out, d, generalDigits, 'E', culture);
        } else {
            AppendCustom(out, d, pattern, culture);
        }
        return true;
    }
    if (standard.precision > kMaxPrecision) {
        return false;
    }
    int precision = standard.precision;
    switch (standard.letter) {
        case 'D':
        case 'd':
        case 'X':
        case 'x':
            // Whole doubles are accepted, so 3.0 may use D or X while 3.5 is refused. Refusals
            // come before anything is appended, which leaves out unchanged.
            if (!isInteger) {
                return false;
            }
            if (standard.letter == 'D' || standard.letter == 'd') {
                AppendDecimalDigits(out, integer, precision, culture);
            } else {
                AppendHex(out, integer, precision, standard.letter == 'X');
            }
            return true;
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            AppendFixed(out, d, precision < 0 ? 2 : precision,
                        standard.letter == 'N' || standard.letter == 'n', culture);
            return true;
        case 'G':
        case 'g': {
            // G0 is treated like G without a precision. The case of the letter carries over to the
            // exponent mark.
            AppendGeneral(out, d, precision > 0 ? precision : generalDigits,
                          standard.letter == 'G' ? 'E' : 'e', culture);
            return true;
        }
        default:
            return false;
    }
}

bool AppendValue(std::string& out, const FormatArg& arg, std::string_view pattern,
                 const Culture& culture) {
    const FormatArg::Value& value = arg.Get();
    // Text ignores the pattern, so a number format on a string argument is not an error.
    if (const auto* text = std::get_if<std::string>(&value)) {
        out += *text;
        return true;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return AppendNumber(out, FromInteger(*integer), true, true, *integer, pattern, culture);
    }
    double number = std::get<double>(value);
    // Non-finite values take the culture's symbols whatever the pattern says, and must leave
    // before FromDouble.
    if (std::isnan(number)) {
        out += culture.NaNSymbol();
        return true;
    }
    if (std::isinf(number)) {
        out += number > 0 ? culture.PositiveInfinitySymbol() : culture.NegativeInfinitySymbol();
        return true;
    }
    std::int64_t integer = 0;
    // The value may be whole although its type is not an integer type; AppendNumber needs the two
    // facts separately.
    bool integral = IntegralDouble(number, integer);
    return AppendNumber(out, FromDouble(number), false, integral, integer, pattern, culture);
}

// --- composite ---------------------------------------------------------------------------------

void ReportMalformed(std::string_view format, std::string_view reason) {
    static std::mutex mutex;
    static std::unordered_set<std::string> reported;
    {
        std::lock_guard lock(mutex);
        // Warns once per format string, whatever the reason, so text drawn repeatedly does not
        // flood the log. The set stops at 1000 entries, after which new formats are no longer
        // reported either.
        if (reported.size() >= 1000 || !reported.emplace(format).second) {
            return;
        }
    }
    // The lock has been released by now, so other threads do not wait on the logging.
    std::string message = "Format: ";
    message += reason;
    message += " in \"";
    message += format;
    message += '"';
    Log::Warning(message);
}

void AppendAligned(std::string& out, std::string_view text, int alignment) {
    std::size_t width = static_cast<std::size_t>(std::abs(alignment));
    std::size_t length = 0;
    for (char c : text) {
        // Counts UTF-8 characters by skipping continuation bytes, so accented or Cyrillic text is
        // not padded short.
        length += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    // Text wider than the field is written in full, never cut. A positive alignment puts the
    // padding in front, a negative one behind: 42 at width 5 gets three spaces.
    std::size_t padding = width > length ? width - length : 0;
    if (alignment > 0) {
        out.append(padding, ' ');
    }
    out += text;
    if (alignment < 0) {
        out.append(padding, ' ');
    }
}

struct Item {
    std::size_t index = 0;
    int alignment = 0;
    std::string_view pattern;
    std::size_t end = 0;  // one past the closing brace
};

bool ParseNumber(std::string_view format, std::size_t& pos, std::size_t limit, std::size_t& value) {
    std::size_t start = pos;
    value = 0;
    while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9') {
        value = value * 10 + static_cast<std::size_t>(format[pos] - '0');
        // Checking after each digit stops before the value can overflow. On failure pos may
        // already have moved, so callers give up on the item.
        if (value > limit) {
            return false;
        }
        ++pos;
    }
    return pos > start;
}

void SkipSpaces(std::string_view format, std::size_t& pos) {
    while (pos < format.size() && format[pos] == ' ') {
        ++pos;
    }
}

// Parses "{index[,alignment][:pattern]}" at `start`; false with a reason when malformed.
bool ParseItem(std::string_view format, std::size_t start, Item& item, std::string_view& reason) {
    // start is at the opening brace. "{0, -8:F1}" yields index 0, alignment -8 and pattern "F1";
    // spaces are skipped around the index and the alignment, but kept inside the pattern.
    std::size_t pos = start + 1;
    SkipSpaces(format, pos);
    if (!ParseNumber(format, pos, 1000000, item.index)) {
        reason = "bad argument index";
        return false;
    }
    SkipSpaces(format, pos);
    if (pos < format.size() && format[pos] == ',') {
        ++pos;
        SkipSpaces(format, pos);
        bool left = pos < format.size() && format[pos] == '-';
        if (left) {
            ++pos;
        }
        std::size_t width = 0;
        if (!ParseNumber(format, pos, kMaxAlignment, width)) {
            reason = "bad alignment";
            return false;
        }
        item.alignment = left ? -static_cast<int>(width) : static_cast<int>(width);
        SkipSpaces(format, pos);
    }
    if (pos < format.size() && format[pos] == ':') {
        // A pattern ends at the first closing brace, even within quotes, and may not contain an
        // opening one.
        std::size_t close = format.find_first_of("{}", pos + 1);
        if (close == std::string_view::npos || format[close] == '{') {
            reason = "unterminated format item";
            return false;
        }
        item.pattern = format.substr(pos + 1, close - pos - 1);
        pos = close;
    }
    if (pos >= format.size() || format[pos] != '}') {
        reason = "unterminated format item";
        return false;
    }
    item.end = pos + 1;
    return true;
}

}  // namespace

std::string Format::CompositeArgs(const Culture& culture, std::string_view format,
                                  std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    // Reused for each item. The text is built here first because its length must be known before
    // it can be aligned.
    std::string value;
    std::size_t pos = 0;
    while (pos < format.size()) {
        char c = format[pos];
        bool doubled = pos + 1 < format.size() && format[pos + 1] == c;
        if (c == '}') {
            if (!doubled) {
                // A lone closing brace is reported but still written, so the text stays readable.
                ReportMalformed(format, "unmatched '}'");
            }
            out += '}';
            pos += doubled ? 2 : 1;
            continue;
        }
        if (c != '{') {
            std::size_t next = format.find_first_of("{}", pos);
            if (next == std::string_view::npos) {
                next = format.size();
            }
            out.append(format.substr(pos, next - pos));
            pos = next;
            continue;
        }
        // Doubled braces stand for one, so "{{{0}}}" with 5 gives {5}.
        if (doubled) {
            out += '{';
            pos += 2;
            continue;
        }
        Item item;
        std::string_view reason;
        bool ok = ParseItem(format, pos, item, reason);
        // Checked before the argument is read, as the span does no bounds checking of its own to
        // rely on.
        if (ok && item.index >= args.size()) {
            ok = false;
            reason = "argument index out of range";
        }
        if (ok) {
            value.clear();
            ok = AppendValue(value, args[item.index], item.pattern, culture);
            if (!ok) {
                reason = "format the argument cannot take";
            }
        }
        if (!ok) {
            // Copy the bad item as written: up to its closing brace, or the end.
            std::size_t close = format.find('}', pos + 1);
            std::size_t end = close == std::string_view::npos ? format.size() : close + 1;
            ReportMalformed(format, reason);
            out.append(format.substr(pos, end - pos));
            // Resumes after the copied text, so nothing inside the bad item is parsed again and
            // the rest of the string is still formatted.
            pos = end;
            continue;
        }
        AppendAligned(out, value, item.alignment);
        pos = item.end;
    }
    return out;
}

std::string Format::Number(double value, std::string_view pattern, const Culture& culture) {
    return Value(FormatArg(value), pattern, culture);
}

std::string Format::Value(const FormatArg& value, std::string_view pattern,
                          const Culture& culture) {
    std::string out;
    if (!AppendValue(out, value, pattern, culture)) {
        ReportMalformed(pattern, "format the argument cannot take");
        out.clear();
        // An empty pattern selects the general form, which accepts any number, so this second try
        // succeeds: 3.5 with "D" gives 3.5. Composite strings instead show the rejected item as
        // written.
        AppendValue(out, value, "", culture);
    }
    return out;
}

}  // namespace vc::engine
