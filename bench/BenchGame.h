/*
 * Boots a headless game in a temporary folder and deletes that folder with the object, so a
 * benchmark starts from no saved progress. Booting does not set up the account: a caller passes
 * the listed lines to the driver in order, one at a time.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/HeadlessDriver.h"

// A booted headless game on a fresh data folder of its own, removed again at the end.
class BenchGame {
public:
    explicit BenchGame(const std::string& tag) {
        static std::atomic<int> counter{0};
        // The process id keeps parallel runs apart and the counter keeps games within one run
        // apart: tag "loop" in process 4242 gives viewcount-bench-loop-4242-0, then -1.
        _dir = std::filesystem::temp_directory_path() /
               ("viewcount-bench-" + tag + "-" + std::to_string(::getpid()) + "-" +
                std::to_string(counter++));
        // Process ids get reused, so a folder left by a killed run must go before booting.
        std::filesystem::remove_all(_dir);
        vc::app::ServicesOptions options;
        options.dataDir = _dir.string();
        options.seed = 7;
        _driver = std::make_unique<vc::app::HeadlessDriver>(options);
        _driver->Boot();
    }
    ~BenchGame() {
        // The driver goes first, so it is no longer using the folder when that is deleted. The
        // error code overload keeps a failed delete from throwing out of the destructor.
        _driver.reset();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    vc::app::HeadlessDriver& Driver() const { return *_driver; }

    // The driver lines that take a fresh game through the account set-up.
    static const std::vector<std::string>& AccountSetup() {
        static const std::vector<std::string> lines = {
            "tap PrivacyPolicy/Card/Accept",
            "tap AccountSettings/StartPage/Start",
            "type AccountSettings/NamePage/Card/ChannelInput Cozy Corner",
            "tap AccountSettings/Navigation/Next",
            "tap AccountSettings/GenderPage/Cards/Female",
            "tap AccountSettings/Navigation/Next",
            "tap AccountSettings/Navigation/Next",
            "tap AccountSettings/FinishPage/Finish",
        };
        return lines;
    }

private:
    std::filesystem::path _dir;
    std::unique_ptr<vc::app::HeadlessDriver> _driver;
};
