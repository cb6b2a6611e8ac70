/*
 * Exercises the string tables: loading a directory of JSON files, switching language, falling back
 * for missing keys and formatting arguments. Most tests write small tables into a temporary
 * directory and load them, while the last one reads the shipped tables. LogCapture is created
 * before the call under test, since problems are reported through the log as well as through
 * results. Lookups go from the current language to English and then to the key itself.
 */
#include "engine/localization/Localization.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/log/Log.h"

namespace {

namespace fs = std::filesystem;
using vc::engine::Culture;
using vc::engine::Localization;
using vc::engine::LogCapture;

// A directory of tables that disappears with the test.
class TableDirectory {
public:
    TableDirectory() {
        std::random_device device;
        // The random suffix keeps test runs that overlap from sharing a directory.
        _path = fs::temp_directory_path() / ("vc-localization-" + std::to_string(device()));
        fs::create_directories(_path);
    }
    ~TableDirectory() {
        std::error_code error;
        // The overload with an error code reports failure without throwing a filesystem error,
        // which would end the program if it escaped a destructor.
        fs::remove_all(_path, error);
    }
    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so the file is flushed and closed by the end of the statement
        // and can be loaded straight away. Binary mode keeps the bytes as given on every platform.
        std::ofstream(_path / name, std::ios::binary) << text;
    }
    std::string Path() const { return _path.string(); }

private:
    fs::path _path;
};

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Russian table deliberately lacks Only.En and Price, which gives the fallback tests
        // something to miss. The text file checks that other extensions are not listed as
        // languages.
        dir.Write("en.json",
                  R"({"Common.Ok": "OK", "Rooms.Kitchen": "Kitchen", "Only.En": "English only",)"
                  R"( "Record.Video": "Video #{0}", "Price": "{0:N2} coins"})");
        dir.Write("ru.json", R"({"Common.Ok": "ОК", "Rooms.Kitchen": "Кухня",)"
                             R"( "Record.Video": "Видео №{0}"})");
        dir.Write("notes.txt", "not a table");
        ASSERT_TRUE(localization.Load(dir.Path()));
    }

    TableDirectory dir;
    Localization localization;
};

TEST_F(LocalizationTest, StartsInEnglishAndListsLanguages) {
    EXPECT_EQ(localization.CurrentLanguage(), "en");
    EXPECT_EQ(localization.AvailableLanguages(), (std::vector<std::string>{"en", "ru"}));
    EXPECT_EQ(localization.Localize("Rooms.Kitchen"), "Kitchen");
}

TEST_F(LocalizationTest, SetLanguageSwitchesTablesAndRaisesTheEvent) {
    int changes = 0;
    localization.LanguageChanged.Subscribe([&] { ++changes; });
    localization.SetLanguage("ru");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(localization.CurrentLanguage(), "ru");
    EXPECT_EQ(localization.Localize("Rooms.Kitchen"), "Кухня");
    localization.SetLanguage("ru");
    // Choosing the language already in use raises no second event.
    EXPECT_EQ(changes, 1);
}

TEST_F(LocalizationTest, UnknownLanguageIsLoggedAndIgnored) {
    LogCapture log;
    int changes = 0;
    localization.LanguageChanged.Subscribe([&] { ++changes; });
    localization.SetLanguage("de");
    EXPECT_EQ(localization.CurrentLanguage(), "en");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(log.Contains("unknown language \"de\""));
}

TEST_F(LocalizationTest, MissingKeysFallBackToEnglishThenTheKey) {
    localization.SetLanguage("ru");
    EXPECT_EQ(localization.Localize("Only.En"), "English only");
    EXPECT_EQ(localization.Localize("Nowhere.Key"), "Nowhere.Key");
    // HasKey counts the English fallback too: Russian is current here and has no such entry.
    EXPECT_TRUE(localization.HasKey("Only.En"));
    EXPECT_FALSE(localization.HasKey("Nowhere.Key"));
}

TEST_F(LocalizationTest, EachMissingKeyIsLoggedOnce) {
    LogCapture log;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(localization.Localize("Missing.A"), "Missing.A");
        // The argument differs on each pass, yet the key is still logged once, so the record of
        // missing keys does not depend on arguments. The check after SetLanguage shows that it
        // survives a language switch as well.
        EXPECT_EQ(localization.Localize("Missing.B", i), "Missing.B");
    }
    EXPECT_EQ(log.Count("Missing.A"), 1);
    EXPECT_EQ(log.Count("Missing.B"), 1);
    localization.SetLanguage("ru");
    localization.Localize("Missing.A");
    EXPECT_EQ(log.Count("Missing.A"), 1);
}

