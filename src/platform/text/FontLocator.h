#pragma once

#include <string>
#include <vector>

namespace vc::platform {

// Where the game's fonts are on this machine. Empty paths were not found.
struct FontPaths {
    std::string regular;  // NotoSans-Regular.ttf
    std::string bold;     // NotoSans-Bold.ttf
    std::string emoji;    // NotoColorEmoji.ttf
};

// Finds the system's Noto fonts at run time (they are never shipped with the game). Looks in,
// in order: the override folder (a setting), $VIEWCOUNT_FONT_DIR, the XDG data folders
// ($XDG_DATA_HOME, $XDG_DATA_DIRS, each under fonts/truetype/noto, fonts/noto, fonts), and
// finally asks fc-match.
class FontLocator {
public:
    static FontPaths Locate(const std::string& overrideDir = {});
    // The folders searched before fc-match, in order.
    static std::vector<std::string> SearchDirs(const std::string& overrideDir = {});
    // The first folder of `dirs` holding `fileName`, joined with it; "" when none does.
    static std::string FindIn(const std::vector<std::string>& dirs, const std::string& fileName);
    // fc-match's file for a pattern such as "Noto Sans:style=Bold", only when its file name is
    // `expectedFile` (fc-match answers with some other font rather than nothing).
    static std::string AskFontconfig(const std::string& pattern, const std::string& expectedFile);
};

}  // namespace vc::platform
