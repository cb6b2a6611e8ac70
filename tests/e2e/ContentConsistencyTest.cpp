// Every text the game can show has a translation in every shipped language.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/format/Format.h"
#include "engine/ui/UITree.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Enums/ButtonProgressEnum.h"
#include "game/Enums/EnumInfo.h"
#include "game/Enums/RoomEnum.h"
#include "game/Enums/TopicEnum.h"
#include "game/Managers/IdleManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/UI/Headers/RelevanceUIController.h"
#include "game/UI/Panels/CurrencyPanel.h"
#include "game/UI/Panels/ProfileController.h"
#include "game/UI/Panels/VideoEndPanel.h"

namespace vc::test {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = VC_CONTENT_DIR;

// The last argument turns parse exceptions off: a missing or malformed file gives a discarded
// value instead of a throw.
nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

// items() walks the top level of the table, so a key such as VideoEnd.Views has to stand there as
// one flat name, not as nested objects.
std::set<std::string> TableKeys(const std::string& language) {
    std::set<std::string> keys;
    const nlohmann::json table = ReadJson(kContent / "localization" / (language + ".json"));
    for (const auto& [key, value] : table.items()) {
        keys.insert(key);
    }
    return keys;
}

// Every shipped table (en, ru, and any language added later).
std::vector<std::string> Languages() {
    std::vector<std::string> languages;
    for (const auto& entry : fs::directory_iterator(kContent / "localization")) {
        if (entry.path().extension() == ".json") {
            languages.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified; sorting makes failures appear in the same order on each
    // machine.
    std::sort(languages.begin(), languages.end());
    return languages;
}

// Key -> where it is used.
using KeyUses = std::map<std::string, std::string>;

std::vector<fs::path> LayoutFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kContent / "ui")) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // KeyUses keeps the first file recorded for a key, so the sorted order also decides which file
    // a missing key is reported against.
    std::sort(files.begin(), files.end());
    return files;
}

// Literal keys of Text components anywhere in a layout file, templates included.
void CollectLiteralKeys(const nlohmann::json& node, const std::string& file, KeyUses& uses) {
    // Looks at the node's own Text component first and then descends into its children. Each find
    // is compared with end() and the types are checked, so nodes of another shape are passed over
    // without an error.
    if (node.is_object()) {
        if (auto components = node.find("components");
            components != node.end() && components->is_object()) {
            if (auto text = components->find("Text"); text != components->end()) {
                if (auto key = text->find("key"); key != text->end() && key->is_string()) {
                    const std::string value = key->get<std::string>();
                    // A leading $ marks a template parameter, not a key. Its filled-in value
                    // reaches the map through the labels that LayoutKeys gets from the loader.
                    if (!value.empty() && value.front() != '$') {
                        // emplace leaves an existing entry alone, so a key used in several files
                        // keeps its first origin.
                        uses.emplace(value, file);
                    }
                }
            }
        }
    }
    // True for arrays as well as objects, so components inside element lists are reached; scalars
    // end the recursion.
    if (node.is_structured()) {
        for (const auto& child : node) {
            CollectLiteralKeys(child, file, uses);
        }
    }
}

// Every label the layouts build (template parameters filled in), plus the literal keys of
// templates that only code instantiates.
KeyUses LayoutKeys() {
    KeyUses uses;
    engine::UITree ui;
    engine::UILayoutLoader loader;
    // Holds the parsed files between the two passes, so that the second pass need not read them
    // again.
    std::vector<std::pair<fs::path, nlohmann::json>> files;
    for (const fs::path& path : LayoutFiles()) {
        files.emplace_back(path, ReadJson(path));
        // A list of template files (the pop-ups share theirs).
        if (auto templates = files.back().second.find("templates");
            templates != files.back().second.end() && templates->is_array()) {
            for (const auto& file : *templates) {
                loader.LoadTemplates(file.get<std::string>());
            }
        }
    }
    // The first pass has loaded the listed template files by now, so a layout can use templates
    // that another file lists, whatever the sort order of the two. Merging the loops would make
    // the result depend on file names.
    for (const auto& [path, json] : files) {
        // Reports name the file relative to the content folder, while the loader below takes it
        // relative to ui: ui/currency_panel.json against currency_panel.json.
        const std::string name = fs::relative(path, kContent).string();
        CollectLiteralKeys(json, name, uses);
        // Files without either entry, such as pure template files, are not built and contribute
        // just the literal keys collected above.
        if (json.contains("root") || json.contains("elements")) {
            for (const engine::LocalizedLabel& label :
                 loader.LoadFile(fs::relative(path, kContent / "ui").string(), ui.Root()).labels) {
                uses.emplace(label.key, name);
            }
        }
    }
    return uses;
}

