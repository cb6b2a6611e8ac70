#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/format/Culture.h"
#include "engine/format/FormatArg.h"

namespace vc::engine {

// .NET-style composite and numeric formatting.
//
// Composite: "{index[,alignment][:format]}" items, "{{" and "}}" for braces. Numbers take the
// standard formats D[n], N[n], F[n], G[n], X[n] (no format: the general form, up to 15
// significant digits for doubles) or a custom pattern of "#", "0", "," (group separator in
// the integer part; before the decimal point it divides by 1000), ".", "%", "\" escapes,
// quoted literals and ";" sections. Texts ignore the format. Doubles are taken to 15
// significant digits and then rounded half away from zero.
//
// A malformed format never throws: the bad item is copied to the output as written and the
// format string is logged once.
class Format {
public:
    Format() = delete;

    template <typename... Args>
    static std::string Composite(const Culture& culture, std::string_view format,
                                 const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return CompositeArgs(culture, format, list);
    }

    // Composite formatting with Culture::Current().
    template <typename... Args>
    static std::string Composite(std::string_view format, const Args&... args) {
        return Composite(Culture::Current(), format, args...);
    }

    static std::string CompositeArgs(const Culture& culture, std::string_view format,
                                     std::span<const FormatArg> args);

    // One value with a standard or custom numeric format ("N2", "#,#.##", "" for general).
    // A pattern the value cannot take is logged once and the general form written instead.
    static std::string Number(double value, std::string_view pattern,
                              const Culture& culture = Culture::Current());

    // One argument as a composite item would write it (without alignment).
    static std::string Value(const FormatArg& value, std::string_view pattern,
                             const Culture& culture = Culture::Current());
};

}  // namespace vc::engine
