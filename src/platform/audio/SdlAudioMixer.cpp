/*
 * Plays clips through SDL_mixer, with music on one channel and effects on the others. Load
 * converts a clip to the device format on first use and keeps it in _loaded, from where the play,
 * stop and count methods take its chunk. Music chunks are trimmed to the most recently used, while
 * effects stay until they are unloaded or registered again. If no output opens, _open stays false,
 * and volumes, clip registration and the current music name are still tracked without sound.
 */
#include "platform/audio/SdlAudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/log/Log.h"

namespace vc::platform {
namespace {

constexpr int kMusicChannel = 0;
constexpr int kEffectGroup = 1;
constexpr int kChunkFrames = 1024;  // about 23 ms: clicks follow taps closely

using engine::Log::Info;
using engine::Log::Warning;

}  // namespace

SdlAudioMixer::SdlAudioMixer() {
    _open = Open();
    if (_open) {
        Mix_AllocateChannels(1 + kEffectChannels);
        // Reserving channel 0 keeps it out of the search for a free channel, so an effect cannot
        // land on the music. The group covers channels 1 to kEffectChannels, both included.
        Mix_ReserveChannels(1);
        Mix_GroupChannels(1, kEffectChannels, kEffectGroup);
        ApplyVolumes();
    }
}

SdlAudioMixer::~SdlAudioMixer() {
    if (!_open) {
        return;
    }
    // Playback stops before the chunks are freed, and the chunks go before the device closes.
    Mix_HaltChannel(-1);
    while (!_loaded.empty()) {
        // Unload erases the entry, so the loop takes the first one afresh each time.
        Unload(_loaded.begin()->first);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A failure after the subsystem has started shuts it down again, so that Open can try once more
// with another driver. _driver keeps the name of the failed driver, which Open checks.
bool SdlAudioMixer::TryOpen(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    _driver = driver != nullptr ? driver : "";
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        error = _driver + ": " + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may settle on values other than those requested; Load converts to the ones read
    // here.
    Mix_QuerySpec(&_frequency, &_format, &_channels);
    return true;
}

// Exactly one log line tells what became of the audio output.
bool SdlAudioMixer::Open() {
    std::string firstError;
    if (TryOpen(firstError)) {
        Info("Audio: " + _driver + ", " + std::to_string(_frequency) + " Hz, " +
             std::to_string(_channels) + " channels");
        return true;
    }
    // The first attempt already used the dummy driver, so a second would only repeat it.
    if (_driver == "dummy") {
        _driver.clear();
        Warning("Audio: cannot open the dummy driver (" + firstError + "); running silent");
        return false;
    }
    // Machines without a sound card (CI, containers) fail here: let SDL's dummy driver consume
    // the mix so that everything else behaves as usual.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::string secondError;
    bool opened = TryOpen(secondError);
    // The override is meant for this one attempt and must not steer later audio starts.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (opened) {
        Warning("Audio: no sound device (" + firstError +
                "); using the dummy driver, nothing will be heard");
        return true;
    }
    _driver.clear();
    Warning("Audio: no sound device (" + firstError + "; dummy driver: " + secondError +
            "); running silent");
    return false;
}

int SdlAudioMixer::MixVolume(float decibels) {
    // SDL_mixer can only attenuate, so gains above 1 are cut to full volume. A gain of 0.5 gives
    // 64 of 128.
    float gain = std::clamp(engine::AudioMixer::DecibelsToGain(decibels), 0.0f, 1.0f);
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

void SdlAudioMixer::ApplyVolumes() {
    if (!_open) {
        return;
    }
    // Volume is set per channel and not per chunk, so a change is heard at once in sounds already
    // playing.
    Mix_Volume(kMusicChannel, MixVolume(_parameters.MusicDecibels()));
    const int sfx = MixVolume(_parameters.SfxDecibels());
    for (int channel = 1; channel <= kEffectChannels; ++channel) {
        Mix_Volume(channel, sfx);
    }
}

bool SdlAudioMixer::SetFloat(std::string_view name, float decibels) {
    if (!_parameters.Set(name, decibels)) {
        return false;
    }
    // The value is stored even without an open device; ApplyVolumes then does nothing.
    ApplyVolumes();
    return true;
}

bool SdlAudioMixer::GetFloat(std::string_view name, float& decibels) const {
    return _parameters.Get(name, decibels);
}

bool SdlAudioMixer::RegisterClip(std::string name, engine::AudioClip clip) {
    // Drops the converted copy of an older clip with this name, or Load would go on playing it. It
    // has to run before the name is moved from.
    Unload(name);
    return _clips.Add(std::move(name), std::move(clip));
}

void SdlAudioMixer::RegisterClipGenerator(std::string name, engine::AudioClipGenerator generate) {
    Unload(name);
    _clips.Add(std::move(name), std::move(generate));
}

bool SdlAudioMixer::HasClip(std::string_view name) const {
    return _clips.Has(name);
}

bool SdlAudioMixer::Known(std::string_view clip) {
    if (_clips.Has(clip)) {
        return true;
    }
    _clips.ReportMissing(clip);
    return false;
}

// Returns the cached chunk or builds it: fetch the float samples, convert them in place, wrap them
// in a chunk. Each failure frees what was allocated and returns null without adding an entry.
SdlAudioMixer::Loaded* SdlAudioMixer::Load(std::string_view clip, bool music) {
    auto it = _loaded.find(clip);
    if (it == _loaded.end()) {
        const engine::AudioClip* source = _clips.Get(clip);
        if (source == nullptr) {
            return nullptr;
        }
        SDL_AudioCVT cvt;
        // A negative result means the conversion is not possible; 0 means the formats already
        // match, which leaves cvt.needed at 0.
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(source->channels),
                              source->sampleRate, _format, static_cast<Uint8>(_channels),
                              _frequency) < 0) {
            Warning("Audio: cannot convert clip " + std::string(clip) + ": " + SDL_GetError());
            return nullptr;
        }
        const std::size_t bytes = source->samples.size() * sizeof(float);
        // SDL converts in place and needs room for the largest intermediate stage: 1000 bytes with
        // a len_mult of 2 take a buffer of 2000.
        auto* buffer =
            static_cast<Uint8*>(SDL_malloc(bytes * static_cast<std::size_t>(cvt.len_mult)));
        if (buffer == nullptr) {
            return nullptr;
        }
        std::memcpy(buffer, source->samples.data(), bytes);
        cvt.buf = buffer;
        cvt.len = static_cast<int>(bytes);
        Uint32 length = static_cast<Uint32>(bytes);
        if (cvt.needed != 0) {
            if (SDL_ConvertAudio(&cvt) != 0) {
                SDL_free(buffer);
                Warning("Audio: cannot convert clip " + std::string(clip) + ": " + SDL_GetError());
                return nullptr;
            }
            // The converted size can differ from the input size, and only this much of the buffer
            // holds sound.
            length = static_cast<Uint32>(cvt.len_cvt);
        }
        // The chunk only points at the buffer and does not own it, so the entry keeps both and
        // Unload frees both.
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer, length);
        if (chunk == nullptr) {
            SDL_free(buffer);
            Warning("Audio: cannot load clip " + std::string(clip) + ": " + Mix_GetError());
            return nullptr;
        }
        _clips.Release(clip);  // the float samples can be made again if ever needed
        it = _loaded.emplace(std::string(clip), Loaded{chunk, buffer, music, 0}).first;
    }
    // Once played as music, a clip stays subject to trimming even if it is later played as an
    // effect.
    it->second.music = it->second.music || music;
    // A rising counter orders the entries by last use for TrimMusicCache.
    it->second.lastUse = ++_useCounter;
    return &it->second;
}

