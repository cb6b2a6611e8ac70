/*
 * Loads models by address and shares one cached copy among callers. The asset loader keeps the
 * reference counts and decides when a load completes; its callback then resolves the model from
 * the cache, from the added models or from a file. Release gives a reference back and drops the
 * cached model at zero.
 */
#include "engine/assets/ModelLibrary.h"

#include <filesystem>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/GltfReader.h"
#include "engine/log/Log.h"

namespace vc::engine {
namespace {

// Keeps addresses relative to the content root. Any ".." refuses the address, even inside a file
// name such as "a..b.glb".
bool SafeAddress(std::string_view address) {
    return !address.empty() && address.front() != '/' &&
           address.find("..") == std::string_view::npos;
}

}  // namespace

ModelLibrary::ModelLibrary(AssetLoader& assets, std::string contentRoot)
    : _assets(&assets), _contentRoot(std::move(contentRoot)) {}

bool ModelLibrary::Exists(std::string_view address) const {
    // Added models are checked first, so their addresses need not follow the path rules.
    if (_added.contains(address)) {
        return true;
    }
    std::error_code ec;
    return SafeAddress(address) &&
           std::filesystem::is_regular_file(_contentRoot + "/" + std::string(address), ec);
}

void ModelLibrary::Add(std::string address, std::shared_ptr<const Model> model) {
    _added[std::move(address)] = std::move(model);
}

Task<std::shared_ptr<const Model>> ModelLibrary::LoadAsync(std::string_view address) {
    Task<std::shared_ptr<const Model>> result;
    std::string name(address);
    if (Exists(name)) {
        _assets->Register(name);
    }
    // The callback uses `this`, so the library must outlive pending loads. The captured `result`
    // completes the task handed to the caller.
    _assets->LoadAsync(name).Then([this, name, result](const bool& found) {
        if (!found) {
            Log::Error("Model " + name + " not loaded: no such file");
            result.Complete(nullptr);
            return;
        }
        auto model = Resolve(name);
        if (!model) {
            _assets->Release(name);  // a failed load holds nothing
        }
        result.Complete(std::move(model));
    });
    return result;
}

// The cache comes first, so a model added under an address that is already cached is not seen
// until that entry is dropped. An added model wins over a file of the same address. Failures are
// not cached, so a later load reads the file again.
std::shared_ptr<const Model> ModelLibrary::Resolve(const std::string& address) {
    if (auto it = _models.find(address); it != _models.end()) {
        return it->second;
    }
    std::shared_ptr<const Model> model;
    if (auto it = _added.find(address); it != _added.end()) {
        model = it->second;
    } else {
        std::string error;
        auto read = GltfReader::ReadFile(_contentRoot + "/" + address, error);
        if (!read) {
            Log::Error("Model " + address + " not loaded: " + error);
            return nullptr;
        }
        // Set while the model is still mutable; from the next line on it is held as const.
        read->address = address;
        model = std::move(read);
    }
    _models[address] = model;
    return model;
}

void ModelLibrary::Release(std::string_view address) {
    _assets->Release(address);
    // With two loads outstanding, the first Release leaves one reference and the model stays
    // cached; the second erases it. Callers still holding the shared pointer keep their model
    // alive.
    if (_assets->References(address) == 0) {
        if (auto it = _models.find(address); it != _models.end()) {
            _models.erase(it);
        }
    }
}

int ModelLibrary::References(std::string_view address) const {
    return _assets->References(address);
}

}  // namespace vc::engine
