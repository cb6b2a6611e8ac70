#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/TrackRecipe.h"

namespace vc::engine {

// Turns a recipe into a seamless stereo loop: drums, bass, chords and a melody composed from
// the recipe's seed (the same recipe always gives the same samples).
class MusicArranger {
public:
    static AudioClip Render(const TrackRecipe& recipe);
};

}  // namespace vc::engine
