#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vc::engine {

// Reads a whole content file. When it cannot be read, logs "<what> <path>: cannot read the
// file" and yields nothing.
std::optional<std::string> ReadTextFile(const std::string& path, std::string_view what);

}  // namespace vc::engine
