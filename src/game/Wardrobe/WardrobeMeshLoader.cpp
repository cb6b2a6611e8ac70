/*
 * Turns an address such as "hats.glb#Cap" into dressed-item data: the text before the hash is the
 * file asked of the model library, the text after it the node searched for once the file arrives.
 * The node's mesh is shared from the model, while its materials are copied and tinted for this
 * item. Each failure branch logs a warning and completes the task with null.
 */
#include "game/Wardrobe/WardrobeMeshLoader.h"

#include <algorithm>

#include "engine/assets/Model.h"
#include "engine/assets/ModelLibrary.h"
#include "engine/log/Log.h"
#include "engine/scene/Material.h"

namespace vc {
// With no hash, find gives npos and substr returns the whole address. The result is a view into
// the caller's string.
std::string_view WardrobeMeshLoader::FileOf(std::string_view address) {
    return address.substr(0, address.find('#'));
}

std::string_view WardrobeMeshLoader::NodeOf(std::string_view address) {
    auto hash = address.find('#');
    return hash == std::string_view::npos ? std::string_view() : address.substr(hash + 1);
}

void WardrobeMeshLoader::Tint(std::vector<engine::Material>& materials, const engine::Color& tint) {
    glm::vec3 target = engine::LinearColor(tint);
    for (engine::Material& m : materials) {
        // In "Cuff_#336699" the mark is the underscore, so the text from mark + 1 is "#336699",
        // hash included.
        auto mark = m.name.rfind("_#");
        if (mark == std::string::npos) {
            continue;
        }
        auto authored = engine::Color::TryFromHex(m.name.substr(mark + 1));
        if (!authored) {
            continue;
        }
        // The part keeps its shade relative to the authored colour (a darker cuff stays darker).
        glm::vec3 base = engine::LinearColor(*authored);
        for (int i = 0; i < 3; ++i) {
            // A channel authored at 0.5 whose material holds 0.25 has ratio 0.5, so a target of
            // 0.8 becomes 0.4. Near-zero authored channels use ratio 1 to avoid dividing by zero.
            float ratio = base[i] > 1e-4f ? m.baseColor[i] / base[i] : 1.0f;
            m.baseColor[i] = std::clamp(target[i] * ratio, 0.0f, 1.0f);
        }
    }
}

engine::Task<std::shared_ptr<const DressedItemData>> WardrobeMeshLoader::Load(
    const std::string& address, const engine::Color& tint, const std::string& item) const {
    engine::Task<std::shared_ptr<const DressedItemData>> result;
    std::string file(FileOf(address));
    std::string node(NodeOf(address));
    if (_library == nullptr || node.empty()) {
        engine::Log::Warning("Wardrobe item " + item + ": no mesh at \"" + address + "\"");
        result.Complete(nullptr);
        return result;
    }
    // The callback copies this local pointer and the strings, and Tint is static, so it doesn't
    // depend on the loader object.
    engine::ModelLibrary* library = _library;
    library->LoadAsync(file).Then([=](const std::shared_ptr<const engine::Model>& model) {
        if (!model) {
            engine::Log::Warning("Wardrobe item " + item + ": " + file + " not loaded");
            result.Complete(nullptr);
            return;
        }
        for (const auto& n : model->nodes) {
            if (n.name != node || n.mesh < 0) {
                continue;
            }
            const auto& entry = model->meshes[std::size_t(n.mesh)];
            auto data = std::make_shared<DressedItemData>();
            data->Mesh = entry.mesh;
            data->Material = entry.materials;
            Tint(data->Material, tint);
            result.Complete(std::move(data));
            return;
        }
        engine::Log::Warning("Wardrobe item " + item + ": " + file + " has no mesh " + node);
        // The file did load, so its reference is given back here; a caller that receives null has
        // nothing to release.
        library->Release(file);
        result.Complete(nullptr);
    });
    return result;
}

void WardrobeMeshLoader::Release(const std::string& address) const {
    if (_library != nullptr && !address.empty()) {
        _library->Release(FileOf(address));
    }
}

}  // namespace vc
