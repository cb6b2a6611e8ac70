#pragma once

#include <deque>
#include <vector>

namespace vc {

// A rotating first-in first-out pool.
template <typename T>
class EnqueuePoolData {
public:
    EnqueuePoolData() = default;
    explicit EnqueuePoolData(const std::vector<T>& items) : PoolQueue(items.begin(), items.end()) {}

    // Takes the front item and queues it again at the back; an empty pool yields T{}.
    T GetPoolObject() {
        if (PoolQueue.empty()) {
            return T{};
        }
        T item = PoolQueue.front();
        PoolQueue.pop_front();
        PoolQueue.push_back(item);
        return item;
    }
    void Add(const T& item) { PoolQueue.push_back(item); }
    // An empty pool yields T{} rather than failing.
    T DequeueItem() {
        if (PoolQueue.empty()) {
            return T{};
        }
        T item = PoolQueue.front();
        PoolQueue.pop_front();
        return item;
    }
    int GetLength() const { return static_cast<int>(PoolQueue.size()); }
    void ClearQueue() { PoolQueue.clear(); }

    std::deque<T> PoolQueue;
};

}  // namespace vc
