#pragma once

#include <algorithm>
#include <map>
#include <stack>
#include <type_traits>
#include <vector>

namespace vc {

// Utilities over lists of keyed items (anything with a Key() member, held by pointer or value).
struct ListExtention {
    template <typename Item>
    static auto KeyOf(const Item& item) {
        if constexpr (std::is_pointer_v<Item>) {
            return item->Key();
        } else {
            return item.Key();
        }
    }

    // The first item with the key, or a default-constructed item (null for pointers).
    template <typename Item, typename K>
    static Item Get(const std::vector<Item>& list, const K& key) {
        for (const auto& item : list) {
            if (KeyOf(item) == key) {
                return item;
            }
        }
        return Item{};
    }

    // A repeated key keeps its first item.
    template <typename Item, typename K>
    static void ConvertToDict(const std::vector<Item>& list, std::map<K, Item>& dict) {
        dict.clear();
        for (const auto& item : list) {
            dict.emplace(KeyOf(item), item);
        }
    }

    template <typename Item>
    static int CountOf(const std::vector<Item>& list, const Item& element) {
        return static_cast<int>(std::count(list.begin(), list.end(), element));
    }

    // Popping yields the last item first.
    template <typename Item>
    static std::stack<Item> ToStack(const std::vector<Item>& list) {
        std::stack<Item> result;
        for (const auto& item : list) {
            result.push(item);
        }
        return result;
    }

    // Popping yields the list's order.
    template <typename Item>
    static std::stack<Item> ToRevStack(const std::vector<Item>& list) {
        std::stack<Item> result;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            result.push(*it);
        }
        return result;
    }
};

}  // namespace vc
