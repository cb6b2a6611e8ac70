/*
 * Turns a binary glTF, from a file or from memory, into the engine's Model. Both entry points go
 * through Read, which lets tiny_gltf parse the container and then has Convert build meshes, nodes,
 * skins and clips in that order, since later steps look up what earlier ones made. Numeric data is
 * fetched through ReadFloats, which checks the bounds and widens the component types it knows to
 * float. Broken positions, indices or skins fail the whole load with a reason, whereas bad
 * normals, colours or animation channels are replaced or left out.
 */
#include "engine/assets/GltfReader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

namespace vc::engine {
namespace {

// Reads an accessor as floats, `components` per element (normalised integers become 0..1).
// False with a reason when the accessor is missing, of the wrong shape or runs past its buffer.
bool ReadFloats(const tinygltf::Model& m, int index, int components, std::vector<float>& out,
                std::string& error) {
    if (index < 0 || index >= static_cast<int>(m.accessors.size())) {
        error = "accessor " + std::to_string(index) + " does not exist";
        return false;
    }
    const auto& a = m.accessors[static_cast<std::size_t>(index)];
    int have = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
    int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    // An unknown type or component type gives a size or count that cannot match and is refused
    // here. So is an accessor without a buffer view, since there would be no bytes to read.
    if (have != components || size <= 0 || a.bufferView < 0 ||
        a.bufferView >= static_cast<int>(m.bufferViews.size())) {
        error = "accessor " + std::to_string(index) + " has an unexpected layout";
        return false;
    }
    const auto& view = m.bufferViews[static_cast<std::size_t>(a.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(m.buffers.size())) {
        error = "accessor " + std::to_string(index) + " names no buffer";
        return false;
    }
    const auto& data = m.buffers[static_cast<std::size_t>(view.buffer)].data;
    std::size_t element = static_cast<std::size_t>(size) * static_cast<std::size_t>(components);
    // A stride of zero means the elements are tightly packed.
    std::size_t stride = view.byteStride > 0 ? view.byteStride : element;
    std::size_t start = view.byteOffset + a.byteOffset;
    // The last element needs only its own bytes, not a full stride: three elements of 12 bytes at
    // stride 16 end at 16 * 2 + 12 = 44, not 48. The end must fit both the buffer and the view. An
    // empty accessor skips the test, because count - 1 would wrap around in unsigned arithmetic.
    if (a.count > 0 &&
        (start + stride * (a.count - 1) + element > data.size() ||
         start + stride * (a.count - 1) + element > view.byteOffset + view.byteLength)) {
        error = "accessor " + std::to_string(index) + " runs past its buffer";
        return false;
    }
    out.resize(a.count * static_cast<std::size_t>(components));
    for (std::size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = data.data() + start + stride * i;
        for (int c = 0; c < components; ++c) {
            const unsigned char* q = p + c * size;
            float v = 0.0f;
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    // Copied rather than read through a cast pointer, because an offset or stride
                    // from the file need not be aligned for a float.
                    std::memcpy(&v, q, 4);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    // A normalised 255 becomes 1.0; otherwise the number is kept as it is, which
                    // joint numbers and indices rely on.
                    v = a.normalized ? *q / 255.0f : *q;
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t s = 0;
                    std::memcpy(&s, q, 2);
                    v = a.normalized ? s / 65535.0f : s;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_BYTE:
                    // The signed range has one extra negative value: -128 / 127 is about -1.008,
                    // and the clamp brings it back to -1.
                    v = std::max(static_cast<std::int8_t>(*q) / 127.0f, -1.0f);
                    break;
                case TINYGLTF_COMPONENT_TYPE_SHORT: {
                    std::int16_t s = 0;
                    std::memcpy(&s, q, 2);
                    v = std::max(s / 32767.0f, -1.0f);
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    std::uint32_t u = 0;
                    std::memcpy(&u, q, 4);
                    v = static_cast<float>(u);
                    break;
                }
                // Signed 32-bit integers and doubles have a known size, so they get past the
                // layout check and are refused here.
                default:
                    error = "accessor " + std::to_string(index) + " has an unknown component type";
                    return false;
            }
            out[i * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)] = v;
        }
    }
    return true;
}

// Either a vec3 or a vec4 accessor, as vec4 (alpha 1 for vec3).
bool ReadColors(const tinygltf::Model& m, int index, std::vector<glm::vec4>& out,
                std::string& error) {
    std::vector<float> f;
    int components =
        m.accessors[static_cast<std::size_t>(index)].type == TINYGLTF_TYPE_VEC3 ? 3 : 4;
    if (!ReadFloats(m, index, components, f, error)) {
        return false;
    }
    out.resize(f.size() / static_cast<std::size_t>(components));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float* p = &f[i * static_cast<std::size_t>(components)];
        out[i] = glm::vec4(p[0], p[1], p[2], components == 4 ? p[3] : 1.0f);
    }
    return true;
}

