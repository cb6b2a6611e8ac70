#pragma once

#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace vc::engine {

class AudioMixer;

// Every sound of the game, made from code at 44.1 kHz: short mono effects and seamless stereo
// music loops. Clip names are the names of the game's sound and track identifiers
// ("ButtonClick", "Room_2_Run"); "MainTheme" and "MainTheme_2" are the main themes.
class AudioSynth {
public:
    static constexpr int kSampleRate = 44100;

    // ButtonClick, CollectReward (reward jingle), BuyShopItem (cash register), YoutubeButton
    // (soft blip), CoinCollect (bright arpeggio).
    static std::span<const std::string_view> EffectNames();
    // Every loop, main themes first.
    static std::span<const std::string_view> MusicNames();
    static std::span<const std::string_view> MainThemeNames();

    // The clip of a name; an empty clip for a name it does not know. Deterministic.
    static AudioClip Generate(std::string_view name);
    // Registers every clip with the mixer as a generator: nothing is synthesised until a clip
    // is first played.
    static void RegisterAll(AudioMixer& mixer);
};

}  // namespace vc::engine