void SdlAudioMixer::Unload(std::string_view clip) {
    auto it = _loaded.find(clip);
    if (it == _loaded.end()) {
        return;
    }
    // The buffer must outlast the chunk, because a playing channel reads from it until this call
    // halts it.
    Mix_FreeChunk(it->second.chunk);  // halts any channel still playing it
    SDL_free(it->second.buffer);
    // The argument may be a view of this entry's own key, so it must not be read after the erase.
    _loaded.erase(it);
}

// Music loops are several megabytes each; keep only the few played last.
void SdlAudioMixer::TrimMusicCache() {
    // Each pass removes the least recently used track until the limit holds. The current track is
    // not counted, so the cache can hold one more than kMaxCachedMusic.
    while (true) {
        int count = 0;
        auto oldest = _loaded.end();
        for (auto it = _loaded.begin(); it != _loaded.end(); ++it) {
            if (!it->second.music || it->first == _currentMusic) {
                continue;
            }
            ++count;
            if (oldest == _loaded.end() || it->second.lastUse < oldest->second.lastUse) {
                oldest = it;
            }
        }
        if (count <= kMaxCachedMusic) {
            return;
        }
        Unload(oldest->first);
    }
}

bool SdlAudioMixer::PlayEffect(std::string_view clip) {
    if (!Known(clip)) {
        return false;
    }
    // Without a device a known clip still counts as played, so callers behave the same on a silent
    // machine.
    if (!_open) {
        return true;
    }
    Loaded* loaded = Load(clip, false);
    if (loaded == nullptr) {
        return false;
    }
    // Channel -1 asks for any free unreserved channel; the call fails when there is none.
    if (Mix_PlayChannel(-1, loaded->chunk, 0) < 0) {
        // Every voice busy: the oldest effect gives way.
        int oldest = Mix_GroupOldest(kEffectGroup);
        if (oldest < 0 || Mix_PlayChannel(oldest, loaded->chunk, 0) < 0) {
            return false;
        }
    }
    return true;
}

