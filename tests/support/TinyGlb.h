#pragma once

#include <string>
#include <vector>

namespace vc::test {

// Writes small glTF binaries for tests, so they need none of the shipped art.
struct TinyGlb {
    struct Node {
        std::string name;
        int parent = -1;
        float position[3] = {0, 0, 0};
        float yawDegrees = 0.0f;
        bool box = false;  // a 1 m cube (12 triangles) with COLOR_0 and a material
        float color[4] = {0.8f, 0.5f, 0.3f, 1.0f};
        float emissive[3] = {0, 0, 0};
        std::string extras;  // JSON object text
    };
    std::vector<Node> nodes;
    // A two-joint skinned strip and a clip "Wave" turning the second joint.
    bool skinned = false;

    // A node under `parent` (-1: a root) at `position`.
    static Node Make(std::string name, int parent = -1, float x = 0, float y = 0, float z = 0) {
        Node node;
        node.name = std::move(name);
        node.parent = parent;
        node.position[0] = x;
        node.position[1] = y;
        node.position[2] = z;
        return node;
    }
    int Add(Node node) {
        nodes.push_back(std::move(node));
        return static_cast<int>(nodes.size()) - 1;
    }
    bool Write(const std::string& path) const;
};

}  // namespace vc::test
