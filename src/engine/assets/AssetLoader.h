#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Task.h"

namespace vc::engine {

// Loads content by address, asynchronously: a load completes on the main thread in a later
// frame (Update), never inside the call. Addresses are registered from content at start; an
// unknown address completes as failed. Loaded addresses are reference counted.
class AssetLoader {
public:
    void Register(std::string address);
    bool IsRegistered(std::string_view address) const;

    // True in the task when the address could be loaded.
    Task<bool> LoadAsync(std::string_view address);
    void Release(std::string_view address);
    int References(std::string_view address) const;

    // Completes the loads requested before this frame.
    void Update();
    std::size_t PendingCount() const { return _pending.size(); }

private:
    struct Pending {
        std::string address;
        Task<bool> task;
    };
    std::set<std::string, std::less<>> _known;
    std::map<std::string, int, std::less<>> _references;
    std::vector<Pending> _pending;
};

}  // namespace vc::engine
