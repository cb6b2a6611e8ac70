#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/HeadlessDriver.h"

namespace vc::test {

// A headless game on a fresh data folder, driven through the same driver `--headless` uses.
class DriverFixture {
public:
    DriverFixture();
    ~DriverFixture();

    app::HeadlessDriver& Driver() { return *_driver; }
    nlohmann::json State() const { return nlohmann::json::parse(_driver->State()); }
    // Runs one driver command line and returns what it printed.
    std::string Run(const std::string& line);
    const std::filesystem::path& DataDir() const { return _dataDir; }

private:
    std::filesystem::path _dataDir;
    std::unique_ptr<app::HeadlessDriver> _driver;
};

}  // namespace vc::test
