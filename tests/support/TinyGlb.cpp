/*
 * Turns a list of simple node descriptions into a binary glTF file. Write builds one tinygltf
 * model around a single buffer; AddBox and AddSkin put geometry into it through AddAccessor, whose
 * returned index is what primitives, skins and samplers refer to. Parts are linked by index, so
 * the order of the pushes matters: the described nodes go in first and keep their list positions
 * as node indices, and the skin's nodes follow.
 */
#include "support/TinyGlb.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

namespace vc::test {
namespace {

// Appends the data to buffer 0, which must already exist, and describes it with one new view and
// one new accessor. The count is in elements, not components: 24 VEC3 positions are 72 floats.
template <typename T>
int AddAccessor(tinygltf::Model& m, const std::vector<T>& data, int componentType, int type,
                int count, bool normalized = false) {
    auto& buffer = m.buffers[0].data;
    // glTF wants accessor data aligned to its component size, and 4 bytes suit each component type
    // used here. A buffer of 6 bytes would get two zeros before the next view.
    while (buffer.size() % 4 != 0) {
        buffer.push_back(0);
    }
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = data.size() * sizeof(T);
    // Resizing may move the storage, so the copy below asks for data() only afterwards; the old
    // end is already kept in byteOffset.
    buffer.resize(buffer.size() + view.byteLength);
    std::memcpy(buffer.data() + view.byteOffset, data.data(), view.byteLength);
    m.bufferViews.push_back(view);
    tinygltf::Accessor a;
    a.bufferView = static_cast<int>(m.bufferViews.size()) - 1;
    a.componentType = componentType;
    a.type = type;
    a.count = static_cast<std::size_t>(count);
    a.normalized = normalized;
    if (type == TINYGLTF_TYPE_VEC3 && componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) {
        a.minValues = {-0.5, -0.5, -0.5};
        a.maxValues = {0.5, 0.5, 0.5};
    }
    m.accessors.push_back(a);
    return static_cast<int>(m.accessors.size()) - 1;
}

// Adds a cube centred on the origin, with a mesh and a material of its own, and returns the mesh
// index. Corners aren't shared between faces, because each face needs its own flat normal: 6 faces
// of 4 vertices make 24, and 6 indices per face make 36.
int AddBox(tinygltf::Model& m, const TinyGlb::Node& node) {
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<std::uint16_t> indices;
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = -1; sign <= 1; sign += 2) {
            // Three floats make a vertex, so the second face, starting after 12 floats, has base
            // 4.
            auto base = static_cast<std::uint16_t>(positions.size() / 3);
            for (int corner = 0; corner < 4; ++corner) {
                float p[3];
                p[axis] = 0.5f * static_cast<float>(sign);
                // The two low bits of corner pick the sides along the other two axes. With axis 0,
                // corner 1 gives y = 0.5 and z = -0.5.
                p[(axis + 1) % 3] = (corner & 1) ? 0.5f : -0.5f;
                p[(axis + 2) % 3] = (corner & 2) ? 0.5f : -0.5f;
                float n[3] = {0, 0, 0};
                n[axis] = static_cast<float>(sign);
                positions.insert(positions.end(), p, p + 3);
                normals.insert(normals.end(), n, n + 3);
            }
            indices.insert(
                indices.end(),
                {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 3),
                 base, static_cast<std::uint16_t>(base + 3), static_cast<std::uint16_t>(base + 2)});
        }
    }
    // With the normalized flag 65535 reads as 1.0, so the vertices are white and leave the
    // material's base colour as it is.
    std::vector<std::uint16_t> colors(24 * 4, 65535);  // normalised, as Blender writes them
    tinygltf::Primitive prim;
    prim.attributes["POSITION"] =
        AddAccessor(m, positions, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, 24);
    prim.attributes["NORMAL"] =
        AddAccessor(m, normals, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, 24);
    prim.attributes["COLOR_0"] = AddAccessor(m, colors, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                             TINYGLTF_TYPE_VEC4, 24, true);
    prim.indices =
        AddAccessor(m, indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, 36);
    prim.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Material material;
    material.name = node.name + "_Material";
    material.pbrMetallicRoughness.baseColorFactor = {node.color[0], node.color[1], node.color[2],
                                                     node.color[3]};
    material.emissiveFactor = {node.emissive[0], node.emissive[1], node.emissive[2]};
    m.materials.push_back(material);
    prim.material = static_cast<int>(m.materials.size()) - 1;
    tinygltf::Mesh mesh;
    mesh.name = node.name;
    mesh.primitives.push_back(prim);
    m.meshes.push_back(mesh);
    return static_cast<int>(m.meshes.size()) - 1;
}

