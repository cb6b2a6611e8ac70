#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ElementRef.h"
#include "engine/ui/layout/LayoutTemplates.h"
#include "engine/ui/layout/LayoutValueReader.h"

namespace vc::engine {

class Text;
class UIElement;
class UILayoutLoader;
struct UILayoutResult;

// One load: expands templates, builds elements with their rect and components, resolves the
// element references of components at the end and counts the problems in the result.
class LayoutBuilder : public LayoutValueReader {
public:
    LayoutBuilder(const UILayoutLoader& loader, const Json& sharedTemplates,
                  std::string_view source, UILayoutResult& result);

    void SetFileTemplates(const Json* templates) { _templates.SetFileTemplates(templates); }

    UIElement* Build(const Json& desc, UIElement& parent, const std::string& parentPath,
                     std::size_t index);
    // Element references resolved once everything is built.
    void Finish();

    // Later: `set` receives the element at the path below `owner`.
    void Ref(const Json& v, const Where& w, UIElement& owner, std::function<void(UIElement*)> set);
    // Shows the localisation of `key` and remembers the label.
    void Label(Text& text, const std::string& key);

private:
    struct Reference {
        ElementRef owner;
        std::string path;
        Where where;
        std::function<void(UIElement*)> set;
    };

    UIElement* BuildExpanded(const Json& e, UIElement& parent, const std::string& parentPath,
                             std::size_t index);
    void ApplyRect(UIElement& element, const Json& rect, const std::string& path);

    LayoutTemplates _templates;
    UILayoutResult& _result;
    std::vector<Reference> _references;
};

}  // namespace vc::engine
