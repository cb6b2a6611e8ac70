/*
 * Queues load requests and settles them in Update, where a registered address gains a reference
 * and succeeds while an unknown one fails. Release gives one reference back.
 */
#include "engine/assets/AssetLoader.h"

#include "engine/log/Log.h"

namespace vc::engine {

void AssetLoader::Register(std::string address) {
    _known.insert(std::move(address));
}

bool AssetLoader::IsRegistered(std::string_view address) const {
    return _known.find(address) != _known.end();
}

Task<bool> AssetLoader::LoadAsync(std::string_view address) {
    Task<bool> task;
    _pending.push_back({std::string(address), task});
    return task;
}

void AssetLoader::Release(std::string_view address) {
    auto it = _references.find(address);
    if (it == _references.end()) {
        return;
    }
    // The last release erases the entry, so stored counts stay above zero and a further Release
    // does nothing.
    if (--it->second <= 0) {
        _references.erase(it);
    }
}

int AssetLoader::References(std::string_view address) const {
    auto it = _references.find(address);
    return it == _references.end() ? 0 : it->second;
}

void AssetLoader::Update() {
    // Completions may request further loads; those wait for the next frame.
    std::vector<Pending> batch;
    batch.swap(_pending);
    for (auto& load : batch) {
        bool found = IsRegistered(load.address);
        if (found) {
            // A new address starts at 0, so two loads of it need two releases. Counting comes
            // before Complete, so code run by the completion already sees the reference.
            ++_references[load.address];
        } else {
            Log::Error("Asset not found: " + load.address);
        }
        load.task.Complete(found);
    }
}

}  // namespace vc::engine
