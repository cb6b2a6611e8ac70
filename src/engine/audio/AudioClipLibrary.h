#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace vc::engine {

using AudioClipGenerator = std::function<AudioClip()>;

// Named clips, either given as samples or made by a generator the first time they are asked for
// (music is generated on first play so start-up stays quick).
class AudioClipLibrary {
public:
    // False (and nothing stored) when the clip is not valid. Replaces a clip of the same name.
    bool Add(std::string name, AudioClip clip);
    void Add(std::string name, AudioClipGenerator generate);

    bool Has(std::string_view name) const;
    // The clip's samples, generating them if needed; null when the name is unknown or the
    // generator made an invalid clip (logged once).
    const AudioClip* Get(std::string_view name);
    // Drops generated samples (the generator stays and makes them again when asked).
    void Release(std::string_view name);
    std::vector<std::string> Names() const;
    // Logs that a caller asked for a clip that is not here, once per name.
    void ReportMissing(std::string_view name);

private:
    struct Entry {
        std::optional<AudioClip> clip;
        AudioClipGenerator generate;
        bool failed = false;
    };
    std::map<std::string, Entry, std::less<>> _entries;
    std::set<std::string, std::less<>> _reported;
};

}  // namespace vc::engine
