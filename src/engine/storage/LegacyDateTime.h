#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/time/WallTime.h"

namespace vc::engine {

// Reads a local date and time that a device wrote in its own locale before times were stored
// as ISO 8601: "1/5/2026 9:00:00 AM", "05.01.2026 09:00:00", "05/01/2026 09:00",
// "2026-01-05 09:00:00". Such text carries no offset, so it is taken to be local time at
// `utcOffsetMinutes`. With '/' the month comes first unless the first number cannot be a
// month; with '.' or '-' the day comes first; a four-digit first number is the year.
namespace LegacyDateTime {

std::optional<WallTime> Parse(std::string_view text, std::int32_t utcOffsetMinutes);

}  // namespace LegacyDateTime

}  // namespace vc::engine