// An index out of range, including the -1 of a primitive without a material, gives a default
// Material rather than an error.
Material ReadMaterial(const tinygltf::Model& m, int index) {
    Material material;
    if (index < 0 || index >= static_cast<int>(m.materials.size())) {
        return material;
    }
    const auto& src = m.materials[static_cast<std::size_t>(index)];
    material.name = src.name;
    const auto& base = src.pbrMetallicRoughness.baseColorFactor;
    if (base.size() == 4) {
        material.baseColor = glm::vec4(base[0], base[1], base[2], base[3]);
    }
    if (src.emissiveFactor.size() == 3) {
        material.emissive =
            glm::vec3(src.emissiveFactor[0], src.emissiveFactor[1], src.emissiveFactor[2]);
    }
    // KHR_materials_emissive_strength scales the emission past 1.
    auto strength = src.extensions.find("KHR_materials_emissive_strength");
    // Has to follow the emissive factor, which it multiplies: a factor of (1, 0.5, 0) with
    // strength 4 gives (4, 2, 0).
    if (strength != src.extensions.end() && strength->second.Has("emissiveStrength")) {
        material.emissive *=
            static_cast<float>(strength->second.Get("emissiveStrength").GetNumberAsDouble());
    }
    return material;
}

// Appends one primitive to a mesh that may already hold others, as a new submesh. On return the
// positions, normals and colours are equally long, and the next call counts on that. After a
// failure the mesh may be half filled, so the caller drops it.
bool ReadPrimitive(const tinygltf::Model& m, const tinygltf::Primitive& prim, Mesh& mesh,
                   std::string& error) {
    auto attribute = [&](const char* name) {
        auto it = prim.attributes.find(name);
        return it == prim.attributes.end() ? -1 : it->second;
    };
    int position = attribute("POSITION");
    if (position < 0) {
        error = "a primitive has no POSITION";
        return false;
    }
    std::vector<float> f;
    if (!ReadFloats(m, position, 3, f, error)) {
        return false;
    }
    // The vertices of earlier primitives come first, so this primitive's own vertex 0 lands at
    // `base`.
    std::size_t base = mesh.positions.size();
    std::size_t count = f.size() / 3;
    for (std::size_t i = 0; i < count; ++i) {
        mesh.positions.emplace_back(f[i * 3], f[i * 3 + 1], f[i * 3 + 2]);
    }
    int normal = attribute("NORMAL");
    // Normals are optional: if they are absent, unreadable or too few, the vertices get a
    // straight-up normal instead. Any reason ReadFloats left in `error` is cleared at the end.
    if (normal >= 0 && ReadFloats(m, normal, 3, f, error) && f.size() == count * 3) {
        for (std::size_t i = 0; i < count; ++i) {
            mesh.normals.emplace_back(f[i * 3], f[i * 3 + 1], f[i * 3 + 2]);
        }
    } else {
        mesh.normals.resize(base + count, glm::vec3(0.0f, 1.0f, 0.0f));
    }
    std::vector<glm::vec4> colors;
    int color = attribute("COLOR_0");
    if (color >= 0 && ReadColors(m, color, colors, error) && colors.size() == count) {
        mesh.colors.insert(mesh.colors.end(), colors.begin(), colors.end());
    } else {
        // Without usable vertex colours the vertices are white.
        mesh.colors.resize(base + count, glm::vec4(1.0f));
    }
    int joints = attribute("JOINTS_0");
    int weights = attribute("WEIGHTS_0");
    std::vector<float> w;
    if (joints >= 0 && weights >= 0 && ReadFloats(m, joints, 4, f, error) &&
        ReadFloats(m, weights, 4, w, error) && f.size() == count * 4 && w.size() == count * 4) {
        // Earlier primitives without skin data left these arrays short, so they are padded to
        // `base` first. With 10 unskinned vertices followed by 5 skinned ones, the new entries
        // must start at 10 to line up with their positions.
        mesh.joints.resize(base);
        mesh.weights.resize(base);
        for (std::size_t i = 0; i < count; ++i) {
            mesh.joints.emplace_back(f[i * 4], f[i * 4 + 1], f[i * 4 + 2], f[i * 4 + 3]);
            mesh.weights.emplace_back(w[i * 4], w[i * 4 + 1], w[i * 4 + 2], w[i * 4 + 3]);
        }
    }
    Mesh::SubMesh sub;
    sub.firstIndex = static_cast<std::uint32_t>(mesh.indices.size());
    if (prim.indices >= 0) {
        if (!ReadFloats(m, prim.indices, 1, f, error)) {
            return false;
        }
        for (float index : f) {
            // File indices count from this primitive's first vertex, so they are checked against
            // its own count before `base` is added. With `base` at 100, index 2 becomes 102.
            if (index < 0.0f || index >= static_cast<float>(count)) {
                error = "an index points past the vertices";
                return false;
            }
            mesh.indices.push_back(static_cast<std::uint32_t>(base) +
                                   static_cast<std::uint32_t>(index));
        }
    } else {
        // Without indices the vertices are taken in order, three to a triangle.
        for (std::size_t i = 0; i < count; ++i) {
            mesh.indices.push_back(static_cast<std::uint32_t>(base + i));
        }
    }
    sub.indexCount = static_cast<std::uint32_t>(mesh.indices.size()) - sub.firstIndex;
    // Leaves out an incomplete last triangle: 8 indices count as 6. The two spare ones stay in the
    // array, and the next submesh starts after them because its firstIndex is the array's size.
    sub.indexCount -= sub.indexCount % 3;
    // A slot in the mesh entry's material list, not the file's material number. ReadMeshes adds
    // one material after each primitive it reads, which keeps the two lists in step.
    sub.material = static_cast<int>(mesh.subMeshes.size());
    mesh.subMeshes.push_back(sub);
    // A missing optional attribute may have left a reason behind, though the primitive was read.
    error.clear();
    return true;
}

