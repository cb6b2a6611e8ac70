#pragma once

#include <string>
#include <string_view>

namespace vc::engine {

// Text from outside (typed input, stored values, command lines, error details) may carry
// bytes that are not UTF-8; the JSON writer refuses them and the text renderer cannot draw
// them. Each byte that does not belong to a well-formed sequence becomes U+FFFD.
bool IsValidUtf8(std::string_view text);
std::string ValidUtf8(std::string_view text);

}  // namespace vc::engine
