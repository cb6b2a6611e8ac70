/*
 * Implements the scene tree: each object owns its children and components and caches its world
 * matrix. Setters change the local pose and mark the branch dirty; WorldMatrix rebuilds on demand,
 * parents first. The world pointer is handed down a branch when it is added or detached, while
 * counts of ticking components are passed up, so that branches without any can be recognised.
 * Poses the world holds back are settled before a local pose is read or written.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/scene/World.h"

namespace vc::engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Components may point at children (joints); drop them first.
    _components.clear();
    _children.clear();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->_parent) {
        if (!o->_active) {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_active == active) {
        return;
    }
    _active = active;
    MarkChanged();
}

SceneObject& SceneObject::CreateChild(std::string name) {
    return AddChild(std::make_unique<SceneObject>(std::move(name)));
}

// The child must not be null, and it comes with its whole branch. The returned reference stays
// valid until the child is destroyed, because the list stores pointers.
SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    Settle();  // a held-back pose finds its joints among the children it had
    SceneObject& ref = *child;
    child->_parent = this;
    child->SetWorld(_world);
    child->Invalidate();
    AddTickers(child->_tickers);
    // _childTicks runs parallel to _children, so both must grow and shrink at the same index.
    _childTicks.push_back(child->_tickers != 0 ? 1 : 0);
    _children.push_back(std::move(child));
    MarkChanged();
    return ref;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    if (_parent == nullptr) {
        return nullptr;
    }
    // Poses left for joints in or above this branch are written while it is in the world.
    if (_world != nullptr) {
        _world->SettlePoses(nullptr);
    }
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& c) { return c.get() == this; });
    // Ownership is taken out first; erasing the entry while it still held the pointer would delete
    // this object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    // The index comes from the iterator, so this must precede the erase that invalidates it.
    _parent->_childTicks.erase(_parent->_childTicks.begin() + (it - siblings.begin()));
    siblings.erase(it);
    // Only the ancestors lose the count. The branch keeps its own, so AddChild can add the same
    // number elsewhere.
    _parent->AddTickers(-_tickers);
    _parent->MarkChanged();
    _parent = nullptr;
    // Cleared after the parent has reported the change, since a branch without a world has nobody
    // to tell.
    SetWorld(nullptr);
    Invalidate();
    return self;
}

void SceneObject::Destroy() {
    // An object without a parent is not deleted, because Detach then returns null. Otherwise this
    // object is gone when the statement ends and must not be touched again.
    Detach();  // the returned owner deletes this object
}

void SceneObject::DestroyChildren() {
    // Each Destroy removes its own entry from the list, which is what ends the loop.
    while (!_children.empty()) {
        _children.back()->Destroy();
    }
}

// Follows one child name per step: "a/b" looks for a among the children, then b below it. An empty
// path returns this object. The first child with a matching name is taken without backtracking, so
// a b under a second a is not found.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at != nullptr) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (const auto& child : at->_children) {
            if (child->_name == name) {
                next = child.get();
                break;
            }
        }
        at = next;
    }
    return const_cast<SceneObject*>(at);
}

// Searches a child's whole branch before its next sibling, so a deep match under the first child
// beats a direct second child. The object itself is not tested.
SceneObject* SceneObject::FindDeep(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) {
            return child.get();
        }
        if (SceneObject* found = child->FindDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = this; o != nullptr; o = o->_parent) {
        // The world's root is left out, so the result can be passed to Find on the root; the
        // root's own path is empty.
        if (_world != nullptr && o == &_world->Root()) {
            break;
        }
        chain.push_back(o);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += (*it)->_name;
    }
    return path;
}

void SceneObject::SetLocalPosition(const glm::vec3& position) {
    // Settled before the write, so a held-back pose cannot land on top of the new value later.
    Settle();
    _position = position;
    Invalidate();
}

void SceneObject::SetLocalRotation(const glm::quat& rotation) {
    Settle();
    _rotation = rotation;
    Invalidate();
}

void SceneObject::SetLocalScale(const glm::vec3& scale) {
    Settle();
    _scale = scale;
    Invalidate();
}

void SceneObject::SetLocalTransform(const glm::vec3& position, const glm::quat& rotation,
                                    const glm::vec3& scale) {
    Settle();
    _position = position;
    _rotation = rotation;
    _scale = scale;
    Invalidate();
}

void SceneObject::SetLocalEulerAngles(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    // Turns about Z, then X, then Y (fixed axes), unlike Light::SetEulerAngles, which goes X, Y,
    // Z.
    SetLocalRotation(glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z)));
}

glm::vec3 SceneObject::LocalEulerAngles() const {
    float y = 0.0f;
    float x = 0.0f;
    float z = 0.0f;
    Settle();
    // Must use the same order as SetLocalEulerAngles. The angles may differ from those set while
    // meaning the same rotation: a Y of 350 comes back as about -10.
    glm::extractEulerAngleYXZ(glm::mat4_cast(_rotation), y, x, z);
    return glm::degrees(glm::vec3(x, y, z));
}

const glm::mat4& SceneObject::WorldMatrix() const {
    Settle();
    if (_dirty) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), _position) * glm::mat4_cast(_rotation) *
                          glm::scale(glm::mat4(1.0f), _scale);
        // The recursion cleans every dirty ancestor before this object is marked clean, which
        // keeps the rule Invalidate relies on.
        _worldMatrix = _parent != nullptr ? _parent->WorldMatrix() * local : local;
        _dirty = false;
    }
    return _worldMatrix;
}

glm::vec3 SceneObject::WorldPosition() const {
    return glm::vec3(WorldMatrix()[3]);
}

glm::quat SceneObject::WorldRotation() const {
    Settle();
    glm::quat rotation = _rotation;
    // Multiplies rotations alone rather than taking them from the world matrix, where scale would
    // be mixed in.
    for (const SceneObject* o = _parent; o != nullptr; o = o->_parent) {
        rotation = o->_rotation * rotation;
    }
    return rotation;
}

void SceneObject::SetWorldPosition(const glm::vec3& position) {
    if (_parent == nullptr) {
        SetLocalPosition(position);
        return;
    }
    // Under a parent at x = 2 with scale 2, world x = 6 becomes local x = 2. The parent's matrix
    // must be invertible, so no axis of it may be scaled to zero.
    SetLocalPosition(glm::vec3(glm::inverse(_parent->WorldMatrix()) * glm::vec4(position, 1.0f)));
}

void SceneObject::SetWorldRotation(const glm::quat& rotation) {
    if (_parent == nullptr) {
        SetLocalRotation(rotation);
        return;
    }
    // Parent rotation times local rotation must equal the wanted one, hence the inverse on the
    // left.
    SetLocalRotation(glm::inverse(_parent->WorldRotation()) * rotation);
}

glm::vec3 SceneObject::Forward() const {
    // The zero w leaves out translation, and normalising removes the scale.
    return glm::normalize(glm::vec3(WorldMatrix() * glm::vec4(0.0f, 0.0f, -1.0f, 0.0f)));
}

void SceneObject::Settle() const {
    if (_world != nullptr && _world->HasDeferredPoses()) {
        _world->SettlePoses(this);
    }
}

void SceneObject::MarkChanged() const {
    if (_world != nullptr) {
        _world->MarkChanged();
    }
}

void SceneObject::Attach(std::unique_ptr<SceneComponent> component) {
    // Set before the component enters the list; Object() is usable from here on.
    component->_object = this;
    // Ticks is asked once, at attachment, so a component's answer must not change afterwards.
    if (component->Ticks()) {
        ++_ownTickers;
        AddTickers(1);
    }
    _components.push_back(std::move(component));
    MarkChanged();
}

void SceneObject::SetWorld(World* world) {
    _world = world;
    for (auto& child : _children) {
        child->SetWorld(world);
    }
}

void SceneObject::AddTickers(int count) {
    for (SceneObject* o = this; o != nullptr && count != 0; o = o->_parent) {
        const bool before = o->_tickers != 0;
        o->_tickers += count;
        // A parent's flag changes only when the count crosses zero: going from 0 to 1 sets it,
        // from 1 to 2 leaves it alone.
        if (before != (o->_tickers != 0) && o->_parent != nullptr) {
            o->_parent->SetChildTicks(*o, !before);
        }
    }
}

void SceneObject::SetChildTicks(const SceneObject& child, bool ticks) {
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == &child) {
            _childTicks[i] = ticks ? 1 : 0;
            return;
        }
    }
}

void SceneObject::Invalidate() {
    // A dirty object's descendants are already dirty, because cleaning one cleans its ancestors
    // first. The walk can therefore stop here, and repeated moves between reads stay cheap.
    if (!_dirty) {
        _dirty = true;
        for (auto& child : _children) {
            child->Invalidate();
        }
    }
    // Reported even when the matrix was already dirty, since the pose has still changed.
    MarkChanged();
}

}  // namespace vc::engine
