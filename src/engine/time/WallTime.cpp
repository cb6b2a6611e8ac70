/*
 * Converts an instant with its UTC offset to calendar fields and ISO 8601 text, and back. Local
 * shifts the instant by the offset and splits the result as if it were UTC; FromLocal does the
 * reverse. ToIso8601 formats what Local returns, and ParseIso8601 checks the text before handing
 * its fields to FromLocal. No time zone rules are consulted, since the offset travels with the
 * value.
 */
#include "engine/time/WallTime.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace vc::engine {
namespace {

bool ReadInt(std::string_view text, std::size_t pos, std::size_t len, int& out) {
    if (pos + len > text.size()) {
        return false;
    }
    auto first = text.data() + pos;
    auto [ptr, ec] = std::from_chars(first, first + len, out);
    // from_chars stops at the first character it cannot use, so the pointer check refuses a partly
    // numeric field such as "1x".
    return ec == std::errc() && ptr == first + len;
}

}  // namespace

WallTime::Fields WallTime::Local() const {
    using namespace std::chrono;
    std::int64_t localMs = unixMs + static_cast<std::int64_t>(utcOffsetMinutes) * 60000;
    auto tp = sys_time<milliseconds>(milliseconds(localMs));
    // floor rounds towards the past, so times before 1970 still get a non-negative time of day: -1
    // ms becomes 23:59:59.999 on the previous day.
    auto dayPoint = floor<days>(tp);
    year_month_day ymd(dayPoint);
    auto rest = tp - dayPoint;
    auto h = duration_cast<hours>(rest);
    // Each unit is taken off before the next is read: 36930250 ms gives 10 h, 15 min, 30 s and 250
    // ms.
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

WallTime WallTime::FromLocal(const Fields& f, std::int32_t utcOffsetMinutes) {
    using namespace std::chrono;
    year_month_day ymd{year(f.year), month(static_cast<unsigned>(f.month)),
                       day(static_cast<unsigned>(f.day))};
    auto tp = sys_days(ymd) + hours(f.hour) + minutes(f.minute) + seconds(f.second) +
              milliseconds(f.millisecond);
    std::int64_t localMs = duration_cast<milliseconds>(tp.time_since_epoch()).count();
    // Local time is ahead of UTC for a positive offset, so 10:15 at +60 minutes is stored as 09:15
    // UTC.
    return {localMs - static_cast<std::int64_t>(utcOffsetMinutes) * 60000, utcOffsetMinutes};
}

std::string WallTime::ToIso8601() const {
    Fields f = Local();
    int off = utcOffsetMinutes;
    char sign = off < 0 ? '-' : '+';
    // The sign is removed before dividing, so -90 prints as -01:30 and not with a minus in both
    // parts.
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
    // ReadInt checks its own bounds, but the size test has to come before t[4] and the later
    // direct indexing.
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
        // Pads or cuts to three digits without rounding: "5" becomes 500 ms and "123456" becomes
        // 123 ms.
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
            // The sign covers hours and minutes together, so "-01:30" gives -90.
            offset = (oh * 60 + om) * (t[pos] == '-' ? -1 : 1);
        } else {
            return std::nullopt;
        }
    } else {
        return std::nullopt;  // no offset: not an instant
    }
    // Second 60 is let through for leap seconds; FromLocal carries it into the next minute.
    if (f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31 || f.hour > 23 || f.minute > 59 ||
        f.second > 60) {
        return std::nullopt;
    }
    return FromLocal(f, offset);
}

}  // namespace vc::engine
