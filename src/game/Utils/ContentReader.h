#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/TextFile.h"
#include "game/Enums/EnumInfo.h"

namespace vc {

// Reads fields of a content file and reports each problem once as
// "<what> <file>: <entry>: <field>: <problem>". Include only from .cpp files (it needs JSON).
class ContentReader {
public:
    using Json = nlohmann::json;

    ContentReader(std::string_view what, std::string_view source) : _what(what), _source(source) {}

    void Error(const std::string& entry, std::string_view field, std::string_view problem);
    int Errors() const { return _errors; }

    // Each reader logs and yields nothing when the field is missing or of the wrong kind.
    std::optional<std::string> Text(const Json& object, std::string_view field,
                                    const std::string& entry, bool required = true);
    std::optional<double> Number(const Json& object, std::string_view field,
                                 const std::string& entry, bool required = true);
    std::optional<std::int32_t> Int(const Json& object, std::string_view field,
                                    const std::string& entry, bool required = true);
    std::optional<bool> Bool(const Json& object, std::string_view field, const std::string& entry,
                             bool required = true);
    // Fields the reader does not know are reported, so a misspelt one does not pass silently.
    void CheckFields(const Json& object, std::initializer_list<std::string_view> known,
                     const std::string& entry);

    template <typename E>
    std::optional<E> Enum(const Json& object, std::string_view field, const std::string& entry,
                          bool required = true) {
        std::optional<std::string> name = Text(object, field, entry, required);
        if (!name) {
            return std::nullopt;
        }
        std::optional<E> value = EnumParse<E>(*name);
        if (!value || EnumName(*value) != *name) {
            Error(entry, field,
                  "unknown " + std::string(EnumInfo<E>::kTypeName) + " \"" + *name + "\"");
            return std::nullopt;
        }
        return value;
    }

    // The document, or null (logged) when the text is not a JSON object.
    static bool Parse(std::string_view text, Json& out);

    // Parses the text into doc and reports its unknown top-level fields; false (logged) when the
    // text is not a JSON object.
    bool Open(std::string_view text, Json& doc, std::initializer_list<std::string_view> known);
    // The non-empty list in field, or null (logged as "<field>: <expected>").
    const Json* List(const Json& object, std::string_view field, std::string_view expected);

    // Reads the file and hands its text to parse(text, path, out); out is emptied when the file
    // cannot be read.
    template <typename T, typename ParseFn>
    static bool Load(const std::string& path, std::string_view what, T& out, ParseFn parse) {
        auto text = engine::ReadTextFile(path, what);
        if (!text) {
            out = {};
            return false;
        }
        return parse(*text, path, out);
    }

private:
    // The field, or null when it is missing (logged when required).
    const Json* Find(const Json& object, std::string_view field, const std::string& entry,
                     bool required);

    std::string _what;
    std::string _source;
    int _errors = 0;
};

}  // namespace vc
