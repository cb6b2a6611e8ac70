#pragma once

namespace vc {

// An item looked up by an enumeration key.
template <typename TKey>
class IContentable {
public:
    virtual ~IContentable() = default;
    virtual TKey Key() const = 0;
};

}  // namespace vc
