#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vc::engine {

// The interface languages the game ships, by the number the preference store keeps.
enum class Language : std::int32_t {
    English = 0,
    Russian = 1,
};

// "en" / "ru": the name of the language's table in content/localization.
constexpr std::string_view LanguageCode(Language language) {
    return language == Language::Russian ? "ru" : "en";
}

// "English" / "Russian".
constexpr std::string_view LanguageName(Language language) {
    return language == Language::Russian ? "Russian" : "English";
}

constexpr std::optional<Language> LanguageFromCode(std::string_view code) {
    if (code == "en") {
        return Language::English;
    }
    if (code == "ru") {
        return Language::Russian;
    }
    return std::nullopt;
}

constexpr std::optional<Language> LanguageFromInt(std::int64_t value) {
    if (value == 0) {
        return Language::English;
    }
    if (value == 1) {
        return Language::Russian;
    }
    return std::nullopt;
}

}  // namespace vc::engine
