#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vc::engine {

// Culture-independent text for stored numbers. Doubles are written in their shortest form that
// reads back to exactly the same value, so a save written on one device reads identically on
// any other.
namespace InvariantNumber {

// "1234.5", "0.1", "1e+300", "-0", "nan", "inf", "-inf".
std::string ToText(double value);
// Strict: the whole text must be a number in the form ToText writes.
std::optional<double> Parse(std::string_view text);
// Text a device wrote in its own locale before numbers were stored invariantly: "1234,5",
// "1 234,5", "1.234,56", "1,234.56", "-1,5E+15". A lone separator is the decimal separator,
// because the old writer never grouped digits.
std::optional<double> ParseLegacy(std::string_view text);
// Parse, then ParseLegacy.
std::optional<double> ParseStored(std::string_view text);

}  // namespace InvariantNumber

}  // namespace vc::engine