// Makes one entry per mesh in the file, even if none of its primitives are triangles, because
// nodes refer to meshes by their position in this list.
bool ReadMeshes(const tinygltf::Model& m, Model& model, std::string& error) {
    for (const auto& src : m.meshes) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = src.name;
        Model::MeshEntry entry;
        for (const auto& prim : src.primitives) {
            // A mode of -1 means the file did not set one, which glTF treats as triangles. Strips
            // and fans are skipped here too.
            if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) {
                continue;  // lines and points are not drawn
            }
            if (!ReadPrimitive(m, prim, *mesh, error)) {
                error = "mesh " + src.name + ": " + error;
                return false;
            }
            entry.materials.push_back(ReadMaterial(m, prim.material));
        }
        // Skinning holds for the whole mesh or not at all. If a 10-vertex skinned primitive is
        // followed by 5 vertices without joints, there are 10 joints for 15 positions, and both
        // arrays are emptied.
        if (mesh->joints.size() != mesh->positions.size()) {
            mesh->joints.clear();
            mesh->weights.clear();
        }
        mesh->RecalculateBounds();
        entry.mesh = std::move(mesh);
        model.meshes.push_back(std::move(entry));
    }
    return true;
}

// Runs after ReadMeshes, whose list bounds the mesh numbers, and before ReadSkins and ReadClips,
// which take node names from here.
void ReadNodes(const tinygltf::Model& m, Model& model) {
    model.nodes.resize(m.nodes.size());
    for (std::size_t i = 0; i < m.nodes.size(); ++i) {
        const auto& src = m.nodes[i];
        Model::Node& node = model.nodes[i];
        // A nameless node gets its index as a name, such as "Node3", because skins and clips refer
        // to nodes by name.
        node.name = src.name.empty() ? "Node" + std::to_string(i) : src.name;
        node.mesh = src.mesh < static_cast<int>(model.meshes.size()) ? src.mesh : -1;
        // Compared with the file's skins, as the model's own list is still empty at this point.
        node.skin = src.skin < static_cast<int>(m.skins.size()) ? src.skin : -1;
        node.extras = src.extras_json_string;
        // Splits a column-major matrix into its parts: the fourth column is the position, the
        // lengths of the first three are the scale, and those columns divided by their lengths
        // give the rotation. A first column of (0, 2, 0) means an x scale of 2 and an x axis
        // turned to (0, 1, 0).
        if (src.matrix.size() == 16) {
            glm::mat4 matrix = glm::make_mat4(src.matrix.data());
            node.position = glm::vec3(matrix[3]);
            node.scale =
                glm::vec3(glm::length(glm::vec3(matrix[0])), glm::length(glm::vec3(matrix[1])),
                          glm::length(glm::vec3(matrix[2])));
            glm::mat3 r(glm::vec3(matrix[0]) / node.scale.x, glm::vec3(matrix[1]) / node.scale.y,
                        glm::vec3(matrix[2]) / node.scale.z);
            node.rotation = glm::quat_cast(r);
        }
        if (src.translation.size() == 3) {
            node.position = glm::vec3(src.translation[0], src.translation[1], src.translation[2]);
        }
        if (src.rotation.size() == 4) {
            // glTF stores a quaternion as x, y, z, w, whereas this glm constructor takes w first.
            node.rotation =
                glm::quat(static_cast<float>(src.rotation[3]), static_cast<float>(src.rotation[0]),
                          static_cast<float>(src.rotation[1]), static_cast<float>(src.rotation[2]));
        }
        if (src.scale.size() == 3) {
            node.scale = glm::vec3(src.scale[0], src.scale[1], src.scale[2]);
        }
    }
    for (std::size_t i = 0; i < m.nodes.size(); ++i) {
        for (int child : m.nodes[i].children) {
            // A child claimed twice or a cycle would make the tree a graph; keep the first.
            if (child >= 0 && child < static_cast<int>(m.nodes.size()) &&
                model.nodes[static_cast<std::size_t>(child)].parent < 0 &&
                child != static_cast<int>(i)) {
                model.nodes[static_cast<std::size_t>(child)].parent = static_cast<int>(i);
                model.nodes[i].children.push_back(child);
            }
        }
    }
    // A default scene that is unset or out of range falls back to the first one.
    int scene = m.defaultScene >= 0 && m.defaultScene < static_cast<int>(m.scenes.size())
                    ? m.defaultScene
                    : 0;
    if (!m.scenes.empty()) {
        for (int root : m.scenes[static_cast<std::size_t>(scene)].nodes) {
            // A listed node that already has a parent is not a root; it is reached through that
            // parent.
            if (root >= 0 && root < static_cast<int>(m.nodes.size()) &&
                model.nodes[static_cast<std::size_t>(root)].parent < 0) {
                model.roots.push_back(root);
            }
        }
    } else {
        // With no scene in the file, the nodes without a parent become the roots.
        for (std::size_t i = 0; i < model.nodes.size(); ++i) {
            if (model.nodes[i].parent < 0) {
                model.roots.push_back(static_cast<int>(i));
            }
        }
    }
}