void SdlAudioMixer::StopEffect(std::string_view clip) {
    auto it = _loaded.find(clip);
    if (!_open || it == _loaded.end()) {
        return;
    }
    for (int channel = 1; channel <= kEffectChannels; ++channel) {
        // Each loaded clip has one chunk, so comparing pointers identifies it. The playing test
        // matters because Mix_GetChunk can still return the last chunk of a channel that has
        // finished.
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == it->second.chunk) {
            Mix_HaltChannel(channel);
        }
    }
}

int SdlAudioMixer::PlayingCount(std::string_view clip) const {
    auto it = _loaded.find(clip);
    if (!_open || it == _loaded.end()) {
        return 0;
    }
    int count = 0;
    for (int channel = 1; channel <= kEffectChannels; ++channel) {
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == it->second.chunk) {
            ++count;
        }
    }
    return count;
}

bool SdlAudioMixer::PlayMusic(std::string_view clip, bool loop) {
    if (!Known(clip)) {
        return false;
    }
    if (_open) {
        // Loading comes before the halt, so if it fails the previous track keeps playing and stays
        // the current one.
        Loaded* loaded = Load(clip, true);
        if (loaded == nullptr) {
            return false;
        }
        Mix_HaltChannel(kMusicChannel);
        // A loop count of -1 repeats endlessly, 0 plays once.
        if (Mix_PlayChannel(kMusicChannel, loaded->chunk, loop ? -1 : 0) < 0) {
            Warning("Audio: cannot play music " + std::string(clip) + ": " + Mix_GetError());
            _currentMusic.clear();
            return false;
        }
    }
    // Has to be set before the trim, which spares the current track; the previous one can now be
    // dropped.
    _currentMusic = clip;
    TrimMusicCache();
    return true;
}

void SdlAudioMixer::StopMusic() {
    if (_open) {
        Mix_HaltChannel(kMusicChannel);
    }
    _currentMusic.clear();
}

std::string SdlAudioMixer::CurrentMusic() const {
    // Without a device there is no playback to ask about, so the last requested name stands until
    // StopMusic or another track.
    if (_open && Mix_Playing(kMusicChannel) == 0) {
        return {};  // a track played once has ended
    }
    return _currentMusic;
}

}  // namespace vc::platform
