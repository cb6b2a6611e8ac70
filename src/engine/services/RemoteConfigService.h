#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vc::engine {

enum class RemoteConfigStatus { Completed, Failed, Cancelled };

struct RemoteConfigResult {
    RemoteConfigStatus status = RemoteConfigStatus::Completed;
    std::string message;

    bool Succeeded() const { return status == RemoteConfigStatus::Completed; }
};

// A value as the remote document holds it.
using RemoteConfigEntry = std::variant<std::string, std::int64_t, double, bool>;

// Remote configuration: fetch a set of values, activate it, read the active values by key.
// Every callback runs exactly once, later, on the main thread (through MainThreadQueue), and
// never after the service is destroyed. Implementations bound every request in time, so a
// fetch always completes.
class RemoteConfigService {
public:
    using AvailabilityCallback = std::function<void(bool available)>;
    using ResultCallback = std::function<void(const RemoteConfigResult&)>;

    virtual ~RemoteConfigService() = default;

    virtual void CheckDependencies(AvailabilityCallback callback) = 0;
    virtual bool IsReachable() const = 0;
    // A cache expiry of 0 always asks the source again.
    virtual void FetchAsync(std::int64_t cacheExpirySeconds, ResultCallback callback) = 0;
    // Makes the last fetched values the active ones. Completes even when nothing new was
    // fetched; the active values then stay as they were.
    virtual void ActivateAsync(ResultCallback callback) = 0;
    // The active value under the key, if any.
    virtual std::optional<RemoteConfigEntry> GetValue(std::string_view key) const = 0;
    // Blocks until a fetch in flight has posted its completion to the main thread (within the
    // request's own time limits). The headless driver calls it before each frame, so a run on
    // the manual clock sees the same frames whatever the network's speed.
    virtual void AwaitFetch() {}

    // Typed reads of the active values. Missing or unconvertible: empty, 0, false.
    std::string GetString(std::string_view key) const {
        return TryGetString(key).value_or(std::string());
    }
    std::int64_t GetLong(std::string_view key) const { return TryGetLong(key).value_or(0); }
    bool GetBool(std::string_view key) const { return TryGetBool(key).value_or(false); }

    std::optional<std::string> TryGetString(std::string_view key) const {
        std::optional<RemoteConfigEntry> entry = GetValue(key);
        if (!entry) {
            return std::nullopt;
        }
        return std::visit(
            [](const auto& v) -> std::string {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    return v;
                } else if constexpr (std::is_same_v<T, bool>) {
                    return v ? "true" : "false";
                } else {
                    return std::to_string(v);
                }
            },
            *entry);
    }

    std::optional<std::int64_t> TryGetLong(std::string_view key) const {
        std::optional<RemoteConfigEntry> entry = GetValue(key);
        if (!entry) {
            return std::nullopt;
        }
        if (const auto* i = std::get_if<std::int64_t>(&*entry)) {
            return *i;
        }
        if (const auto* d = std::get_if<double>(&*entry)) {
            // Only whole numbers in range; 2.5 is not a count.
            if (std::isfinite(*d) && std::trunc(*d) == *d && std::fabs(*d) < 9.2e18) {
                return static_cast<std::int64_t>(*d);
            }
            return std::nullopt;
        }
        if (const auto* s = std::get_if<std::string>(&*entry)) {
            std::int64_t value = 0;
            auto [ptr, ec] = std::from_chars(s->data(), s->data() + s->size(), value);
            if (ec == std::errc() && ptr == s->data() + s->size() && !s->empty()) {
                return value;
            }
        }
        return std::nullopt;
    }

    std::optional<bool> TryGetBool(std::string_view key) const {
        std::optional<RemoteConfigEntry> entry = GetValue(key);
        if (!entry) {
            return std::nullopt;
        }
        if (const auto* b = std::get_if<bool>(&*entry)) {
            return *b;
        }
        if (const auto* i = std::get_if<std::int64_t>(&*entry)) {
            if (*i == 0 || *i == 1) {
                return *i == 1;
            }
            return std::nullopt;
        }
        if (const auto* s = std::get_if<std::string>(&*entry)) {
            if (*s == "true" || *s == "1") {
                return true;
            }
            if (*s == "false" || *s == "0") {
                return false;
            }
        }
        return std::nullopt;
    }
};

}  // namespace vc::engine
