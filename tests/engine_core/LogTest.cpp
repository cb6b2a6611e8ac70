/*
 * Checks that messages go to standard error, and still reach LogCapture, when the log file cannot
 * be opened.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vc::engine {
namespace {

TEST(Log, WithoutItsFileTheLogGoesToStandardError) {
    // A file where the log's folder should be: not even root can make the folder.
    const std::filesystem::path blocker =
        std::filesystem::temp_directory_path() / ("vc-log-blocker-" + std::to_string(::getpid()));
    // The temporary stream closes at the end of this statement, so the blocker exists on disk
    // before Configure runs.
    std::ofstream(blocker) << "a file";
    LogCapture capture;
    ::testing::internal::CaptureStderr();
    LogOptions options;
    options.filePath = (blocker / "viewcount.log").string();
    Log::Configure(options);
    Log::Error("the save is read-only");
    // Flushed before the captured text is read, so that no line is still pending.
    Log::Flush();
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Drops the unusable path, which would otherwise stay configured for later tests.
    Log::Configure({});
    std::filesystem::remove(blocker);
    EXPECT_NE(err.find("Cannot open log file"), std::string::npos);
    EXPECT_NE(err.find("the save is read-only"), std::string::npos);
    EXPECT_TRUE(capture.Contains("Cannot open log file"));
}

}  // namespace
}  // namespace vc::engine
