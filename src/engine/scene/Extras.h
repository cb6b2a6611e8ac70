#pragma once

#include <string>
#include <utility>

#include "engine/scene/SceneComponent.h"

namespace vc::engine {

// The "extras" a model file gave its node, as JSON text (markers carry settings this way).
class Extras final : public SceneComponent {
public:
    explicit Extras(std::string json) : _json(std::move(json)) {}
    const std::string& Json() const { return _json; }

private:
    std::string _json;
};

}  // namespace vc::engine
