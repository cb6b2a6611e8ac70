/*
 * Keeps named clips in an ordered map, where an entry holds ready samples, a generator, or both
 * once the generator has run. Get fills an entry on first request and Release empties it again,
 * while a clip given as samples stays until it is replaced.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <utility>

#include "engine/log/Log.h"

namespace vc::engine {

bool AudioClipLibrary::Add(std::string name, AudioClip clip) {
    if (!clip.IsValid()) {
        Log::Warning("Audio clip is empty or malformed: " + name);
        return false;
    }
    // Replacing the whole entry also drops an earlier generator and its failed mark.
    _entries.insert_or_assign(std::move(name), Entry{std::move(clip), {}, false});
    return true;
}

void AudioClipLibrary::Add(std::string name, AudioClipGenerator generate) {
    _entries.insert_or_assign(std::move(name), Entry{std::nullopt, std::move(generate), false});
}

bool AudioClipLibrary::Has(std::string_view name) const {
    return _entries.find(name) != _entries.end();
}

const AudioClip* AudioClipLibrary::Get(std::string_view name) {
    auto it = _entries.find(name);
    if (it == _entries.end() || it->second.failed) {
        return nullptr;
    }
    Entry& entry = it->second;
    if (!entry.clip && entry.generate) {
        AudioClip clip = entry.generate();
        if (!clip.IsValid()) {
            // The mark stays until the name is added again, so a failing generator runs and logs
            // once.
            entry.failed = true;
            Log::Warning("Audio clip generator made no usable samples: " + it->first);
            return nullptr;
        }
        entry.clip = std::move(clip);
    }
    return entry.clip ? &*entry.clip : nullptr;
}

void AudioClipLibrary::Release(std::string_view name) {
    auto it = _entries.find(name);
    // Samples without a generator could not be made again, so they are kept.
    if (it != _entries.end() && it->second.generate) {
        it->second.clip.reset();
    }
}

std::vector<std::string> AudioClipLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& [name, entry] : _entries) {
        names.push_back(name);
    }
    return names;
}

void AudioClipLibrary::ReportMissing(std::string_view name) {
    if (_reported.insert(std::string(name)).second) {
        Log::Warning("Audio clip not found: " + std::string(name));
    }
}

}  // namespace vc::engine
