/*
 * Converts between an instant in Unix milliseconds, its calendar fields at a UTC offset, and ISO
 * 8601 text. Local adds the offset to get the fields and FromLocal subtracts it again; ToIso8601
 * and ParseIso8601 build on that pair. Additions pass through Saturate, which keeps the result
 * between kMinUnixMs and kMaxUnixMs.
 */
#include "engine/time/WallTime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/log/Log.h"

namespace vc::engine {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;
constexpr std::int64_t kMaxOffsetMinutes = 14 * 60;

// Exactly `len` decimal digits: no sign, no spaces.
bool ReadInt(std::string_view text, std::size_t pos, std::size_t len, int& out) {
    // Checked first, so a short text is refused before any character is read.
    if (pos + len > text.size()) {
        return false;
    }
    out = 0;
    for (std::size_t i = pos; i < pos + len; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

constexpr std::int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    return std::chrono::sys_days{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}}
        .time_since_epoch()
        .count();
}

// The range test must come before the cast, since converting a double too large for the integer
// type is undefined. Within the range whole milliseconds are exact in a double; a fraction is cut
// towards zero. Infinities land on the matching end, but not-a-number would pass both comparisons,
// so AddSeconds filters it out beforehand.
WallTime Saturate(double unixMs, std::int32_t offset) {
    const double low = static_cast<double>(WallTime::kMinUnixMs);
    const double high = static_cast<double>(WallTime::kMaxUnixMs);
    if (unixMs < low || unixMs > high) {
        const bool early = unixMs < low;
        Log::Warning(std::string("WallTime: ") +
                     (early ? "before 0001-01-02, held there" : "after 9999-12-31, held there"));
        return {early ? WallTime::kMinUnixMs : WallTime::kMaxUnixMs, offset};
    }
    return {static_cast<std::int64_t>(unixMs), offset};
}

}  // namespace

// At -14:00 this earliest instant reads 0001-01-01 10:00, and at +14:00 the latest reads
// 9999-12-31 14:00.
const std::int64_t WallTime::kMinUnixMs = DaysFromCivil(1, 1, 2) * kMsPerDay;
// A day short of each end of the calendar, so a reading at any offset (up to ±14:00) still
// falls in years 1 to 9999.
const std::int64_t WallTime::kMaxUnixMs = DaysFromCivil(9999, 12, 31) * kMsPerDay;

WallTime WallTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) {
        return *this;
    }
    return Saturate(static_cast<double>(unixMs) + seconds * 1000.0, utcOffsetMinutes);
}

WallTime WallTime::AddMilliseconds(std::int64_t milliseconds) const {
    return Saturate(static_cast<double>(unixMs) + static_cast<double>(milliseconds),
                    utcOffsetMinutes);
}

bool WallTime::IsRealDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    // The calendar supplies the month's last day, leap years included: 29 for February 2024, 28
    // for February 2026.
    const std::chrono::year_month_day_last last{std::chrono::year{year} /
                                                std::chrono::month{static_cast<unsigned>(month)} /
                                                std::chrono::last};
    return static_cast<unsigned>(day) <= static_cast<unsigned>(last.day());
}

WallTime::Fields WallTime::Local() const {
    using namespace std::chrono;
    std::int64_t localMs = unixMs + static_cast<std::int64_t>(utcOffsetMinutes) * 60000;
    auto tp = sys_time<milliseconds>(milliseconds(localMs));
    // Rounds down, not towards zero, which matters before 1970: -1 ms belongs to 1969-12-31 and
    // leaves 23:59:59.999. Truncation would give 1970-01-01 with a negative time of day.
    auto dayPoint = floor<days>(tp);
    year_month_day ymd(dayPoint);
    auto rest = tp - dayPoint;
    auto h = duration_cast<hours>(rest);
    rest -= h;
    auto m = duration_cast<minutes>(rest);
    rest -= m;
    auto s = duration_cast<seconds>(rest);
    rest -= s;
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(h.count()),
            static_cast<int>(m.count()),
            static_cast<int>(s.count()),
            static_cast<int>(rest.count())};
}

