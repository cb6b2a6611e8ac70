#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Model.h"
#include "engine/routines/Task.h"

namespace vc::engine {

class AssetLoader;

// Models by address (a path under content/, "models/rooms/LivingRoom.glb"), loaded through the
// asset loader: the result arrives in a later frame, and each successful load holds one
// reference until Release. A model nobody references is dropped. A missing or broken file is
// logged as "Model <address> not loaded: <reason>" and yields null.
class ModelLibrary {
public:
    explicit ModelLibrary(AssetLoader& assets, std::string contentRoot = VC_CONTENT_DIR);

    Task<std::shared_ptr<const Model>> LoadAsync(std::string_view address);
    void Release(std::string_view address);
    int References(std::string_view address) const;
    bool IsCached(std::string_view address) const { return _models.contains(address); }
    // Whether a file or an added model exists for the address.
    bool Exists(std::string_view address) const;

    // A model without a file behind it (generated content, tests).
    void Add(std::string address, std::shared_ptr<const Model> model);

private:
    std::shared_ptr<const Model> Resolve(const std::string& address);

    AssetLoader* _assets;
    std::string _contentRoot;
    std::map<std::string, std::shared_ptr<const Model>, std::less<>> _models;
    std::map<std::string, std::shared_ptr<const Model>, std::less<>> _added;
};

}  // namespace vc::engine
