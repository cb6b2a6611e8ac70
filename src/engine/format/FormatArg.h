#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace vc::engine {

// Integer types other than bool and char (those format as "True"/"False" and as a letter).
template <typename T>
concept FormatInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

// One argument of a composite format: a whole number, a double or a text.
class FormatArg {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    template <FormatInteger T>
    FormatArg(T value) : _value(static_cast<std::int64_t>(value)) {}
    FormatArg(double value) : _value(value) {}
    // A float keeps the digits it was written with (0.1f is 0.1, not 0.100000001490116).
    FormatArg(float value);
    FormatArg(bool value) : _value(std::string(value ? "True" : "False")) {}
    FormatArg(char value) : _value(std::string(1, value)) {}
    FormatArg(const char* value) : _value(std::string(value ? value : "")) {}
    FormatArg(std::string_view value) : _value(std::string(value)) {}
    FormatArg(std::string value) : _value(std::move(value)) {}

    const Value& Get() const { return _value; }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsDouble() const { return std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }

private:
    Value _value;
};

}  // namespace vc::engine