// Does not validate its fields: 31 February 2026 would roll over to 3 March. Callers must check
// the date first, as ParseIso8601 does with IsRealDate.
WallTime WallTime::FromLocal(const Fields& f, std::int32_t utcOffsetMinutes) {
    using namespace std::chrono;
    year_month_day ymd{year(f.year), month(static_cast<unsigned>(f.month)),
                       day(static_cast<unsigned>(f.day))};
    auto tp = sys_days(ymd) + hours(f.hour) + minutes(f.minute) + seconds(f.second) +
              milliseconds(f.millisecond);
    std::int64_t localMs = duration_cast<milliseconds>(tp.time_since_epoch()).count();
    // Local time is ahead of UTC at a positive offset, so 10:15 at +01:00 is stored as 09:15 UTC.
    return {localMs - static_cast<std::int64_t>(utcOffsetMinutes) * 60000, utcOffsetMinutes};
}

std::string WallTime::ToIso8601() const {
    Fields f = Local();
    int off = utcOffsetMinutes;
    char sign = off < 0 ? '-' : '+';
    // The sign is printed separately, so the division works on a positive number: -330 becomes
    // -05:30.
    if (off < 0) {
        off = -off;
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", f.year, f.month,
                  f.day, f.hour, f.minute, f.second, f.millisecond, sign, off / 60, off % 60);
    return buf;
}

std::optional<WallTime> WallTime::ParseIso8601(std::string_view t) {
    Fields f{};
    // The length test sits before the first direct index, so the fixed separator positions up to
    // 16 exist when they are read.
    if (!ReadInt(t, 0, 4, f.year) || t.size() < 19 || t[4] != '-' || !ReadInt(t, 5, 2, f.month) ||
        t[7] != '-' || !ReadInt(t, 8, 2, f.day) || (t[10] != 'T' && t[10] != ' ') ||
        !ReadInt(t, 11, 2, f.hour) || t[13] != ':' || !ReadInt(t, 14, 2, f.minute) ||
        t[16] != ':' || !ReadInt(t, 17, 2, f.second)) {
        return std::nullopt;
    }
    std::size_t pos = 19;
    if (pos < t.size() && t[pos] == '.') {
        std::size_t start = ++pos;
        while (pos < t.size() && t[pos] >= '0' && t[pos] <= '9') {
            ++pos;
        }
        std::string digits(t.substr(start, pos - start));
        if (digits.empty()) {
            return std::nullopt;
        }
        // Pads or cuts to three digits: .5 gives 500 ms and .1239 gives 123, without rounding.
        // This also keeps stoi within range for a fraction of any length.
        digits.resize(3, '0');
        f.millisecond = std::stoi(digits.substr(0, 3));
    }
    int offset = 0;
    if (pos < t.size()) {
        if (t[pos] == 'Z' && pos + 1 == t.size()) {
            offset = 0;
        } else if ((t[pos] == '+' || t[pos] == '-') && pos + 6 == t.size() && t[pos + 3] == ':') {
            int oh = 0, om = 0;
            if (!ReadInt(t, pos + 1, 2, oh) || !ReadInt(t, pos + 4, 2, om)) {
                return std::nullopt;
            }
            // 14:00 is accepted and 14:01 refused. The sign is applied afterwards, so the limit is
            // the same in both directions.
            if (om > 59 || oh * 60 + om > kMaxOffsetMinutes) {
                return std::nullopt;
            }
            offset = (oh * 60 + om) * (t[pos] == '-' ? -1 : 1);
        } else {
            return std::nullopt;
        }
    } else {
        return std::nullopt;  // no offset: not an instant
    }
    // ReadInt checked just the digits, so impossible dates and times are refused here, before
    // FromLocal can roll them over. A leap second written as 60 is refused too.
    if (!IsRealDate(f.year, f.month, f.day) || f.hour > 23 || f.minute > 59 || f.second > 59) {
        return std::nullopt;
    }
    return FromLocal(f, offset);
}

}  // namespace vc::engine
