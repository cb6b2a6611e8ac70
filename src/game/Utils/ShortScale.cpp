/*
 * Formats amounts as a number part and a suffix. ShownDigits scales the value and floors it to the
 * kept digits, and Compose turns those digits into text, with integer arithmetic in the usual case
 * and the general formatter for unusual precisions, huge values or long culture symbols.
 * ParseDouble joins the two parts, while ParseDoubleSplit hands them out separately. The only
 * lasting state is the suffix table, filled once.
 */
#include "game/Utils/ShortScale.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/format/Culture.h"
#include "engine/format/Format.h"

namespace vc {
namespace {

// The last valid table index. Scaling stops here, so a still larger amount gets a longer number
// part instead of an index past the table.
constexpr int kMaxSuffixIndex = ShortScale::SuffixCount - 1;
constexpr double kThousand = 1000.0;
constexpr double kStep = 0.001;
// Kept apart from -1, which means "no suffix": Compose writes "0" for this one, while a nonzero
// value that rounds to nothing gives an empty number part.
constexpr int kZero = -2;

// Exact powers of ten for the precisions with a fast path (10^10 is exact in a float too).
constexpr int kMaxFastPrecision = 10;
constexpr std::uint64_t kPow10[kMaxFastPrecision + 1] = {
    1ULL,       10ULL,       100ULL,       1000ULL,       10000ULL,      100000ULL,
    1000000ULL, 10000000ULL, 100000000ULL, 1000000000ULL, 10000000000ULL};
// Below this every digit of floor(v * m) survives the trip through a double and the
// 15-significant-digit formatting, so integer arithmetic gives the same text.
constexpr double kFastLimit = 1e15;

// 10^precision as the game has always computed it: in single precision.
double Multiplier(int precision) {
    if (precision >= 0 && precision <= kMaxFastPrecision) {
        return static_cast<double>(kPow10[precision]);
    }
    return static_cast<double>(static_cast<float>(std::pow(10.0, precision)));
}

// The number part under construction: short texts stay in the buffer, the rare long ones
// (unusual precisions, huge values) go through the general formatter.
struct NumberPart {
    char text[64];
    std::size_t length = 0;
    std::string slow;
    bool isSlow = false;
    int suffix = -1;

    // Does no bounds check. Callers may use it only for the single "0" or after FitsBuffer has
    // accepted the culture.
    void Append(std::string_view s) {
        std::memcpy(text + length, s.data(), s.size());
        length += s.size();
    }
    std::string_view View() const {
        return isSlow ? std::string_view(slow) : std::string_view(text, length);
    }
};

// The fast path's buffer holds a sign, 15 digits, 4 group separators, a decimal separator
// and 10 decimals when each symbol takes at most 4 bytes (any real culture).
bool FitsBuffer(const engine::Culture& culture) {
    // The worst case is 4 + 15 + 4 * 4 + 4 + 10 = 49 bytes, within the 64 of the buffer. A group
    // size of at least 3 limits 15 digits to four separators and also rules out a zero divisor in
    // AppendWhole.
    constexpr std::size_t kMaxSymbol = 4;
    return culture.NegativeSign().size() <= kMaxSymbol &&
           culture.GroupSeparator().size() <= kMaxSymbol &&
           culture.DecimalSeparator().size() <= kMaxSymbol && culture.GroupSize() >= 3;
}

// Writes `whole`, with a group separator every `groupSize` digits unless `group` is null.
void AppendWhole(NumberPart& part, std::uint64_t whole, const std::string* group, int groupSize) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof(digits), whole).ptr;
    int count = static_cast<int>(end - digits);
    for (int i = 0; i < count; ++i) {
        part.text[part.length++] = digits[i];
        // Digits still to come decide the separator: for 12345 in groups of 3, three remain after
        // the "2", giving "12,345". The test for more than 0 prevents one at the end.
        int remaining = count - 1 - i;
        if (group != nullptr && remaining > 0 && remaining % groupSize == 0) {
            part.Append(*group);
        }
    }
}

