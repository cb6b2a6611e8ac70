#include "DriverFixture.h"

#include <unistd.h>
#include <atomic>

namespace vc::test {
namespace {
std::filesystem::path FreshDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("viewcount-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

DriverFixture::DriverFixture() : _dataDir(FreshDir()) {
    app::ServicesOptions options;
    options.dataDir = _dataDir.string();
    options.seed = 7;
    _driver = std::make_unique<app::HeadlessDriver>(options);
    _driver->Boot();
}

DriverFixture::~DriverFixture() {
    _driver.reset();
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
}

std::string DriverFixture::Run(const std::string& line) {
    bool quit = false;
    return _driver->Execute(line, quit);
}

}  // namespace vc::test
