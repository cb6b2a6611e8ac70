/*
 * Implements the element tree: each element owns its children and its components, and points back
 * to its parent and to the shared tree it registers with. Moving an element means taking its
 * owning pointer out of the parent's child list and then either storing it elsewhere or letting it
 * go, which destroys the subtree. Structural changes mark the tree's layout dirty, and component
 * or active changes mark its drawing layers dirty. The root is the element without a parent, and
 * it can't be moved, cloned or destroyed through these calls.
 */
#include "engine/ui/UIElement.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/ui/UITree.h"

namespace vc::engine {

UIElement::UIElement(UITree& tree, UIElement* parent, std::string name)
    : _tree(&tree), _parent(parent), _id(0), _name(std::move(name)), _transform(*this) {
    _id = tree.Register(*this);
}

UIElement::~UIElement() {
    // Children first, then components, so that a component never outlives its element's
    // registration and nothing below refers to a half-destroyed parent.
    _children.clear();
    for (std::size_t kind = 0; kind < kUIComponentKindCount; ++kind) {
        Detach(kind);
    }
    _tree->Unregister(*this);
}

// The root adds no name, so B inside A under the root gives "A/B", and the root itself gives an
// empty string.
std::string UIElement::Path() const {
    if (_parent == nullptr) {
        return {};
    }
    std::vector<const UIElement*> chain;
    for (const UIElement* e = this; e->_parent != nullptr; e = e->_parent) {
        chain.push_back(e);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) {
            path.push_back('/');
        }
        path += (*it)->_name;
    }
    return path;
}

UIElement* UIElement::Child(std::size_t index) const {
    return index < _children.size() ? _children[index].get() : nullptr;
}

UIElement& UIElement::CreateChild(std::string name) {
    _children.push_back(std::unique_ptr<UIElement>(new UIElement(*_tree, this, std::move(name))));
    _tree->MarkLayoutDirty();
    return *_children.back();
}

UIElement* UIElement::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) {
            return child.get();
        }
    }
    return nullptr;
}

// Empty segments are skipped, so "/A//B" finds the same element as "A/B" and an empty path returns
// this element. Where siblings share a name the first is followed, with no return to the others if
// the rest of the path fails there.
UIElement* UIElement::Find(std::string_view path) const {
    const UIElement* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        if (!name.empty()) {
            current = current->FindChild(name);
            if (current == nullptr) {
                return nullptr;
            }
        }
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    return const_cast<UIElement*>(current);
}

bool UIElement::IsDescendantOf(const UIElement& ancestor) const {
    for (const UIElement* e = _parent; e != nullptr; e = e->_parent) {
        if (e == &ancestor) {
            return true;
        }
    }
    return false;
}

// Needs a parent. Ownership passes to the caller, but _parent still names the old parent, so a
// caller that keeps the element must set it anew.
std::unique_ptr<UIElement> UIElement::TakeFromParent() {
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::unique_ptr<UIElement>& c) { return c.get() == this; });
    if (it == siblings.end()) {
        return nullptr;  // already being taken out (its parent is clearing its children)
    }
    std::unique_ptr<UIElement> self = std::move(*it);
    siblings.erase(it);
    return self;
}

bool UIElement::SetParent(UIElement& parent, bool keepWorldPosition) {
    // Moving an element under itself or a descendant would make a cycle of owners cut off from the
    // root.
    if (_parent == nullptr || &parent == this || parent.IsDescendantOf(*this) ||
        parent._tree != _tree) {
        Log::Warning("UIElement::SetParent refused for " + Path());
        return false;
    }
    // Read before the move, while the old parent chain still determines it.
    Vector2 world = _transform.WorldPosition();
    std::unique_ptr<UIElement> self = TakeFromParent();
    if (!self) {
        return false;
    }
    _parent = &parent;
    parent._children.push_back(std::move(self));
    // Forced, so that the whole subtree is marked even if this element is already stale.
    InvalidateTransforms(true);
    if (keepWorldPosition) {
        _transform.SetWorldPosition(world);
    }
    _tree->MarkLayoutDirty();
    return true;
}

