#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/ui/GraphicTypes.h"
#include "engine/ui/Selectable.h"

namespace vc::engine {

// The game's visual language, read from content/theme.json: named colours, the type scale,
// corner radii, spacing, drop shadows and the tints of pressed and disabled controls. Panels
// ask it by name so that every screen shares one look. Names missing from the file are logged
// once and answered with a neutral value.
class Theme {
public:
    Theme();

    // VC_CONTENT_DIR/theme.json.
    static std::string DefaultPath();

    // Replaces the current values with the file's. On a read or format error the error is
    // logged (naming the file and entry) and false returned; what was read so far is kept.
    bool Load(const std::string& path);
    bool LoadFromString(std::string_view json, std::string_view source = "theme");

    Color GetColor(std::string_view name) const;
    float FontSize(std::string_view name) const;
    float Radius(std::string_view name) const;
    float Spacing(std::string_view name) const;
    ShadowStyle Shadow(std::string_view name) const;
    // A named number from "values" (durations, scales, alphas).
    float Value(std::string_view name) const;
    // Tints for buttons and other controls.
    const SelectableColors& ControlTints() const { return _tints; }

    bool HasColor(std::string_view name) const;

private:
    template <typename Map>
    const typename Map::mapped_type* Find(const Map& map, std::string_view group,
                                          std::string_view name) const;
    bool ReportOnce(std::string_view group, std::string_view name) const;

    std::unordered_map<std::string, Color> _colors;
    std::unordered_map<std::string, float> _fontSizes;
    std::unordered_map<std::string, float> _radii;
    std::unordered_map<std::string, float> _spacing;
    std::unordered_map<std::string, float> _values;
    std::unordered_map<std::string, ShadowStyle> _shadows;
    SelectableColors _tints;
    mutable std::unordered_map<std::string, bool> _reported;
};

}  // namespace vc::engine
