/*
 * Builds a save, damages it, starts the manager again and checks what it reads and logs. Damage
 * goes either into the bytes of the closed database file or, through SQL, into rows of the open
 * one. Row damage has one exact expected result, while file damage may leave each key at its
 * newest, previous or default value. What the save writes, the table of expected values and the
 * order of the damage kinds depend on one another and must change together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "datamanager/DataManagerFixture.h"
#include "engine/log/Log.h"

namespace vc::test {
namespace {

namespace fs = std::filesystem;

// Sixty cases over ten kinds give each kind six different seeds.
constexpr int kCases = 60;
constexpr std::uint64_t kSeed = 20270104;
constexpr std::size_t kPage = 4096;

// The order matters: kinds up to GarbageAppended damage the file, the later ones damage rows, and
// IsFileDamage compares positions.
enum class DamageKind {
    FlippedBytes,
    ZeroedPage,
    GarbagePage,
    CutShort,
    GarbageAppended,
    StoredValue,
    StoredKey,
    StoredChecksum,
    DocumentBody,
    DocumentText,
};
// Must equal the number of kinds above: a smaller number leaves the last ones untested, a larger
// one casts to kinds that do nothing.
constexpr int kKinds = 10;

// The keys the save below writes, with what each may read as after damage: the value
// written last, the one before it (if any) and the default.
struct KeyValues {
    const char* key;
    std::string current;
    std::optional<std::string> previous;
    std::string fallback;
};

// These values follow from the calls in BuildSave. Total views are not set there by name; they are
// expected to move with the two Soft additions, from 100 to 200.
const std::vector<KeyValues>& Keys() {
    static const std::vector<KeyValues> keys{
        {"softCurrencyKey", "200", "100", "0"},
        {"totalViewsCountKey", "200", "100", "0"},
        {"hardCurrencyKey", "7", std::nullopt, "0"},
        {"subscribersCurrencyKey", "3", std::nullopt, "0"},
        {"channelNameKey", "Fuzz", std::nullopt, std::string(DataManager::kDefaultChannelName)},
        {"calendarDayIndexKey", "3", std::nullopt, "-1"},
    };
    return keys;
}

// Reads through the manager's getters, so it sees what the game would see. Numbers lose their
// fraction to match the table's text. A key without a branch falls through to the calendar day, so
// a new row in Keys() needs one here.
std::string Read(const DataManager& dm, std::string_view key) {
    auto number = [](double v) { return std::to_string(static_cast<long long>(v)); };
    if (key == "softCurrencyKey")
        return number(dm.SoftCurrency());
    if (key == "totalViewsCountKey")
        return number(dm.TotalViews());
    if (key == "hardCurrencyKey")
        return number(dm.HardCurrency());
    if (key == "subscribersCurrencyKey")
        return number(dm.SubscribersCurrency());
    if (key == "channelNameKey")
        return dm.ChannelName();
    return std::to_string(dm.CalendarDay());
}

// The document's three saved versions: a room unlocked, then a wardrobe item, then worn.
enum class DocumentSeen { Newest, Previous, Older, FirstRun };

// Tests the latest change first, because each version also holds the changes before it: the newest
// has the item worn, bought and the room unlocked.
DocumentSeen SeenDocument(const DataManager& dm) {
    const bool worn = dm.DressedItemsData().at(WardrobeCatergoryEnum::Top) == 5;
    const auto& owned = dm.WardrobeDatas().at(WardrobeCatergoryEnum::Top);
    const bool bought = std::find(owned.begin(), owned.end(), 5u) != owned.end();
    if (worn)
        return DocumentSeen::Newest;
    if (bought)
        return DocumentSeen::Previous;
    return dm.RoomDatas().contains(RoomEnum::SportRoom) ? DocumentSeen::Older
                                                        : DocumentSeen::FirstRun;
}

// Soft is added in two steps so that an earlier 100 exists behind the 200. The last three calls
// produce the document versions, and their order is what SeenDocument relies on.
void BuildSave(DataManagerFixture& f) {
    f.Boot();
    DataManager& dm = f.Dm();
    dm.AddCurrecy(100, CurrencyEnum::Soft);
    dm.AddCurrecy(100, CurrencyEnum::Soft);
    dm.AddCurrecy(7, CurrencyEnum::Hard);
    dm.AddCurrecy(3, CurrencyEnum::Subcrisbers);
    dm.SetChannelName("Fuzz");
    dm.SetCalendarDayReward(3);
    dm.UnlockRoom(RoomEnum::SportRoom);
    dm.UnlockWardrobeItem(WardrobeCatergoryEnum::Top, 5);
    dm.SetCharacterDressedItem(WardrobeCatergoryEnum::Top, 5);
}

class Damager {
public:
    explicit Damager(std::uint64_t seed) : _rng(seed) {}
    // Gives 0 to n - 1, and 0 for n = 0, which avoids a division by zero when a file is shorter
    // than one page.
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : _rng() % n; }

    void OnFile(const fs::path& file, DamageKind kind) {
        const std::size_t size = fs::file_size(file);
        // Opening for both reading and writing keeps the existing content; output mode alone would
        // empty the file.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        auto write = [&](std::size_t at, const std::string& bytes) {
            f.seekp(static_cast<std::streamoff>(at));
            f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        };
        switch (kind) {
            case DamageKind::FlippedBytes:
                // One to eight single bytes are overwritten with 1 to 255. A draw can repeat a
                // position or the value already there, so a case may change little or nothing.
                for (std::size_t n = 1 + Below(8); n > 0; --n) {
                    write(Below(size), std::string(1, static_cast<char>(1 + Below(255))));
                }
                break;
            case DamageKind::ZeroedPage:
                // Starts on a page boundary: a file of 40960 bytes has ten pages, so the offset is
                // one of 0, 4096 and so on up to 36864.
                write(Below(size / kPage) * kPage, std::string(kPage, '\0'));
                break;
            case DamageKind::GarbagePage: {
                std::string garbage(kPage, '\0');
                for (char& c : garbage)
                    c = static_cast<char>(Below(256));
                write(Below(size / kPage) * kPage, garbage);
                break;
            }
            case DamageKind::CutShort:
                f.close();
                // The new length is always below the old one and can be 0, which leaves an empty
                // file.
                fs::resize_file(file, Below(size));
                break;
            case DamageKind::GarbageAppended:
                f.seekp(0, std::ios::end);
                // Adds 1 to 12288 bytes, all of the same value.
                f << std::string(1 + Below(3 * kPage), static_cast<char>(Below(256)));
                break;
            default:
                break;
        }
    }

    // Damage inside a row; returns the key whose stored value was hit, if any.
    std::optional<std::string> OnRow(engine::Database& db, DamageKind kind) {
        const KeyValues& target = Keys()[Below(Keys().size())];
        const std::string key = target.key;
        // "12345" is a well-formed number and "lots" would pass as a channel name, so parsing
        // alone can't reveal every case. The update leaves the checksum column as it was.
        const char* values[] = {"nan", "inf", "-5", "lots", "12345", ""};
        switch (kind) {
            case DamageKind::StoredValue:
                db.Execute("UPDATE preferences SET value = '" + std::string(values[Below(6)]) +
                           "' WHERE key = '" + key + "'");
                return key;
            case DamageKind::StoredKey: {
                std::string renamed = key;
                // No key contains '#', so the name always changes.
                renamed[Below(renamed.size())] = '#';
                db.Execute("UPDATE preferences SET key = '" + renamed + "' WHERE key = '" + key +
                           "'");
                return std::nullopt;  // found again under its real key
            }
            case DamageKind::StoredChecksum:
                // The value itself stays intact, yet the key counts as hit: the test expects it to
                // be passed over for the previous one.
                db.Execute("UPDATE preferences SET checksum = " + std::to_string(Below(1 << 30)) +
                           " WHERE key = '" + key + "'");
                return key;
            case DamageKind::DocumentBody:
                // Another version's text: still a readable document, but not this one.
                db.Execute(
                    "UPDATE documents SET body = (SELECT body FROM documents ORDER BY revision "
                    "LIMIT 1) WHERE revision = (SELECT max(revision) FROM documents)");
                return std::nullopt;
            case DamageKind::DocumentText:
                // Keeps the first half of the newest body; older revisions stay whole.
                db.Execute(
                    "UPDATE documents SET body = substr(body, 1, length(body) / 2) WHERE "
                    "revision = (SELECT max(revision) FROM documents)");
                return std::nullopt;
            default:
                return std::nullopt;
        }
    }

private:
    std::mt19937_64 _rng;
};

bool IsFileDamage(DamageKind kind) {
    return static_cast<int>(kind) <= static_cast<int>(DamageKind::GarbageAppended);
}

// One match is enough, so this shows that some damage was reported, not which.
bool LogNamesDamage(const engine::LogCapture& log) {
    for (const char* word : {"damaged", "unreadable", "not a readable", "found '"}) {
        if (log.Contains(word)) {
            return true;
        }
    }
    return false;
}

TEST(SaveDamageFuzz, StartUpSurvivesDamageLogsItAndLoadsWhatSurvived) {
    for (int n = 0; n < kCases; ++n) {
        const auto kind = static_cast<DamageKind>(n % kKinds);
        SCOPED_TRACE("case " + std::to_string(n) + ", damage " + std::to_string(n % kKinds));
        // Each case has its own seed, so it can be repeated alone: case 17 is kind 7,
        // StoredChecksum, with seed 20270121.
        Damager damager(kSeed + static_cast<std::uint64_t>(n));
        DataManagerFixture f;
        BuildSave(f);
        f.Create();  // the old manager goes as in a kill: nothing more is written
        std::optional<std::string> hitKey;
        if (IsFileDamage(kind)) {
            // The file is changed only while storage is closed; row damage needs the open database
            // and closes it afterwards, so both paths reach OpenStorage from the same state.
            f.t.CloseStorage();
            damager.OnFile(f.t.DataDir() / "save.db", kind);
        } else {
            hitKey = damager.OnRow(f.t.Db(), kind);
            f.t.CloseStorage();
        }

        // Starts before storage reopens, since damage may be reported on opening as well as during
        // Boot.
        engine::LogCapture log;
        f.t.OpenStorage();
        ASSERT_TRUE(f.t.Db().IsOpen());
        f.Create();
        f.Boot();
        const DataManager& dm = f.Dm();

        bool allCurrent = true;
        for (const KeyValues& k : Keys()) {
            const std::string seen = Read(dm, k.key);
            std::set<std::string> allowed{k.current, k.fallback};
            if (k.previous)
                allowed.insert(*k.previous);
            EXPECT_TRUE(allowed.contains(seen)) << k.key << " read as " << seen;
            if (!IsFileDamage(kind)) {
                // Row damage touches one key; every other one reads as written.
                const bool hit = hitKey && *hitKey == k.key;
                // A hit on softCurrencyKey must read 100, and one on hardCurrencyKey, which has no
                // previous value, 0. A renamed key reports no hit, so all keys must be current.
                EXPECT_EQ(seen, hit ? k.previous.value_or(k.fallback) : k.current) << k.key;
            }
            allCurrent = allCurrent && seen == k.current;
        }
        const DocumentSeen document = SeenDocument(dm);
        if (kind == DamageKind::DocumentBody || kind == DamageKind::DocumentText) {
            // Only the newest revision was damaged, so the item is still owned but no longer worn.
            EXPECT_EQ(document, DocumentSeen::Previous);
        } else if (!IsFileDamage(kind)) {
            EXPECT_EQ(document, DocumentSeen::Newest);
        }
        allCurrent = allCurrent && document == DocumentSeen::Newest;
        // Damage that changed what the player sees is always named in the log.
        if (!allCurrent || !IsFileDamage(kind)) {
            // File damage that left every value current may go unlogged, as it can land where
            // nothing is read; row damage must be reported even when the value was recovered.
            EXPECT_TRUE(LogNamesDamage(log));
        }
    }
}

}  // namespace
}  // namespace vc::test
