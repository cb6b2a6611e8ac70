/*
 * Gives a component a one-time teardown and a way to run routines under its own name; without an
 * engine or runner, starting returns an empty handle and stopping reaches nobody.
 */
#include "engine/scene/Component.h"

#include "engine/routines/RoutineRunner.h"

namespace vc::engine {

void Component::Destroy() {
    if (_destroyed) {
        return;
    }
    // Set before the hook, so a Destroy call made inside OnDestroy returns at once.
    _destroyed = true;
    OnDestroy();
    StopAllRoutines();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_engine == nullptr || _engine->routines == nullptr) {
        return {};
    }
    return _engine->routines->Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (_engine != nullptr && _engine->routines != nullptr) {
        _engine->routines->Stop(handle);
    }
    handle.Clear();
}

void Component::StopAllRoutines() {
    if (_engine != nullptr && _engine->routines != nullptr) {
        _engine->routines->StopAll(this);
    }
}

}  // namespace vc::engine
