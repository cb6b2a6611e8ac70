/*
 * Loads layout JSON and hands its elements to a LayoutBuilder, which creates them under the given
 * parent. LoadFile reads the text and passes it to LoadString, which parses it, offers the file's
 * own templates to the builder, builds the roots and keeps the remaining sections in the result.
 * Templates read by LoadTemplates stay in the loader's store and serve later loads, so they must
 * be loaded before the layouts that use them.
 */
#include "engine/ui/layout/UILayoutLoader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TextFile.h"
#include "engine/assets/Theme.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/layout/LayoutBuilder.h"

namespace vc::engine {

using Json = nlohmann::json;

// Defined here so that the header gets by with the forward declaration of the JSON type.
struct UILayoutLoader::Store {
    Json templates = Json::object();
};

void UILayoutResult::Relocalize(const Localization& localization) const {
    for (const LocalizedLabel& label : labels) {
        // A label whose element reference gives null, or whose element has no Text, is skipped.
        if (UIElement* e = label.element.Get()) {
            if (Text* text = e->Get<Text>()) {
                text->SetText(localization.Localize(label.key));
            }
        }
    }
}

const Json* UILayoutResult::Section(std::string_view name) const {
    if (!sections) {
        return nullptr;
    }
    auto it = sections->find(name);
    return it != sections->end() ? &*it : nullptr;
}

UILayoutLoader::UILayoutLoader()
    : _directory(DefaultDirectory()), _store(std::make_unique<Store>()) {}

// Defaulted here, where Store and Theme are complete types, as the unique_ptr members need for
// deletion.
UILayoutLoader::~UILayoutLoader() = default;

std::string UILayoutLoader::DefaultDirectory() {
    return std::string(VC_CONTENT_DIR) + "/ui";
}

// With the directory "content/ui", "shop.json" becomes "content/ui/shop.json"; a path starting
// with "/" stays as it is.
std::string UILayoutLoader::Resolve(const std::string& file) const {
    if (file.empty() || file.front() == '/' || _directory.empty()) {
        return file;
    }
    return _directory + "/" + file;
}

bool UILayoutLoader::ReadText(const std::string& file, std::string& out) const {
    auto text = ReadTextFile(Resolve(file), "UI layout");
    if (!text) {
        return false;
    }
    out = std::move(*text);
    return true;
}

const Theme& UILayoutLoader::ThemeInUse() const {
    if (_theme != nullptr) {
        return *_theme;
    }
    // Created on first use and then kept, which is why the member is mutable in a const method.
    if (!_ownTheme) {
        _ownTheme = std::make_unique<Theme>();
        _ownTheme->Load(Theme::DefaultPath());
    }
    return *_ownTheme;
}

bool UILayoutLoader::LoadTemplates(const std::string& file) {
    std::string text;
    if (!ReadText(file, text)) {
        return false;
    }
    const std::string source = Resolve(file);
    // With exceptions switched off, a syntax error gives a discarded value, which the next line
    // tests.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("UI layout " + source + ": not a valid JSON object");
        return false;
    }
    auto templates = doc.find("templates");
    if (templates == doc.end() || !templates->is_object()) {
        Log::Error("UI layout " + source + ": templates: expected an object of elements");
        return false;
    }
    for (const auto& [name, element] : templates->items()) {
        // A name that is already stored is replaced, so the file loaded last wins.
        _store->templates[name] = element;
    }
    return true;
}

bool UILayoutLoader::HasTemplate(std::string_view name) const {
    return _store->templates.contains(name);
}

UILayoutResult UILayoutLoader::LoadFile(const std::string& file, UIElement& parent) {
    std::string text;
    if (!ReadText(file, text)) {
        UILayoutResult result;
        result.errors = 1;
        return result;
    }
    return LoadString(text, parent, Resolve(file));
}

UILayoutResult UILayoutLoader::LoadString(std::string_view json, UIElement& parent,
                                          std::string_view source) {
    UILayoutResult result;
    result.source = std::string(source);
    LayoutBuilder builder(*this, _store->templates, source, result);
    Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        builder.Error({}, "not a valid JSON object");
        return result;
    }

    auto templates = doc.find("templates");
    if (templates != doc.end()) {
        if (templates->is_object()) {
            // The builder gets a pointer into doc, so doc must stay unchanged until building is
            // over.
            builder.SetFileTemplates(&*templates);
        } else {
            builder.Error({}, "templates: expected an object of elements");
        }
    }
    auto root = doc.find("root");
    auto elements = doc.find("elements");
    // When both are present, "root" is built and "elements" is ignored.
    if (root != doc.end()) {
        if (UIElement* e = builder.Build(*root, parent, "", 0)) {
            result.roots.push_back(e);
        }
    } else if (elements != doc.end() && elements->is_array()) {
        std::size_t i = 0;
        for (const Json& desc : *elements) {
            // The index advances even when an element fails, so it stays the position in the
            // file's list.
            if (UIElement* e = builder.Build(desc, parent, "", i++)) {
                result.roots.push_back(e);
            }
        }
    } else {
        builder.Error({}, "expected \"root\" (an element) or \"elements\" (a list)");
    }
    builder.Finish();
    // Erased only after Finish, since the builder was given JSON that lives in doc.
    for (const char* built : {"root", "elements", "templates"}) {
        doc.erase(built);
    }
    result.sections = std::make_shared<const Json>(std::move(doc));
    return result;
}

}  // namespace vc::engine
