/*
 * Reads a file through its stream buffer into one string.
 */
#include "engine/assets/TextFile.h"

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace vc::engine {

std::optional<std::string> ReadTextFile(const std::string& path, std::string_view what) {
    // Binary mode keeps line ends and other bytes as they are on every platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(std::string(what) + " " + path + ": cannot read the file");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty string, which callers can tell from a failed read.
    return text.str();
}

}  // namespace vc::engine
