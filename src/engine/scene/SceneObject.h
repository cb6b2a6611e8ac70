#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/SceneComponent.h"

namespace vc::engine {

class World;

// A node of the 3D scene: a name, an active flag, a parent and children it owns, a local
// transform (position, rotation, scale) with a cached world matrix, and components.
// Paths address objects as UI paths address elements: "LivingRoom/Items/Item_Room_1_Item_3".
class SceneObject {
public:
    explicit SceneObject(std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Hit-test layer, 0..31 (Physics::Raycast masks them).
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    SceneObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    SceneObject& CreateChild(std::string name);
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    // Takes the object out of its parent; the caller owns it.
    std::unique_ptr<SceneObject> Detach();
    // Removes the object from its parent and deletes it with its children.
    void Destroy();
    void DestroyChildren();

    // A child by relative path ("Items/Item_Room_1_Item_3"), or null.
    SceneObject* Find(std::string_view path) const;
    // The first descendant (depth first) with this name, or null.
    SceneObject* FindDeep(std::string_view name) const;
    // Names from the topmost object under the world root down to this one.
    std::string Path() const;

    const glm::vec3& LocalPosition() const {
        Settle();
        return _position;
    }
    const glm::quat& LocalRotation() const {
        Settle();
        return _rotation;
    }
    const glm::vec3& LocalScale() const {
        Settle();
        return _scale;
    }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    void SetLocalTransform(const glm::vec3& position, const glm::quat& rotation,
                           const glm::vec3& scale);
    // Euler angles in degrees, applied yaw (Y), then pitch (X), then roll (Z).
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 LocalEulerAngles() const;

    const glm::mat4& WorldMatrix() const;
    glm::vec3 WorldPosition() const;
    glm::quat WorldRotation() const;
    void SetWorldPosition(const glm::vec3& position);
    void SetWorldRotation(const glm::quat& rotation);
    // The object's forward (-Z, glTF's convention) and up axes in world space.
    glm::vec3 Forward() const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* found = dynamic_cast<T*>(c.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o != nullptr; o = o->_parent) {
            if (auto* found = o->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_active) {
            return;
        }
        for (const auto& c : _components) {
            if (auto* found = dynamic_cast<T*>(c.get())) {
                out.push_back(found);
            }
        }
        for (const auto& child : _children) {
            child->GetComponentsInChildren(out, includeInactive);
        }
    }
    const std::vector<std::unique_ptr<SceneComponent>>& Components() const { return _components; }

    World* GetWorld() const { return _world; }
    // Tells the world something visible changed (components call it).
    void MarkChanged() const;

private:
    friend class World;
    void Attach(std::unique_ptr<SceneComponent> component);
    void SetWorld(World* world);
    void Invalidate();
    // Writes the poses animators left for later before a transform is read or moved.
    void Settle() const;
    void AddTickers(int count);
    void SetChildTicks(const SceneObject& child, bool ticks);

    std::string _name;
    bool _active = true;
    int _layer = 0;
    // Ticking components here and below, and here alone; next to the flag the world's walk
    // reads with them.
    int _tickers = 0;
    int _ownTickers = 0;
    SceneObject* _parent = nullptr;
    World* _world = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    // Per child, whether anything ticks in it: the world's walk reads this, not the children.
    std::vector<char> _childTicks;
    std::vector<std::unique_ptr<SceneComponent>> _components;
    glm::vec3 _position{0.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _scale{1.0f};
    mutable glm::mat4 _worldMatrix{1.0f};
    mutable bool _dirty = true;
};

}  // namespace vc::engine
