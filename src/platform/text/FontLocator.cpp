/*
 * Turns the wanted font files into full paths by trying an ordered list of folders first and
 * fc-match second. Locate builds the folder list once, then looks for each font in it and starts
 * the external command only for a font the folders did not give. A font found by neither way keeps
 * an empty path, so the three results are independent and a partial answer is normal.
 */
#include "platform/text/FontLocator.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace vc::platform {
namespace {

namespace fs = std::filesystem;

// An unset variable and one set to nothing both come back as "", so callers need only test
// empty().
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// For a base of /usr/share the first folder added is /usr/share/fonts/truetype/noto and the last
// is /usr/share/fonts. An empty base adds nothing; otherwise it would put /fonts at the file
// system root on the list.
void AddDataDir(std::vector<std::string>& out, const std::string& base) {
    if (base.empty()) {
        return;
    }
    for (const char* sub : {"/fonts/truetype/noto", "/fonts/noto", "/fonts/truetype", "/fonts"}) {
        out.push_back(base + sub);
    }
}

}  // namespace

std::vector<std::string> FontLocator::SearchDirs(const std::string& overrideDir) {
    std::vector<std::string> dirs;
    if (!overrideDir.empty()) {
        dirs.push_back(overrideDir);
    }
    std::string envDir = Env("VIEWCOUNT_FONT_DIR");
    if (!envDir.empty()) {
        dirs.push_back(envDir);
    }
    std::string dataHome = Env("XDG_DATA_HOME");
    // With neither variable set, dataHome stays empty and AddDataDir skips it.
    if (dataHome.empty() && !Env("HOME").empty()) {
        dataHome = Env("HOME") + "/.local/share";
    }
    AddDataDir(dirs, dataHome);
    std::string dataDirs = Env("XDG_DATA_DIRS");
    if (dataDirs.empty()) {
        dataDirs = "/usr/local/share:/usr/share";
    }
    std::stringstream list(dataDirs);
    std::string dir;
    // An empty item, as in "/a::/b", reaches AddDataDir as "" and is dropped there.
    while (std::getline(list, dir, ':')) {
        AddDataDir(dirs, dir);
    }
    return dirs;
}

std::string FontLocator::FindIn(const std::vector<std::string>& dirs, const std::string& fileName) {
    std::error_code error;
    for (const std::string& dir : dirs) {
        fs::path candidate = fs::path(dir) / fileName;
        // The error_code overload makes a missing or unreadable folder count as "not here" instead
        // of throwing, so the search goes on.
        if (fs::is_regular_file(candidate, error)) {
            return candidate.string();
        }
    }
    return {};
}

std::string FontLocator::AskFontconfig(const std::string& pattern,
                                       const std::string& expectedFile) {
    // The pattern is one of ours, never user text, so quoting it is enough.
    std::string command = "fc-match -f '%{file}' '" + pattern + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return {};
    }
    std::string output;
    char buffer[512];
    std::size_t n;
    // Reads to the end of the output before pclose; a path longer than the buffer is joined from
    // several reads.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, n);
    }
    pclose(pipe);
    std::error_code error;
    if (output.empty() || fs::path(output).filename() != expectedFile ||
        !fs::is_regular_file(output, error)) {
        return {};
    }
    return output;
}

FontPaths FontLocator::Locate(const std::string& overrideDir) {
    std::vector<std::string> dirs = SearchDirs(overrideDir);
    struct Wanted {
        // A pointer to member lets one loop fill all three fields of FontPaths.
        std::string FontPaths::*field;
        const char* file;
        const char* pattern;
    };
    const Wanted wanted[] = {
        {&FontPaths::regular, "NotoSans-Regular.ttf", "Noto Sans:style=Regular"},
        {&FontPaths::bold, "NotoSans-Bold.ttf", "Noto Sans:style=Bold"},
        {&FontPaths::emoji, "NotoColorEmoji.ttf", "Noto Color Emoji"},
    };
    FontPaths paths;
    for (const Wanted& w : wanted) {
        std::string found = FindIn(dirs, w.file);
        if (found.empty()) {
            found = AskFontconfig(w.pattern, w.file);
        }
        paths.*(w.field) = found;
    }
    return paths;
}

}  // namespace vc::platform
