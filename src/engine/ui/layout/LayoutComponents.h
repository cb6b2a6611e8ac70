#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace vc::engine {

class LayoutBuilder;
class UIElement;

// The component kinds a layout may add, each with its table of properties.
class LayoutComponents {
public:
    // Adds the "components" of an element in a fixed order and applies their properties;
    // unknown kinds and fields are reported.
    static void Apply(LayoutBuilder& builder, UIElement& element, const nlohmann::json& components,
                      const std::string& path);
};

}  // namespace vc::engine