// Needs the nodes in place, since joints are checked against them and their names are copied into
// the skin. One bad joint fails the load.
bool ReadSkins(const tinygltf::Model& m, Model& model, std::string& error) {
    for (const auto& src : m.skins) {
        auto skin = std::make_shared<Skin>();
        skin->name = src.name;
        Model::SkinEntry entry;
        for (int joint : src.joints) {
            if (joint < 0 || joint >= static_cast<int>(model.nodes.size())) {
                error = "skin " + src.name + " names a missing joint";
                return false;
            }
            entry.joints.push_back(joint);
            skin->jointNames.push_back(model.nodes[static_cast<std::size_t>(joint)].name);
        }
        // glTF lets a skin leave its matrices out, and identity is then what applies.
        skin->inverseBindMatrices.assign(entry.joints.size(), glm::mat4(1.0f));
        std::vector<float> f;
        if (src.inverseBindMatrices >= 0) {
            // Expects exactly one matrix of 16 floats per joint, so 20 joints need 320 values; a
            // different number is refused.
            if (!ReadFloats(m, src.inverseBindMatrices, 16, f, error) ||
                f.size() != entry.joints.size() * 16) {
                error = "skin " + src.name + ": bad inverse bind matrices";
                return false;
            }
            for (std::size_t i = 0; i < entry.joints.size(); ++i) {
                skin->inverseBindMatrices[i] = glm::make_mat4(&f[i * 16]);
            }
        }
        entry.skin = std::move(skin);
        model.skins.push_back(std::move(entry));
    }
    return true;
}