// Puts each enum member's name into the pattern: Rooms.{0} with a member called LivingRoom gives
// Rooms.LivingRoom. With the default empty optional the comparison with skipped is unequal for
// every member, so none is left out. A new enum member therefore demands a translation without a
// change here.
template <typename E>
void AddNamed(KeyUses& uses, std::string_view pattern, const char* origin,
              std::optional<E> skipped = std::nullopt) {
    for (const auto& member : EnumInfo<E>::kMembers) {
        if (member.value != skipped) {
            uses.emplace(engine::Format::Composite(pattern, std::string(member.name)), origin);
        }
    }
}

// Keys the code builds or names itself.
KeyUses CodeKeys() {
    KeyUses uses;
    for (std::string_view key :
         {IdleManager::kIdlePopUpPlusKey, VideoEndPanel::kRecordVideoKey,
          VideoProgressManager::kSkipLabelKey, VideoProgressManager::kSkipDescriptionKey,
          ProfileController::kNoTopicKey}) {
        uses.emplace(key, "code");
    }
    // E can be deduced from the skipped argument alone, so a call that skips nothing has to name
    // the enum. The two calls below get it from std::optional.
    AddNamed<ButtonProgressEnum>(uses, ProfileController::kAwardNameKey, "awards");
    AddNamed(uses, ProfileController::kTopicNameKey, "topic names", std::optional(TopicEnum::None));
    AddNamed(uses, "Rooms.{0}", "room names", std::optional(RoomEnum::Default));
    // Both ends are included, so this adds kMaxRelevance + 1 keys, one of them for relevance 0.
    for (int relevance = 0; relevance <= RelevanceUIController::kMaxRelevance; ++relevance) {
        uses.emplace(engine::Format::Composite(RelevanceUIController::kRelevanceKey, relevance),
                     "relevance bars");
    }
    // The not-enough offer names every currency the currency panel shows.
    const nlohmann::json currencyPanel = ReadJson(kContent / "ui" / "currency_panel.json");
    // The buckets come from the layout itself, so adding a currency there requires its two
    // translations here at once. Each bucket needs a string under key, because get throws on
    // another type.
    for (const auto& bucket : currencyPanel["currencyBuckets"]) {
        const std::string currency = bucket["key"].get<std::string>();
        uses.emplace(engine::Format::Composite(CurrencyPanel::kNotEnoughKey, currency),
                     "currency panel");
        uses.emplace(engine::Format::Composite(CurrencyPanel::kMoreKey, currency),
                     "currency panel");
    }
    return uses;
}

// Returns one indented line per absent key with its origin, or an empty string when the table
// covers them all. Comparing the result with an empty string thus shows all gaps in a single
// failure.
std::string Missing(const KeyUses& uses, const std::set<std::string>& table) {
    std::string missing;
    for (const auto& [key, origin] : uses) {
        if (!table.contains(key)) {
            missing += "\n  " + key + " (" + origin + ")";
        }
    }
    return missing;
}

TEST(ContentConsistency, LanguagesHaveTheSameKeys) {
    // Two empty tables would agree with each other, so both shipped languages must have keys
    // before the comparison means anything.
    for (const char* shipped : {"en", "ru"}) {
        ASSERT_FALSE(TableKeys(shipped).empty()) << shipped;
    }
    const std::set<std::string> en = TableKeys("en");
    // The list includes en as well, which simply matches itself.
    for (const std::string& language : Languages()) {
        const std::set<std::string> other = TableKeys(language);
        std::string onlyEn;
        std::string onlyOther;
        // Each direction is collected separately: a key absent from this language and a key
        // unknown to en need different corrections.
        for (const std::string& key : en) {
            onlyEn += other.contains(key) ? "" : "\n  " + key;
        }
        for (const std::string& key : other) {
            onlyOther += en.contains(key) ? "" : "\n  " + key;
        }
        EXPECT_EQ(onlyEn, "") << "in en.json, missing in " << language << ".json:" << onlyEn;
        EXPECT_EQ(onlyOther, "") << "in " << language << ".json, missing in en.json:" << onlyOther;
    }
}

TEST(ContentConsistency, EveryKeyTheLayoutsAndTheCodeUseIsTranslated) {
    const KeyUses layouts = LayoutKeys();
    // A broken walk would find nothing and pass.
    ASSERT_GT(layouts.size(), 50u);
    ASSERT_TRUE(layouts.contains("PopUp.ReturnX2.Title"));
    ASSERT_TRUE(layouts.contains("VideoEnd.Views"));  // through a template parameter
    // Neither key map depends on the language, so both are built once and checked against each
    // table.
    const KeyUses code = CodeKeys();
    for (const std::string& language : Languages()) {
        const std::set<std::string> table = TableKeys(language);
        // Expectations instead of assertions let one run report the gaps of every language, in
        // both maps.
        EXPECT_EQ(Missing(layouts, table), "") << "layout keys missing in " << language << ".json";
        EXPECT_EQ(Missing(code, table), "") << "code keys missing in " << language << ".json";
    }
}

}  // namespace
}  // namespace vc::test
