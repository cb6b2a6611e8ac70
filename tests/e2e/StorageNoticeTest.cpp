#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e/DriverFixture.h"
#include "engine/log/Log.h"

namespace vc::test {
namespace {

namespace fs = std::filesystem;

// The toaster's texts while it is shown; empty when it is not.
std::string ToasterText(app::HeadlessDriver& driver) {
    const auto state = nlohmann::json::parse(driver.State());
    for (const auto& popUp : state["PopUps"]) {
        if (popUp["name"] == "Toaster") {
            return popUp["texts"].dump();
        }
    }
    return {};
}

TEST(StorageNotice, WithoutADataFolderTheGamePlaysInMemoryAndSaysSo) {
    DriverFixture folder;
    // A file where the folder should be: no one, not even root, can create the folder.
    const fs::path blocker = folder.DataDir() / "blocker";
    std::ofstream(blocker) << "a file";
    app::ServicesOptions options;
    options.dataDir = (blocker / "viewcount").string();
    options.seed = 7;
    options.language = "en";
    engine::LogCapture log;
    app::HeadlessDriver driver(options);
    driver.Boot();

    EXPECT_TRUE(log.Contains("playing on storage in memory"));
    EXPECT_NE(ToasterText(driver).find("Progress can't be saved on this device"), std::string::npos)
        << driver.State();
    for (const auto& line : DriverFixture::SetUpAccountScript("Offline")) {
        bool quit = false;
        EXPECT_EQ(driver.Execute(line, quit), "") << line;
    }
    EXPECT_NE(driver.State().find("Offline"), std::string::npos);
    EXPECT_FALSE(fs::exists(blocker / "viewcount"));
}

TEST(StorageNotice, AWritableFolderShowsNoNotice) {
    DriverFixture f;
    EXPECT_EQ(ToasterText(f.Driver()), "");
}

}  // namespace
}  // namespace vc::test
