/*
 * Collects callbacks under a mutex and runs them in posting order on whichever thread calls Drain.
 */
#include "engine/events/MainThreadQueue.h"

namespace vc::engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

int MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        // Swapping empties the queue under a brief lock; the callbacks then run unlocked, so they
        // may call Post without deadlock, and that work waits for the next Drain.
        batch.swap(_pending);
    }
    for (auto& work : batch) {
        work();
    }
    return static_cast<int>(batch.size());
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(_mutex);
    return _pending.empty();
}

}  // namespace vc::engine
