#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ElementRef.h"

namespace vc::engine {

class Localization;
class Theme;
class UIElement;

// A fixed label of a layout: the text element shows the localisation of `key`.
struct LocalizedLabel {
    ElementRef element;
    std::string key;
};

// What one load built. A broken layout still yields every element that could be built; each
// problem was logged once and counted.
struct UILayoutResult {
    std::vector<UIElement*> roots;
    std::vector<LocalizedLabel> labels;
    int errors = 0;
    // Where the layout came from (the resolved file name), for messages.
    std::string source;
    // The file's own top-level sections (all but "root", "elements" and "templates").
    std::shared_ptr<const nlohmann::json> sections;

    // A section of the file's owner; null when the file has none of that name.
    const nlohmann::json* Section(std::string_view name) const;

    UIElement* Root() const { return roots.empty() ? nullptr : roots.front(); }
    bool Ok() const { return errors == 0 && !roots.empty(); }
    // Shows every label in the current language again (after a language change).
    void Relocalize(const Localization& localization) const;
};

// Builds UI subtrees from JSON descriptions (content/ui/*.json).
//
// A file is an object with "root" (one element) or "elements" (a list), and optionally
// "templates" (named elements that others start from). Other top-level sections belong to the
// file's owner and are left alone. An element:
//   { "name": "Accept", "active": true,
//     "template": "PillButton", "params": { "label": "PopUp.Collect" },
//     "rect": { "anchor": [0.5, 0], "pivot": [0.5, 0.5], "position": [0, 120],
//               "size": [400, 140], "scale": 1, "rotation": 0, "stretch": [l, b, r, t] },
//     "components": { "Image": { "color": "@primary", "cornerRadius": "@pill" },
//                     "Button": {}, ... },
//     "override": { "Label": { element fields merged into the template's child } },
//     "children": [ ... ] }
// A Button may name the sound a press makes: "Button": { "clickSound": "ButtonClick" }; the
// tree raises it (ClickSoundAction) just before the click, whoever presses.
// Strings starting with '@' refer to the theme: colours to its palette, font sizes to the type
// scale, corner radii to the radii, padding and spacing to the spacing, shadows to the shadows.
// A template's "$param" strings are replaced by the user's "params" (or the template's own
// "params" defaults). A Text's "key" is localised and remembered as a label. Element references
// of components (a slider's fill, a scroll view's content) are paths below the component's
// element.
//
// Errors name the file, the element's path inside it and the field. Loading never throws.
class UILayoutLoader {
public:
    UILayoutLoader();
    ~UILayoutLoader();
    UILayoutLoader(const UILayoutLoader&) = delete;
    UILayoutLoader& operator=(const UILayoutLoader&) = delete;

    // VC_CONTENT_DIR/ui.
    static std::string DefaultDirectory();

    // Relative file names resolve against this directory (the default one to begin with).
    void SetDirectory(std::string directory) { _directory = std::move(directory); }
    const std::string& Directory() const { return _directory; }
    // Null: the shipped theme, read the first time a layout refers to it.
    void SetTheme(const Theme* theme) { _theme = theme; }
    // Null: labels show their keys.
    void SetLocalization(const Localization* localization) { _localization = localization; }

    // Keeps the "templates" of a file for every later load. False (logged) on a read error.
    bool LoadTemplates(const std::string& file);
    bool HasTemplate(std::string_view name) const;

    // Builds the file's elements under `parent`.
    UILayoutResult LoadFile(const std::string& file, UIElement& parent);
    UILayoutResult LoadString(std::string_view json, UIElement& parent, std::string_view source);

    // The file's text; false (logged, naming the file) when it cannot be read.
    bool ReadText(const std::string& file, std::string& out) const;
    std::string Resolve(const std::string& file) const;

    // The theme set, or the loader's own copy of the shipped one.
    const Theme& ThemeInUse() const;
    const Localization* GetLocalization() const { return _localization; }

private:
    struct Store;

    std::string _directory;
    const Theme* _theme = nullptr;
    const Localization* _localization = nullptr;
    mutable std::unique_ptr<Theme> _ownTheme;
    std::unique_ptr<Store> _store;
};

}  // namespace vc::engine
