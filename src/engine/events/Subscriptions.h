#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/events/Action.h"

namespace vc::engine {

// The subscriptions one owner made. Everything is disconnected when the list is cleared or
// destroyed; an event that was destroyed first is skipped.
class Subscriptions {
public:
    Subscriptions() = default;
    ~Subscriptions() { Clear(); }
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    template <RemovalDuringInvoke kRemoval, typename... Args, typename Handler>
    void Add(BasicEvent<kRemoval, Args...>& event, Handler&& handler) {
        SubscriptionToken token = event.Subscribe(std::forward<Handler>(handler));
        std::weak_ptr<const void> lifetime = event.Lifetime();
        _disconnects.emplace_back([&event, token, lifetime] {
            if (!lifetime.expired()) {
                event.Unsubscribe(token);
            }
        });
    }

    void Clear() {
        std::vector<std::function<void()>> disconnects = std::move(_disconnects);
        _disconnects.clear();
        for (auto& disconnect : disconnects) {
            disconnect();
        }
    }

    std::size_t Count() const { return _disconnects.size(); }

private:
    std::vector<std::function<void()>> _disconnects;
};

}  // namespace vc::engine
