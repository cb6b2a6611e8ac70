/*
 * Builds one pop-up from a JSON file that holds both a UI layout and a popUp section. Build checks
 * the section, lets the loader create the elements, then uses SectionReader to find the elements
 * named by paths and hand them to a new PopUpBucket. An unreadable file, invalid JSON, a missing
 * section, an empty layout or a bad key ends in null; a fault in an optional field costs only that
 * piece. Paths are looked up from the layout's root, so the layout has to be loaded before they
 * are read.
 */
#include "game/Modules/PopUpSystem/PopUpFactory.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Modules/PopUpSystem/PopUpBucket.h"

namespace vc {
namespace {

using Json = nlohmann::json;

// Reads the parts of the popUp section and logs problems under the file's name and the field's
// path. It keeps a reference to the root element, so it must not outlive that element.
class SectionReader {
public:
    SectionReader(std::string source, engine::UIElement& root)
        : _source(std::move(source)), _root(root) {}

    void Error(const std::string& field, const std::string& what) const {
        engine::Log::Error("Pop-up " + _source + ": popUp." + field + ": " + what);
    }

    // The element at a path below the root that carries component T, or null (logged).
    template <typename T>
    engine::UIElement* Element(const Json& value, const std::string& field,
                               const char* component) const {
        if (!value.is_string()) {
            Error(field, "expected the path of an element");
            return nullptr;
        }
        const std::string path = value.get<std::string>();
        // Both "." and an empty path mean the root itself; other paths are searched below it.
        engine::UIElement* e = path == "." || path.empty() ? &_root : _root.Find(path);
        if (e == nullptr) {
            Error(field, "no element \"" + path + "\" in the layout");
            return nullptr;
        }
        if (e->Get<T>() == nullptr) {
            Error(field, "\"" + path + "\" has no " + component);
            return nullptr;
        }
        return e;
    }

    // Leaves out unchanged on failure. An empty field stands for the section itself and is
    // reported as popUp.key, while the field buttons[1] gives popUp.buttons[1].key.
    template <typename E>
    bool Key(const Json& entry, const std::string& field, E& out) const {
        const std::string name = field.empty() ? "key" : field + ".key";
        auto it = entry.find("key");
        if (it == entry.end() || !it->is_string()) {
            Error(name, "missing or not a string");
            return false;
        }
        auto parsed = EnumParse<E>(it->get<std::string>());
        if (!parsed) {
            Error(name, "\"" + it->get<std::string>() + "\" is not a " +
                            std::string(EnumInfo<E>::kTypeName) + " member");
            return false;
        }
        out = *parsed;
        return true;
    }

    // A missing list is allowed and not logged; a value of another type is. Both give null. The
    // returned pointer points into the parsed document and is valid only while that lives.
    const Json* List(const Json& section, const char* field) const {
        auto it = section.find(field);
        if (it == section.end()) {
            return nullptr;
        }
        if (!it->is_array()) {
            Error(field, "expected a list");
            return nullptr;
        }
        return &*it;
    }

    void Buttons(const Json& section, PopUpBucket& popUp) const {
        const Json* list = List(section, "buttons");
        if (list == nullptr) {
            return;
        }
        popUp.UseButtonsComponent = true;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& entry = (*list)[i];
            const std::string field = "buttons[" + std::to_string(i) + "]";
            ButtonEnum key = ButtonEnum::Default;
            if (!entry.is_object() || !Key(entry, field, key)) {
                continue;
            }
            // A value of the wrong type is logged and leaves false, so the button is kept but does
            // not close the pop-up.
            bool closes = false;
            if (auto c = entry.find("closeAutomatically"); c != entry.end()) {
                if (c->is_boolean()) {
                    closes = c->get<bool>();
                } else {
                    Error(field + ".closeAutomatically", "expected true or false");
                }
            }
            auto path = entry.find("path");
            engine::UIElement* button =
                path != entry.end() ? Element<engine::Button>(*path, field + ".path", "Button")
                                    : nullptr;
            if (path == entry.end()) {
                Error(field + ".path", "missing");
            }
            if (button != nullptr) {
                popUp.ButtonProps.Buckets.emplace_back(key, button, closes);
            }
        }
    }

    void Texts(const Json& section, PopUpBucket& popUp) const {
        const Json* list = List(section, "texts");
        if (list == nullptr) {
            return;
        }
        popUp.UseMutableTextsComponent = true;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& entry = (*list)[i];
            const std::string field = "texts[" + std::to_string(i) + "]";
            PopUpTextEnum key = PopUpTextEnum::MainInfo;
            if (!entry.is_object() || !Key(entry, field, key)) {
                continue;
            }
            auto path = entry.find("path");
            if (path == entry.end()) {
                Error(field + ".path", "missing");
                continue;
            }
            if (engine::UIElement* text = Element<engine::Text>(*path, field + ".path", "Text")) {
                popUp.TextProps.TextsToChange.emplace_back(key, text);
            }
        }
    }

