#pragma once

#include <memory>
#include <string>

#include "engine/events/Action.h"

namespace vc::engine {
class ModelLibrary;
class Outline;
class SceneObject;
}  // namespace vc::engine

namespace vc {

// One model of a room item (a stage, or the closed box) with its outline. The model file is
// loaded the first time it is shown and released with the prop; until it arrives (or when it
// cannot be loaded) the prop is an empty object.
class PropModel {
public:
    engine::Action<> LoadedAction;

    PropModel(engine::SceneObject& object, std::string address, engine::ModelLibrary* library);
    ~PropModel();
    PropModel(const PropModel&) = delete;
    PropModel& operator=(const PropModel&) = delete;

    void EnableOutline(bool enabled);
    bool OutlineEnabled() const;
    void Show(bool shown);
    bool IsShown() const;
    bool IsLoaded() const { return _loaded; }
    engine::SceneObject& Object() const { return *_object; }
    const std::string& Address() const { return _address; }

private:
    void Load();

    engine::SceneObject* _object;
    std::string _address;
    engine::ModelLibrary* _library;
    engine::Outline* _outline;
    bool _requested = false;
    bool _loaded = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vc
