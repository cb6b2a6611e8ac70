#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/EngineContext.h"

namespace vc::engine {

// A long-lived scene object. GameScene runs every Awake before any Start, then drives the
// per-frame hooks. Routines a component starts stop when it is destroyed.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDestroy() {}

    void SetEngine(EngineContext* engine) { _engine = engine; }
    EngineContext& Engine() const { return *_engine; }
    bool HasEngine() const { return _engine != nullptr; }

    // Called by the scene when it is torn down; a second call does nothing.
    void Destroy();

protected:
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

private:
    EngineContext* _engine = nullptr;
    bool _destroyed = false;
};

}  // namespace vc::engine