void AddSkin(tinygltf::Model& m, tinygltf::Scene& scene) {
    // Joints "Root" and "Tip" one metre apart; a strip of four vertices, two per joint.
    int root = static_cast<int>(m.nodes.size());
    tinygltf::Node rootJoint;
    rootJoint.name = "Root";
    // Children are node indices, and the tip isn't pushed yet. The number holds because the nodes
    // are pushed at the end in the order root, tip, body.
    rootJoint.children = {root + 1};
    tinygltf::Node tipJoint;
    tipJoint.name = "Tip";
    tipJoint.translation = {0, 1, 0};
    tinygltf::Node body;
    body.name = "Body";
    // The skin is pushed further down as the model's first, hence index 0.
    body.skin = 0;
    std::vector<float> positions = {-0.1f, 0, 0, 0.1f, 0, 0, -0.1f, 1, 0, 0.1f, 1, 0};
    // Each vertex has four joint slots, and only the first carries weight. The values index
    // skin.joints, not the model's nodes: the lower two vertices follow Root, the upper two Tip.
    std::vector<std::uint8_t> joints = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::vector<float> weights = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::vector<std::uint16_t> indices = {0, 1, 3, 0, 3, 2};
    tinygltf::Primitive prim;
    prim.attributes["POSITION"] =
        AddAccessor(m, positions, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, 4);
    prim.attributes["JOINTS_0"] =
        AddAccessor(m, joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4, 4);
    prim.attributes["WEIGHTS_0"] =
        AddAccessor(m, weights, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, 4);
    prim.indices =
        AddAccessor(m, indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, 6);
    tinygltf::Mesh mesh;
    mesh.name = "Body";
    mesh.primitives.push_back(prim);
    m.meshes.push_back(mesh);
    body.mesh = static_cast<int>(m.meshes.size()) - 1;
    tinygltf::Skin skin;
    skin.name = "Armature";
    skin.joints = {root, root + 1};
    // The matrices are column-major, so the translation sits in elements 12 to 14. Tip rests at y
    // = 1 and its inverse moves by -1; the two cancel, which leaves the strip undeformed in the
    // rest pose.
    std::vector<float> inverseBind = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,  0, 1,
                                      1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1};
    skin.inverseBindMatrices =
        AddAccessor(m, inverseBind, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, 2);
    m.skins.push_back(skin);
    m.nodes.push_back(rootJoint);
    m.nodes.push_back(tipJoint);
    m.nodes.push_back(body);
    // Only Root and Body become scene roots, since Tip is reached as Root's child.
    scene.nodes.push_back(root);
    scene.nodes.push_back(root + 2);

    // "Wave": the tip turns a quarter about Z over one second, step keys for its scale.
    std::vector<float> times = {0.0f, 1.0f};
    float s = std::sqrt(0.5f);
    // Quaternions in x, y, z, w order: first no turn, then sine and cosine of 45 degrees, both
    // about 0.707, for a turn of 90 degrees.
    std::vector<float> rotations = {0, 0, 0, 1, 0, 0, s, s};
    tinygltf::Animation wave;
    wave.name = "Wave";
    tinygltf::AnimationSampler sampler;
    sampler.input = AddAccessor(m, times, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR, 2);
    sampler.output =
        AddAccessor(m, rotations, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, 2);
    sampler.interpolation = "LINEAR";
    wave.samplers.push_back(sampler);
    tinygltf::AnimationChannel channel;
    channel.sampler = 0;
    channel.target_node = root + 1;
    channel.target_path = "rotation";
    wave.channels.push_back(channel);
    m.animations.push_back(wave);
}

}  // namespace

// Returns what the tinygltf writer reports. Extras that aren't valid JSON don't end in false:
// nlohmann's parse throws.
bool TinyGlb::Write(const std::string& path) const {
    tinygltf::Model m;
    m.asset.version = "2.0";
    m.buffers.emplace_back();
    tinygltf::Scene scene;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& src = nodes[i];
        tinygltf::Node node;
        node.name = src.name;
        node.translation = {src.position[0], src.position[1], src.position[2]};
        // A quaternion takes half the angle, so the division is by 360 and not 180. A yaw of 90
        // gives about 0.785 radians and the rotation (0, 0.707, 0, 0.707).
        float half = src.yawDegrees * 3.14159265f / 360.0f;
        node.rotation = {0, std::sin(half), 0, std::cos(half)};
        if (src.box) {
            node.mesh = AddBox(m, src);
        }
        if (!src.extras.empty()) {
            // tinygltf writes extras from its Value tree; a small object of strings and
            // number arrays is all the tests need.
            nlohmann::json j = nlohmann::json::parse(src.extras);
            tinygltf::Value::Object object;
            // Values of other kinds, such as booleans and nested objects, are dropped. Array
            // elements have to be numbers, as get<double> throws on a string.
            for (auto& [key, v] : j.items()) {
                if (v.is_string()) {
                    object[key] = tinygltf::Value(v.get<std::string>());
                } else if (v.is_number()) {
                    object[key] = tinygltf::Value(v.get<double>());
                } else if (v.is_array()) {
                    tinygltf::Value::Array array;
                    for (auto& e : v) {
                        array.emplace_back(e.get<double>());
                    }
                    object[key] = tinygltf::Value(array);
                }
            }
            node.extras = tinygltf::Value(object);
        }
        m.nodes.push_back(node);
        if (src.parent < 0) {
            scene.nodes.push_back(static_cast<int>(i));
        } else {
            // The parent must already be in m.nodes, so it needs a smaller index than its child.
            m.nodes[static_cast<std::size_t>(src.parent)].children.push_back(static_cast<int>(i));
        }
    }
    if (skinned) {
        AddSkin(m, scene);
    }
    m.scenes.push_back(scene);
    m.defaultScene = 0;
    if (m.buffers[0].data.empty()) {
        m.buffers.clear();  // a file of empties only carries no binary chunk
    }
    tinygltf::TinyGLTF writer;
    // The flags stand for embedded images, embedded buffers, no pretty printing and binary output,
    // so the result is one self-contained file.
    return writer.WriteGltfSceneToFile(&m, path, true, true, false, true);
}

}  // namespace vc::test