TEST_F(LocalizationTest, FormatsArgumentsWithTheCurrentCulture) {
    EXPECT_EQ(localization.Localize("Record.Video", 12), "Video #12");
    Culture saved = Culture::Current();
    // Number format follows the culture, not the language: the English text gets a no-break space
    // between thousands and a decimal comma. The culture is shared by the whole process, so it is
    // put back afterwards, and the check between uses EXPECT so that a failure cannot skip the
    // restore.
    Culture::SetCurrent(*Culture::Named("ru-RU"));
    EXPECT_EQ(localization.Localize("Price", 1234.5), "1\u00A0234,50 coins");
    Culture::SetCurrent(saved);
    localization.SetLanguage("ru");
    EXPECT_EQ(localization.Localize("Record.Video", 3), "Видео №3");
}

TEST_F(LocalizationTest, ReloadKeepsTheCurrentLanguage) {
    localization.SetLanguage("ru");
    ASSERT_TRUE(localization.Load(dir.Path()));
    EXPECT_EQ(localization.CurrentLanguage(), "ru");
}

TEST(Localization, MalformedFileIsNamedAndLeavesItsTableEmpty) {
    TableDirectory dir;
    dir.Write("en.json", R"({"Common.Ok": "OK"})");
    // Three kinds of damage: an object that is never closed, an array at the top level, and a
    // value that is not a string.
    dir.Write("ru.json", R"({"Common.Ok": "ОК",)");
    dir.Write("de.json", R"(["not", "an", "object"])");
    dir.Write("fr.json", R"({"Common.Ok": 5})");
    LogCapture log;
    Localization localization(dir.Path());
    EXPECT_TRUE(log.Contains("ru.json"));
    EXPECT_TRUE(log.Contains("de.json"));
    EXPECT_TRUE(log.Contains("fr.json"));
    EXPECT_FALSE(log.Contains("en.json"));
    localization.SetLanguage("ru");
    EXPECT_EQ(localization.CurrentLanguage(), "ru");
    // The expected text is in Latin letters, so it comes from the English table. The Russian file
    // spells it with Cyrillic letters that look the same, and nothing read before its error may be
    // kept.
    EXPECT_EQ(localization.Localize("Common.Ok"), "OK");
}

TEST(Localization, MissingDirectoryLeavesNoTables) {
    LogCapture log;
    Localization localization;
    EXPECT_FALSE(localization.Load("/nonexistent/vc-localization"));
    EXPECT_TRUE(log.Contains("/nonexistent/vc-localization"));
    EXPECT_TRUE(localization.AvailableLanguages().empty());
    EXPECT_EQ(localization.Localize("Common.Ok"), "Common.Ok");
    // With no tables even "en" is unknown, so the current language stays empty.
    localization.SetLanguage("en");
    EXPECT_EQ(localization.CurrentLanguage(), "");
}

TEST(Localization, ShippedTablesAreValidAndSorted) {
    const fs::path directory = Localization::DefaultDirectory();
    for (const char* language : {"en", "ru"}) {
        std::ifstream stream(directory / (std::string(language) + ".json"));
        ASSERT_TRUE(stream) << language;
        // Read in file order to check that the keys are sorted.
        nlohmann::ordered_json table = nlohmann::ordered_json::parse(stream, nullptr, false);
        ASSERT_TRUE(table.is_object()) << language << ".json is not a JSON object";
        // Starts empty, which sorts before any real key. The comparison is by bytes, so capitals
        // come before small letters.
        std::string previous;
        for (const auto& [key, value] : table.items()) {
            EXPECT_TRUE(value.is_string()) << language << ": " << key;
            EXPECT_LT(previous, key) << language << ".json: keys out of order at " << key;
            previous = key;
        }
    }
    LogCapture log;
    Localization localization(Localization::DefaultDirectory());
    EXPECT_EQ(log.Count("Localization:"), 0);
    localization.SetLanguage("ru");
    EXPECT_EQ(localization.Localize("Common.Ok"), "ОК");
}

}  // namespace
