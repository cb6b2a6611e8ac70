#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GraphicTypes.h"

namespace vc::engine {

class Theme;
class UILayoutLoader;

// A name of an enumeration value as layouts spell it.
template <typename E>
struct Named {
    std::string_view name;
    E value;
};

// Reads the values of one layout load. Each reader logs (naming the file, the element's path and
// the field) and returns false when the value does not fit; the load counts the problems.
class LayoutValueReader {
public:
    using Json = nlohmann::json;

    struct Where {
        std::string path;
        std::string field;
    };
    // Which theme table a "@name" number comes from.
    enum class Group { Value, FontSize, Radius, Spacing };

    LayoutValueReader(const UILayoutLoader& loader, std::string_view source, int& errors)
        : _loader(loader), _source(source), _errors(errors) {}

    void Error(const Where& where, std::string_view what);

    bool Bool(const Json& v, const Where& w, bool& out);
    bool Int(const Json& v, const Where& w, int& out);
    bool String(const Json& v, const Where& w, std::string& out);
    bool Float(const Json& v, const Where& w, float& out, Group group = Group::Value);
    bool Vec2(const Json& v, const Where& w, Vector2& out);
    bool BoolPair(const Json& v, const Where& w, bool& a, bool& b);
    bool Colour(const Json& v, const Where& w, Color& out);
    // False (nothing set) when any field of a shadow object is wrong.
    bool Shadow(const Json& v, const Where& w, ShadowStyle& out);

    template <typename E, std::size_t N>
    bool Enum(const Json& v, const Where& w, const std::array<Named<E>, N>& table, E& out) {
        if (v.is_string()) {
            for (const auto& entry : table) {
                if (entry.name == v.get_ref<const std::string&>()) {
                    out = entry.value;
                    return true;
                }
            }
        }
        std::string list;
        for (const auto& entry : table) {
            list += (list.empty() ? "" : ", ") + std::string(entry.name);
        }
        Error(w, "expected one of " + list);
        return false;
    }

    // The theme "@name" values come from.
    const Theme& ThemeInUse() const;

protected:
    static bool ThemeName(const std::string& s) { return s.size() > 1 && s[0] == '@'; }

    const UILayoutLoader& _loader;

private:
    std::string _source;
    int& _errors;
};

}  // namespace vc::engine
