#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vc::engine {

using SubscriptionToken = std::uint64_t;

// Which handlers an invocation runs when handlers unsubscribe during the call.
enum class RemovalDuringInvoke {
    Skip,  // a handler removed by an earlier one is not run
    Run,   // every handler subscribed when the call started runs
};

// A list of callbacks. Subscribers run in subscription order over a snapshot taken when Invoke
// starts, so a handler may subscribe or unsubscribe others; handlers subscribed during the call
// run from the next one. Invoking an event without subscribers does nothing. Invoke touches no
// member after it has taken its snapshot when removed handlers run, so a handler may destroy the
// event's owner.
template <RemovalDuringInvoke kRemoval, typename... Args>
class BasicEvent {
public:
    using Handler = std::function<void(Args...)>;

    BasicEvent() = default;
    // A copy has its own lifetime: subscriptions made on the original do not reach it.
    BasicEvent(const BasicEvent& other) : _entries(other._entries), _nextToken(other._nextToken) {}
    BasicEvent& operator=(const BasicEvent& other) {
        if (this != &other) {
            _entries = other._entries;
            _nextToken = other._nextToken;
        }
        return *this;
    }

    // Expires when the event is destroyed, so a subscription list can tell whether it may still
    // unsubscribe.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

    SubscriptionToken Subscribe(Handler handler) {
        SubscriptionToken token = ++_nextToken;
        _entries.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    void Unsubscribe(SubscriptionToken token) {
        std::erase_if(_entries, [token](const Entry& e) { return e.token == token; });
    }

    void Clear() { _entries.clear(); }

    bool HasSubscribers() const { return !_entries.empty(); }
    std::size_t SubscriberCount() const { return _entries.size(); }

    void Invoke(Args... args) const {
        if (_entries.empty()) {
            return;
        }
        std::vector<Entry> snapshot = _entries;
        for (const Entry& entry : snapshot) {
            if constexpr (kRemoval == RemovalDuringInvoke::Skip) {
                if (!IsSubscribed(entry.token)) {
                    continue;
                }
            }
            (*entry.handler)(args...);
        }
    }

    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        SubscriptionToken token;
        std::shared_ptr<Handler> handler;
    };

    bool IsSubscribed(SubscriptionToken token) const {
        for (const Entry& e : _entries) {
            if (e.token == token) {
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> _entries;
    SubscriptionToken _nextToken = 0;
    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
};

// The game's events.
template <typename... Args>
using Action = BasicEvent<RemovalDuringInvoke::Skip, Args...>;

}  // namespace vc::engine
