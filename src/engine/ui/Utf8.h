#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vc::engine::Utf8 {

// Length of the well-formed sequence starting at text[i], or 0 when it is malformed
// (bad lead byte, missing continuation, overlong form, surrogate, beyond U+10FFFF).
std::size_t SequenceLength(std::string_view text, std::size_t i);
// Number of code points; a malformed byte counts as one.
std::size_t CodePointCount(std::string_view text);
// Byte length of the first `count` code points.
std::size_t PrefixBytes(std::string_view text, std::size_t count);
// Start of the last code point (text.size() when empty).
std::size_t LastCodePointStart(std::string_view text);
// Appends the well-formed, printable part of `input` (drops control characters and malformed
// bytes).
void AppendPrintable(std::string& out, std::string_view input);

}  // namespace vc::engine::Utf8