void Compose(double value, int precision, double startShortScale, const engine::Culture& culture,
             NumberPart& part) {
    const auto [suffix, floored] = ShortScale::ShownDigits(value, precision, startShortScale);
    // Zero and NaN both arrive here. part.suffix keeps its initial -1, so no suffix follows the
    // "0".
    if (suffix == kZero) {
        part.Append("0");
        return;
    }
    const double sign = value < 0.0 ? -1.0 : 1.0;
    const double m = Multiplier(precision);
    const bool whole = suffix < 0;
    part.suffix = suffix;
    // The negated comparison also sends NaN and infinity to the formatter, which keeps the
    // unsigned cast below within range.
    if (precision < 0 || precision > kMaxFastPrecision || !(std::fabs(floored) < kFastLimit) ||
        !FitsBuffer(culture)) {
        // Precision 2 gives "#,#.##" for a suffixed amount; one without a suffix uses "#" and
        // shows no decimals.
        std::string pattern = whole ? "#" : "#,#." + std::string(std::max(precision, 0), '#');
        part.slow = engine::Format::Number(floored / m, pattern, culture);
        part.isSlow = true;
        return;
    }
    // The sign is dropped here and written separately from `value`. With precision 2, 1500 has
    // become 150, which splits by 100 into integer 1 and fraction 50.
    const std::uint64_t scaled = static_cast<std::uint64_t>(std::fabs(floored));
    const std::uint64_t unit = kPow10[precision];
    std::uint64_t integer = scaled / unit;
    std::uint64_t fraction = scaled % unit;
    if (whole) {
        // "#": the nearest whole number, halves away from zero; nothing at all for 0.
        integer += fraction * 2 >= unit ? 1 : 0;
        // Clearing it skips the decimals below. At precision 2, 12.5 is 1250: 12 remainder 50, and
        // 50 * 2 reaches 100, so it shows "13".
        fraction = 0;
    }
    // Must come before the sign, or a tiny negative amount would show a lone minus.
    if (integer == 0 && fraction == 0) {
        return;
    }
    if (sign < 0.0) {
        part.Append(culture.NegativeSign());
    }
    if (integer != 0) {
        AppendWhole(part, integer, whole ? nullptr : &culture.GroupSeparator(),
                    culture.GroupSize());
    }
    if (fraction != 0) {
        // Trailing zeros go first, each shortening the part by one digit: 50 becomes 5 with one
        // digit, ".5". The digits are then filled in from the right, so a fraction of 5 with two
        // digits keeps its leading zero, ".05".
        int digits = precision;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        part.Append(culture.DecimalSeparator());
        for (int k = digits - 1; k >= 0; --k) {
            part.text[part.length + k] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        part.length += static_cast<std::size_t>(digits);
    }
}

std::string_view Suffix(int index) {
    // The view points into the static table, so it stays valid after the call.
    return index < 0 ? std::string_view() : ShortScale::ShortScaleReference()[index];
}

}  // namespace

const std::array<std::string, ShortScale::SuffixCount>& ShortScale::ShortScaleReference() {
    static const std::array<std::string, SuffixCount> table = [] {
        std::array<std::string, SuffixCount> suffixes{"k", "m", "b", "tr"};
        for (int i = 4; i < SuffixCount; ++i) {
            // Two letters count in base 26 from index 4: index 4 is "aa", index 30 has n = 26 and
            // is "ba", index 100 has n = 96 = 3 * 26 + 18 and is "ds".
            int n = i - 4;
            suffixes[i] = {static_cast<char>('a' + n / 26), static_cast<char>('a' + n % 26)};
        }
        return suffixes;
    }();
    return table;
}

std::pair<int, double> ShortScale::ShownDigits(double value, int precision,
                                               double startShortScale) {
    if (value == 0.0 || std::isnan(value)) {
        return {kZero, 0.0};
    }
    const double sign = value < 0.0 ? -1.0 : 1.0;
    double v = std::fabs(value);
    int suffix = -1;
    // Both limits must be met: a threshold of 10000 leaves 5000 unscaled, and a threshold of 100
    // still does not scale 500.
    if (v >= kThousand && v >= startShortScale) {
        while (suffix < kMaxSuffixIndex && v >= kThousand) {
            ++suffix;
            // 1234567 takes two steps to 1.234567 with suffix index 1, "m". Multiplying by 0.001
            // can differ from dividing by 1000 in the last bit, which the floor below could turn
            // into another digit.
            v *= kStep;
        }
    }
    // The sign is applied before the floor, so negatives round away from zero: at precision 2,
    // 1234 shows "1.23k" but -1234 shows "-1.24k".
    return {suffix, std::floor(sign * v * Multiplier(precision))};
}

std::string ShortScale::ParseDouble(double value, int precision, double startShortScale,
                                    const engine::Culture& culture) {
    NumberPart part;
    Compose(value, precision, startShortScale, culture, part);
    // A view into `part`, which must therefore outlive the append below.
    std::string_view number = part.View();
    std::string_view suffix = Suffix(part.suffix);
    std::string text;
    text.reserve(number.size() + suffix.size());
    text.append(number);
    text.append(suffix);
    return text;
}

std::string ShortScale::ParseDouble(double value, int& precision, double startShortScale) {
    return ParseDouble(value, precision, startShortScale, engine::Culture::Current());
}

std::string ShortScale::ParseDouble(double value, const int& precision, double startShortScale) {
    return ParseDouble(value, precision, startShortScale, engine::Culture::Current());
}

void ShortScale::ParseDoubleSplit(double value, int precision, double startShortScale,
                                  ShortScaleData& data, const engine::Culture& culture) {
    NumberPart part;
    Compose(value, precision, startShortScale, culture, part);
    // Assigning into the caller's strings lets a reused ShortScaleData keep its capacity between
    // calls.
    data.value.assign(part.View());
    data.symbol.assign(Suffix(part.suffix));
}

ShortScaleData ShortScale::ParseDoubleSplit(double value, int precision, double startShortScale,
                                            const engine::Culture& culture) {
    ShortScaleData data;
    ParseDoubleSplit(value, precision, startShortScale, data, culture);
    return data;
}

void ShortScale::ParseDoubleSplit(double value, int precision, double startShortScale,
                                  ShortScaleData& data) {
    ParseDoubleSplit(value, precision, startShortScale, data, engine::Culture::Current());
}

ShortScaleData ShortScale::ParseDoubleSplit(double value, int precision, double startShortScale) {
    return ParseDoubleSplit(value, precision, startShortScale, engine::Culture::Current());
}

}  // namespace vc
