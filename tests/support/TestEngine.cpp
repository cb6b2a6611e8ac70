/*
 * Sets up and tears down the engine services for one test. The constructor points the context at
 * its members and opens storage last, once the directory exists; the destructor closes storage
 * before deleting that directory.
 */
#include "support/TestEngine.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vc::test {

TestEngine::TestEngine(std::uint64_t seed) : _random(seed) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vc-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("TestEngine: cannot create a temporary directory");
    }
    _dataDir = pattern;
    _context.clock = &_clock;
    _context.routines = &_routines;
    _context.random = &_random;
    _context.mainThread = &_mainThread;
    _theme.Load(engine::Theme::DefaultPath());
    _context.theme = &_theme;
    OpenStorage();
}

TestEngine::~TestEngine() {
    CloseStorage();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_dataDir, ec);
}

void TestEngine::OpenStorage() {
    CloseStorage();
    _database = std::make_unique<engine::Database>();
    _database->Open(_dataDir, _clock.Now());
    _prefs = std::make_unique<engine::PreferenceStore>(*_database);
    _saveFile = std::make_unique<engine::SaveFile>(*_database, _clock);
    _context.prefs = _prefs.get();
    _context.saveFile = _saveFile.get();
}

void TestEngine::CloseStorage() {
    // The context lets go first, then the stores, and last the database they were built on.
    _context.prefs = nullptr;
    _context.saveFile = nullptr;
    _saveFile.reset();
    _prefs.reset();
    _database.reset();
}

}  // namespace vc::test
