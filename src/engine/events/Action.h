#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vc::engine {

using SubscriptionToken = std::uint64_t;

// A list of callbacks. Subscribers run in subscription order over a snapshot taken when
// Invoke starts, so a handler may subscribe or unsubscribe others (a handler removed during
// the call is skipped). Invoking an event without subscribers does nothing.
template <typename... Args>
class Action {
public:
    using Handler = std::function<void(Args...)>;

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
            if (!IsSubscribed(entry.token)) {
                continue;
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
};

}  // namespace vc::engine
