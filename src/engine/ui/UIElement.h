#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponent.h"

namespace vc::engine {

class UITree;

// A node of the UI tree: a name, a rect transform, an active flag, components and children.
// Children are owned by their parent and drawn after it (a later sibling is on top). Elements are
// created with CreateChild and removed with Destroy; every element belongs to one UITree.
class UIElement {
public:
    UIElement(const UIElement&) = delete;
    UIElement& operator=(const UIElement&) = delete;
    ~UIElement();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Names from the root's children down, joined with '/' ("Main/CurrencyPanel/SoftButton").
    std::string Path() const;
    std::uint64_t Id() const { return _id; }
    UITree& Tree() const { return *_tree; }

    // Hierarchy.
    UIElement* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    UIElement* Child(std::size_t index) const;
    UIElement& CreateChild(std::string name);
    // First child with this name, or null.
    UIElement* FindChild(std::string_view name) const;
    // A '/'-separated path of names below this element, or null.
    UIElement* Find(std::string_view path) const;
    bool IsDescendantOf(const UIElement& ancestor) const;
    // Moves this element (with its subtree) to the end of another parent's children. Refused
    // (false) for the root, for a parent inside this subtree and for another tree.
    bool SetParent(UIElement& parent, bool keepWorldPosition = false);
    // Copies this element with its subtree and components (settings, not event subscribers) to
    // the end of `parent`'s children and returns the copy. References between elements of the
    // subtree point at the copies. The root cannot be cloned (null).
    UIElement* Clone(UIElement& parent) const;
    // Removes this element and its subtree. The root cannot be destroyed.
    void Destroy();
    void DestroyChildren();

    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Activity.
    bool ActiveSelf() const { return _active; }
    void SetActive(bool active);
    bool ActiveInHierarchy() const;

    RectTransform& Transform() { return _transform; }
    const RectTransform& Transform() const { return _transform; }

    // Components: one of each kind.
    template <typename T>
    T* Get() const {
        return static_cast<T*>(_components[static_cast<std::size_t>(T::kKind)].get());
    }
    // Adds the component, or returns the one already there.
    template <typename T>
    T& Add() {
        auto& slot = _components[static_cast<std::size_t>(T::kKind)];
        if (!slot) {
            Attach(slot, std::make_unique<T>());
        }
        return static_cast<T&>(*slot);
    }
    template <typename T>
    void Remove() {
        Detach(static_cast<std::size_t>(T::kKind));
    }
    UIComponent* Get(UIComponentKind kind) const {
        return _components[static_cast<std::size_t>(kind)].get();
    }

    const std::vector<std::unique_ptr<UIElement>>& Children() const { return _children; }

private:
    friend class UITree;
    friend class RectTransform;

    UIElement(UITree& tree, UIElement* parent, std::string name);
    void Attach(std::unique_ptr<UIComponent>& slot, std::unique_ptr<UIComponent> component);
    void Detach(std::size_t kind);
    // Marks this subtree's world transforms stale.
    void InvalidateTransforms(bool force);
    std::unique_ptr<UIElement> TakeFromParent();

    UITree* _tree;
    UIElement* _parent;
    std::uint64_t _id;
    std::string _name;
    bool _active = true;
    RectTransform _transform;
    std::array<std::unique_ptr<UIComponent>, kUIComponentKindCount> _components;
    std::vector<std::unique_ptr<UIElement>> _children;
};

}  // namespace vc::engine