    void Animation(const Json& section, PopUpBucket& popUp, engine::TweenManager* tweens) const {
        auto it = section.find("animation");
        if (it == section.end()) {
            return;
        }
        if (!it->is_object()) {
            Error("animation", "expected an object");
            return;
        }
        popUp.UseAnimationsComponent = true;
        const Json& a = *it;
        // Unlike Element, a missing field gives null without a log, since each animated part is
        // optional, and no component is checked.
        auto element = [&](const char* field) -> engine::UIElement* {
            auto f = a.find(field);
            if (f == a.end()) {
                return nullptr;
            }
            if (!f->is_string()) {
                Error(std::string("animation.") + field, "expected the path of an element");
                return nullptr;
            }
            const std::string path = f->get<std::string>();
            engine::UIElement* e = path == "." || path.empty() ? &_root : _root.Find(path);
            if (e == nullptr) {
                Error(std::string("animation.") + field, "no element \"" + path + "\"");
            }
            return e;
        };
        engine::UIElement* scale = element("scale");
        engine::UIElement* fade = element("fade");
        // Opacity is set through the CanvasGroup. Without one the fade is dropped, and the scale
        // and spinner still run.
        if (fade != nullptr && fade->Get<engine::CanvasGroup>() == nullptr) {
            Error("animation.fade", "the element has no CanvasGroup");
            fade = nullptr;
        }
        popUp.Animator.Bind(tweens, scale, fade, element("spinner"));
        if (auto hold = a.find("hold"); hold != a.end()) {
            // A missing or refused hold leaves 0, and the pop-up then stays until something closes
            // it.
            if (hold->is_number() && hold->get<float>() >= 0.0f) {
                popUp.Animator.SetHold(hold->get<float>());
                // A toast closes itself once it has faded out.
                popUp.Animator.SetFinishedCallback([&popUp] { popUp.Close(); });
            } else {
                Error("animation.hold", "expected seconds (0 or more)");
            }
        }
        // Catches misspelled names, which the lookups above would treat as absent.
        for (const auto& [key, value] : a.items()) {
            if (key != "scale" && key != "fade" && key != "spinner" && key != "hold") {
                Error("animation." + key, "unknown field");
            }
        }
    }

private:
    std::string _source;
    engine::UIElement& _root;
};

}  // namespace

// Returns null before touching layout if the text or its popUp section is bad. On success the
// caller owns the pop-up, and layout gives the elements created under parent.
std::unique_ptr<PopUpBucket> PopUpFactory::Build(const std::string& file, engine::UIElement& parent,
                                                 engine::UILayoutResult& layout) {
    std::string text;
    if (!_loader.ReadText(file, text)) {
        return nullptr;
    }
    const std::string source = _loader.Resolve(file);
    // With exceptions turned off, bad JSON gives a discarded value instead of a throw.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("Pop-up " + source + ": not a valid JSON object");
        return nullptr;
    }
    // Checked before loading, so a file without the section creates no elements.
    auto sectionIt = doc.find("popUp");
    if (sectionIt == doc.end() || !sectionIt->is_object()) {
        engine::Log::Error("Pop-up " + source + ": popUp: missing or not an object");
        return nullptr;
    }
    const Json& section = *sectionIt;
    layout = _loader.LoadString(text, parent, source);
    engine::UIElement* root = layout.Root();
    if (root == nullptr) {
        engine::Log::Error("Pop-up " + source + ": the layout built nothing");
        return nullptr;
    }
    SectionReader reader(source, *root);
    PopUpEnum key = PopUpEnum::Default;
    if (!reader.Key(section, "", key)) {
        // The elements exist by now, so the root is destroyed and the list cleared, leaving the
        // caller no pointer to it.
        root->Destroy();
        layout.roots.clear();
        return nullptr;
    }
    // Must list every field read below; one left out would still work but be logged as unknown.
    static constexpr std::array<std::string_view, 8> kFields{
        "key", "addToOpeningQueue", "canvas", "buttons", "texts", "animation", "slider", "image"};
    for (const auto& [field, value] : section.items()) {
        if (std::find(kFields.begin(), kFields.end(), field) == kFields.end()) {
            reader.Error(field, "unknown field");
        }
    }

    // Without a canvas field the root's own Canvas is the surface. A bad path or a root with no
    // Canvas gives null, which the fallback below handles.
    engine::UIElement* canvas = root;
    if (auto c = section.find("canvas"); c != section.end()) {
        canvas = reader.Element<engine::Canvas>(*c, "canvas", "Canvas");
    } else if (root->Get<engine::Canvas>() == nullptr) {
        reader.Error("canvas", "the root has no Canvas");
        canvas = nullptr;
    }
    if (canvas == nullptr) {
        canvas = root;  // a surface of its own, so the pop-up can still hide
        root->Add<engine::Canvas>();
    }
    // IsOpen reads this flag, so a new pop-up starts closed and hidden until Open.
    canvas->Get<engine::Canvas>()->SetEnabled(false);

    auto popUp = std::make_unique<PopUpBucket>(key, canvas);
    if (auto q = section.find("addToOpeningQueue"); q != section.end()) {
        if (q->is_boolean()) {
            popUp->AddToOpeningQueue = q->get<bool>();
        } else {
            reader.Error("addToOpeningQueue", "expected true or false");
        }
    }
    reader.Buttons(section, *popUp);
    reader.Texts(section, *popUp);
    reader.Animation(section, *popUp, _tweens);
    if (auto s = section.find("slider"); s != section.end()) {
        // The flag goes on even when the element is refused; the slider setters then find no
        // slider and do nothing.
        popUp->UseProgressSlider = true;
        popUp->ProgressSlider = reader.Element<engine::Slider>(*s, "slider", "Slider");
    }
    if (auto i = section.find("image"); i != section.end()) {
        popUp->UseMutableImageComponent = true;
        popUp->MutableImage = reader.Element<engine::Image>(*i, "image", "Image");
    }
    // OpeningQueueAction is still empty here, and until it is set Open shows even a queued pop-up
    // at once.
    return popUp;
}

}  // namespace vc
