#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/events/Action.h"

namespace vc::engine {

// The event type of UI controls (a button's onClick, a slider's onValueChanged). Same interface
// as Action, with one difference that pop-up buttons rely on: an invocation runs every handler
// that was subscribed when it started, in subscription order, even one that an earlier handler
// unsubscribes during the call. Handlers subscribed during the call run from the next one.
// Invoke touches no member after it has taken its snapshot, so a handler may destroy the control.
template <typename... Args>
class UIEvent {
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
        std::vector<std::shared_ptr<Handler>> snapshot;
        snapshot.reserve(_entries.size());
        for (const Entry& entry : _entries) {
            snapshot.push_back(entry.handler);
        }
        for (const std::shared_ptr<Handler>& handler : snapshot) {
            (*handler)(args...);
        }
    }

    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        SubscriptionToken token;
        std::shared_ptr<Handler> handler;
    };

    std::vector<Entry> _entries;
    SubscriptionToken _nextToken = 0;
};

}  // namespace vc::engine
