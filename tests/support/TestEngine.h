#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/assets/Theme.h"
#include "engine/events/MainThreadQueue.h"
#include "engine/random/Random.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/scene/EngineContext.h"
#include "engine/storage/Database.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/time/Clock.h"

namespace vc::test {

// The engine services of one test: a manual clock, routines, seeded random numbers, the main
// thread queue, the shipped theme and real storage in a fresh temporary directory, removed at the
// end.
class TestEngine {
public:
    explicit TestEngine(std::uint64_t seed = 1234);
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    engine::EngineContext& Engine() { return _context; }
    engine::ManualClock& Clock() { return _clock; }
    engine::RoutineRunner& Routines() { return _routines; }
    engine::Random& Rng() { return _random; }
    engine::MainThreadQueue& MainThread() { return _mainThread; }

    const std::filesystem::path& DataDir() const { return _dataDir; }
    engine::Database& Db() { return *_database; }
    engine::PreferenceStore& Prefs() { return *_prefs; }
    engine::SaveFile& Saves() { return *_saveFile; }

    // Storage is open after construction. Closing and opening again is what a restart of the
    // game does to it.
    void OpenStorage();
    void CloseStorage();
    void ReopenStorage() {
        CloseStorage();
        OpenStorage();
    }

private:
    engine::ManualClock _clock;
    engine::RoutineRunner _routines{_clock};
    engine::Random _random;
    engine::MainThreadQueue _mainThread;
    engine::Theme _theme;
    std::filesystem::path _dataDir;
    std::unique_ptr<engine::Database> _database;
    std::unique_ptr<engine::PreferenceStore> _prefs;
    std::unique_ptr<engine::SaveFile> _saveFile;
    engine::EngineContext _context;
};

}  // namespace vc::test