// Reports no errors: a channel that cannot be used is passed over and the rest of the clip is
// kept.
void ReadClips(const tinygltf::Model& m, Model& model) {
    for (const auto& src : m.animations) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = src.name;
        for (const auto& ch : src.channels) {
            if (ch.target_node < 0 || ch.target_node >= static_cast<int>(model.nodes.size()) ||
                ch.sampler < 0 || ch.sampler >= static_cast<int>(src.samplers.size())) {
                continue;
            }
            AnimationClip::Channel channel;
            channel.target = model.nodes[static_cast<std::size_t>(ch.target_node)].name;
            int components = 3;
            if (ch.target_path == "translation") {
                channel.path = AnimationClip::Path::Translation;
            } else if (ch.target_path == "rotation") {
                channel.path = AnimationClip::Path::Rotation;
                components = 4;
            } else if (ch.target_path == "scale") {
                channel.path = AnimationClip::Path::Scale;
            } else {
                continue;  // morph weights are not used
            }
            const auto& sampler = src.samplers[static_cast<std::size_t>(ch.sampler)];
            // Cubic splines fall under Linear as well, as their tangents are dropped below.
            channel.interpolation = sampler.interpolation == "STEP"
                                        ? AnimationClip::Interpolation::Step
                                        : AnimationClip::Interpolation::Linear;
            std::vector<float> values;
            // Keeps the reason for a skipped channel out of the caller's `error`, since the load
            // goes on.
            std::string ignored;
            if (!ReadFloats(m, sampler.input, 1, channel.times, ignored) ||
                !ReadFloats(m, sampler.output, components, values, ignored)) {
                continue;
            }
            // Cubic splines store in-tangent, value, out-tangent: keep the values.
            std::size_t per = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
            // Two keys of a cubic rotation need 2 * 3 * 4 = 24 floats, a linear one 8. The key
            // loop indexes on the strength of this check.
            if (values.size() !=
                channel.times.size() * per * static_cast<std::size_t>(components)) {
                continue;
            }
            for (std::size_t k = 0; k < channel.times.size(); ++k) {
                // For key 1 of a cubic rotation this is (1 * 3 + 1) * 4 = 16, the first float
                // after that key's in-tangent.
                const float* v =
                    &values[(k * per + (per == 3 ? 1 : 0)) * static_cast<std::size_t>(components)];
                // Rotations keep the file's x, y, z, w order, with w last; translations and scales
                // leave the fourth number at 0.
                channel.values.emplace_back(v[0], v[1], v[2], components == 4 ? v[3] : 0.0f);
            }
            clip->channels.push_back(std::move(channel));
        }
        clip->RecalculateLength();
        model.clips.push_back(std::move(clip));
    }
}

std::shared_ptr<Model> Convert(const tinygltf::Model& m, std::string& error) {
    auto model = std::make_shared<Model>();
    if (!ReadMeshes(m, *model, error)) {
        return nullptr;
    }
    ReadNodes(m, *model);
    if (!ReadSkins(m, *model, error)) {
        return nullptr;
    }
    ReadClips(m, *model);
    return model;
}

// Models carry no textures; images are skipped rather than decoded.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int,
               const unsigned char*, int, void*) {
    return true;
}

// The part both entry points share; `load` decides where the bytes come from. Warnings from
// tiny_gltf are dropped, and a failed parse gives null with a reason.
template <typename Load>
std::shared_ptr<Model> Read(std::string& error, Load&& load) {
    tinygltf::TinyGLTF loader;
    // Makes tiny_gltf keep the raw JSON text of the extras, which ReadNodes copies into the nodes.
    loader.SetStoreOriginalJSONForExtrasAndExtensions(true);
    loader.SetImageLoader(SkipImage, nullptr);
    tinygltf::Model m;
    std::string err;
    std::string warn;
    if (!load(loader, m, err, warn)) {
        error = err.empty() ? "not a glTF binary" : err;
        // The parser's messages may end in a line break, which would spoil the text they are put
        // into.
        while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) {
            error.pop_back();
        }
        return nullptr;
    }
    return Convert(m, error);
}

}  // namespace

namespace GltfReader {

// Takes the binary container only; a glTF in plain JSON text fails to load.
std::shared_ptr<Model> ReadFile(const std::string& path, std::string& error) {
    return Read(
        error, [&](tinygltf::TinyGLTF& loader, tinygltf::Model& m, std::string& err,
                   std::string& warn) { return loader.LoadBinaryFromFile(&m, &err, &warn, path); });
}

std::shared_ptr<Model> ReadMemory(const unsigned char* bytes, std::size_t size,
                                  std::string& error) {
    return Read(error, [&](tinygltf::TinyGLTF& loader, tinygltf::Model& m, std::string& err,
                           std::string& warn) {
        return loader.LoadBinaryFromMemory(&m, &err, &warn, bytes, static_cast<unsigned int>(size));
    });
}

}  // namespace GltfReader
}  // namespace vc::engine
