#pragma once

#include <cstdint>
#include <vector>

namespace vc::engine {

class Camera;
class World;

// Renders the world through a camera into an off-screen picture. The platform's renderer
// implements it; a build without a GL context has none.
class SnapshotRenderer {
public:
    virtual ~SnapshotRenderer() = default;
    // `width` × `height` RGB bytes, top row first; false when nothing could be drawn.
    virtual bool Render(World& world, Camera& camera, int width, int height,
                        std::vector<std::uint8_t>& rgb) = 0;
};

}  // namespace vc::engine
