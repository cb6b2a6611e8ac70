#pragma once

#include <string_view>

namespace vc::engine {

// Whether JSON text nests arrays and objects no deeper than `maxDepth`. A scan of the raw
// text, cheap enough to run before parsing: a parsed value nested a few hundred thousand
// levels deep overflows the stack when it is copied out or written back. Brackets inside
// strings do not count; the text need not be valid JSON.
bool JsonNestingWithin(std::string_view text, int maxDepth);

}  // namespace vc::engine
