/*
 * Reads typed fields out of parsed JSON and turns each problem into a log line and a count instead
 * of an exception. Open parses the text and checks the top-level names, after which the typed
 * readers fetch single values, sharing one lookup helper. Problems go through Error, which raises
 * the count, so a caller can read on past a bad field and look at Errors() at the end.
 */
#include "game/Utils/ContentReader.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace vc {

// Empty parts are left out together with their colon. With what "Rooms", source "a.json", entry
// "hall", field "price" and problem "missing", the line reads "Rooms a.json: hall: price:
// missing"; without entry and field it is "Rooms a.json: missing".
void ContentReader::Error(const std::string& entry, std::string_view field,
                          std::string_view problem) {
    std::string message = _what + " " + _source + ": ";
    if (!entry.empty()) {
        message += entry + ": ";
    }
    if (!field.empty()) {
        message += std::string(field) + ": ";
    }
    engine::Log::Error(message + std::string(problem));
    ++_errors;
}

std::optional<std::string> ContentReader::Text(const Json& object, std::string_view field,
                                               const std::string& entry, bool required) {
    const Json* it = Find(object, field, entry, required);
    if (it == nullptr) {
        return std::nullopt;
    }
    // The type test has to come first, because get_ref throws on a value that is not a string.
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
        Error(entry, field, "expected a non-empty text");
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::optional<double> ContentReader::Number(const Json& object, std::string_view field,
                                            const std::string& entry, bool required) {
    const Json* it = Find(object, field, entry, required);
    if (it == nullptr) {
        return std::nullopt;
    }
    // Whole numbers pass as well: 3 is read as 3.0.
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        Error(entry, field, "expected a number");
        return std::nullopt;
    }
    return it->get<double>();
}

std::optional<std::int32_t> ContentReader::Int(const Json& object, std::string_view field,
                                               const std::string& entry, bool required) {
    const Json* it = Find(object, field, entry, required);
    if (it == nullptr) {
        return std::nullopt;
    }
    // The test is on the stored JSON type, so 2.0 is refused although its value is whole.
    if (!it->is_number_integer() || it->get<std::int64_t>() < INT32_MIN ||
        it->get<std::int64_t>() > INT32_MAX) {
        Error(entry, field, "expected a whole number");
        return std::nullopt;
    }
    return static_cast<std::int32_t>(it->get<std::int64_t>());
}

std::optional<bool> ContentReader::Bool(const Json& object, std::string_view field,
                                        const std::string& entry, bool required) {
    const Json* it = Find(object, field, entry, required);
    if (it == nullptr) {
        return std::nullopt;
    }
    if (!it->is_boolean()) {
        Error(entry, field, "expected true or false");
        return std::nullopt;
    }
    return it->get<bool>();
}

const ContentReader::Json* ContentReader::Find(const Json& object, std::string_view field,
                                               const std::string& entry, bool required) {
    // On a value that is not an object, find returns end(), so the field counts as missing instead
    // of throwing.
    auto it = object.find(field);
    if (it == object.end()) {
        // An optional field is forgiven only for being absent. One present as null is still found,
        // and then fails the caller's type test and is logged.
        if (required) {
            Error(entry, field, "missing");
        }
        return nullptr;
    }
    // Points into the caller's document, so it is valid only while that document lives unchanged.
    return &*it;
}

void ContentReader::CheckFields(const Json& object, std::initializer_list<std::string_view> known,
                                const std::string& entry) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Error(entry, key, "unknown field");
        }
    }
}

bool ContentReader::Parse(std::string_view text, Json& out) {
    // The false argument turns parse exceptions off: malformed text gives a discarded value,
    // tested below. Nothing is logged here, since a static method has no count or source name;
    // Open adds the report.
    out = Json::parse(text, nullptr, false);
    return !out.is_discarded() && out.is_object();
}

bool ContentReader::Open(std::string_view text, Json& doc,
                         std::initializer_list<std::string_view> known) {
    if (!Parse(text, doc)) {
        Error("", "", "not a JSON object");
        return false;
    }
    // Unknown fields raise the error count but do not make Open fail.
    CheckFields(doc, known, "");
    return true;
}

const ContentReader::Json* ContentReader::List(const Json& object, std::string_view field,
                                               std::string_view expected) {
    auto it = object.find(field);
    // An empty list is refused like a missing one, so a caller that gets a pointer has at least
    // one element.
    if (it == object.end() || !it->is_array() || it->empty()) {
        Error(std::string(field), "", expected);
        return nullptr;
    }
    return &*it;
}

}  // namespace vc