UIElement* UIElement::Clone(UIElement& parent) const {
    if (_parent == nullptr || parent._tree != _tree) {
        Log::Warning("UIElement::Clone refused for " + Path());
        return nullptr;
    }
    // Listed before anything is created, so cloning into this very subtree terminates.
    std::vector<const UIElement*> sources;
    // A stack gives depth-first order. Children are pushed last to first, so for A with children B
    // and C, B is popped before C and siblings keep their order. Parents come before their
    // children, which lets the loop below find each parent's copy in the map.
    std::vector<const UIElement*> pending{this};
    while (!pending.empty()) {
        const UIElement* e = pending.back();
        pending.pop_back();
        sources.push_back(e);
        for (auto it = e->_children.rbegin(); it != e->_children.rend(); ++it) {
            pending.push_back(it->get());
        }
    }
    CloneMap map;
    for (const UIElement* source : sources) {
        UIElement* copyParent = source == this ? &parent : map(source->_parent);
        UIElement& copy = copyParent->CreateChild(source->_name);
        copy._active = source->_active;
        const RectTransform& from = source->_transform;
        RectTransform& to = copy._transform;
        to._anchorMin = from._anchorMin;
        to._anchorMax = from._anchorMax;
        to._pivot = from._pivot;
        to._anchoredPosition = from._anchoredPosition;
        to._sizeDelta = from._sizeDelta;
        to._localScale = from._localScale;
        to._rotation = from._rotation;
        map.Add(source, &copy);
    }
    // Components second: their references may point anywhere in the copy.
    for (const UIElement* source : sources) {
        // The lookup key is const inside the map, so the cast just satisfies the call's signature;
        // the source is not modified.
        UIElement* copy = map(const_cast<UIElement*>(source));
        for (std::size_t kind = 0; kind < kUIComponentKindCount; ++kind) {
            if (const UIComponent* component = source->_components[kind].get()) {
                component->CopyTo(*copy, map);
                // The enabled flag is copied here, after CopyTo has filled the same slot on the
                // copy.
                copy->_components[kind]->SetEnabled(component->Enabled());
            }
        }
    }
    _tree->MarkLayoutDirty();
    return map(const_cast<UIElement*>(this));
}

void UIElement::Destroy() {
    if (_parent == nullptr) {
        Log::Warning("The UI root cannot be destroyed");
        return;
    }
    // Kept in a local because resetting self deletes this element, after which its members can't
    // be read.
    UITree* tree = _tree;
    std::unique_ptr<UIElement> self = TakeFromParent();
    self.reset();
    tree->MarkLayoutDirty();
}

void UIElement::DestroyChildren() {
    // Take them out first so that handlers running during destruction see a consistent parent.
    std::vector<std::unique_ptr<UIElement>> children = std::move(_children);
    _children.clear();
    children.clear();
    _tree->MarkLayoutDirty();
}

// The root also reports 0, the same as a first child.
std::size_t UIElement::SiblingIndex() const {
    if (_parent == nullptr) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void UIElement::SetSiblingIndex(std::size_t index) {
    if (_parent == nullptr) {
        return;
    }
    auto& siblings = _parent->_children;
    std::size_t from = SiblingIndex();
    // An index past the end means the last place.
    std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) {
        return;
    }
    // Rotating just the span between the two places keeps the other siblings in order. In A B C D,
    // moving A to index 2 gives B C A D, and moving D to index 1 gives A D B C.
    if (from < to) {
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1,
                    siblings.begin() + to + 1);
    } else {
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
    _tree->MarkLayoutDirty();
}

void UIElement::SetAsLastSibling() {
    if (_parent != nullptr) {
        SetSiblingIndex(_parent->_children.size() - 1);
    }
}

void UIElement::SetActive(bool active) {
    if (active != _active) {
        _active = active;
        _tree->MarkLayoutDirty(*this, false);
        _tree->MarkLayersDirty();
    }
}

bool UIElement::ActiveInHierarchy() const {
    for (const UIElement* e = this; e != nullptr; e = e->_parent) {
        if (!e->_active) {
            return false;
        }
    }
    return true;
}

// The back pointer is set and the slot filled before OnAttached runs, so the hook can use its
// element and tree.
void UIElement::Attach(std::unique_ptr<UIComponent>& slot, std::unique_ptr<UIComponent> component) {
    component->_element = this;
    slot = std::move(component);
    slot->OnAttached();
    _tree->MarkLayersDirty();
}

// OnDetaching runs while the component is still in its slot with its element set; an empty slot is
// left alone.
void UIElement::Detach(std::size_t kind) {
    std::unique_ptr<UIComponent>& slot = _components[kind];
    if (slot) {
        slot->OnDetaching();
        slot.reset();
        _tree->MarkLayersDirty();
    }
}

// The early stop relies on a rule: below a stale element everything is stale too. With force the
// walk ignores the flags and visits the whole subtree.
void UIElement::InvalidateTransforms(bool force) {
    // A stale element's subtree is already stale, so the walk can stop there.
    if (_transform._dirty && !force) {
        return;
    }
    _transform._dirty = true;
    for (const auto& child : _children) {
        child->InvalidateTransforms(force);
    }
}

}  // namespace vc::engine
