#pragma once

#include <string>
#include <string_view>

#include "game/Data/PlayerData.h"

namespace vc {

// The JSON form of the player document. Maps are objects keyed by enumeration member names;
// times are ISO 8601 with offset. A member missing from the text loads empty.
class PlayerDataSerializer {
public:
    static constexpr int kFormatVersion = 1;

    static std::string ToJson(const PlayerData& data);
    // False, with the reason, when the text is not a player document. Entries with an unknown
    // key are skipped with a warning so that one bad entry does not cost the whole document.
    static bool FromJson(std::string_view text, PlayerData& out, std::string& error);
};

}  // namespace vc
