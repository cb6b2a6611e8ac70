#pragma once

#include <string>

namespace vc {
class GameScene;
}

namespace vc::app {

// The one-line JSON the driver prints for `state`.
struct StateReport {
    static std::string Build(const GameScene& scene);
};

}  // namespace vc::app
