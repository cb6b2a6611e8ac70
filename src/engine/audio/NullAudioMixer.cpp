/*
 * Answers mixer calls from memory alone: parameters, clips and the current music sit in members,
 * and nothing is sounded. Play, stop and set requests are logged before they are checked, so the
 * log also holds the ones that fail. Play requests then go through one shared lookup that decides
 * their result, while registrations and queries leave no entry.
 */
#include "engine/audio/NullAudioMixer.h"

#include <algorithm>
#include <utility>

namespace vc::engine {

bool NullAudioMixer::SetFloat(std::string_view name, float decibels) {
    _calls.push_back({AudioCall::Kind::SetFloat, std::string(name), false, decibels});
    return _parameters.Set(name, decibels);
}

bool NullAudioMixer::GetFloat(std::string_view name, float& decibels) const {
    return _parameters.Get(name, decibels);
}

bool NullAudioMixer::RegisterClip(std::string name, AudioClip clip) {
    return _clips.Add(std::move(name), std::move(clip));
}

void NullAudioMixer::RegisterClipGenerator(std::string name, AudioClipGenerator generate) {
    _clips.Add(std::move(name), std::move(generate));
}

bool NullAudioMixer::HasClip(std::string_view name) const {
    return _clips.Has(name);
}

bool NullAudioMixer::Known(std::string_view clip) {
    if (_clips.Has(clip)) {
        return true;
    }
    // Reached just for failed lookups, so a play request for a missing clip is reported as well as
    // refused.
    _clips.ReportMissing(clip);
    return false;
}

bool NullAudioMixer::PlayEffect(std::string_view clip) {
    _calls.push_back({AudioCall::Kind::PlayEffect, std::string(clip)});
    return Known(clip);
}

void NullAudioMixer::StopEffect(std::string_view clip) {
    _calls.push_back({AudioCall::Kind::StopEffect, std::string(clip)});
}

bool NullAudioMixer::PlayMusic(std::string_view clip, bool loop) {
    _calls.push_back({AudioCall::Kind::PlayMusic, std::string(clip), loop});
    // An unknown clip leaves the current music as it was, although the request is already logged.
    if (!Known(clip)) {
        return false;
    }
    _currentMusic = clip;
    return true;
}

void NullAudioMixer::StopMusic() {
    _calls.push_back({AudioCall::Kind::StopMusic, {}});
    _currentMusic.clear();
}

int NullAudioMixer::Count(AudioCall::Kind kind, std::string_view name) const {
    return static_cast<int>(std::count_if(_calls.begin(), _calls.end(), [&](const AudioCall& c) {
        return c.kind == kind && (name.empty() || c.name == name);
    }));
}

}  // namespace vc::engine
