/*
 * Stores a tree pointer and an id, and looks the element up again on each Get instead of keeping
 * its address.
 */
#include "engine/ui/ElementRef.h"

#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"

namespace vc::engine {

ElementRef::ElementRef(UIElement* element) {
    if (element != nullptr) {
        _tree = &element->Tree();
        _id = element->Id();
    }
}

UIElement* ElementRef::Get() const {
    return _tree != nullptr ? _tree->ElementById(_id) : nullptr;
}

}  // namespace vc::engine
