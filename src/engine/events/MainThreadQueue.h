#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace vc::engine {

// Completions of work done off the main thread (HTTP fetches) are posted here and run by the
// frame loop, so game code never sees another thread.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs everything posted so far; returns how many items ran.
    int Drain();
    bool Empty() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

}  // namespace vc::engine
