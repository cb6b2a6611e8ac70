/*
 * Parses the equipment JSON into room lists, fallback balances, image parts and upgrade
 * thresholds. Load passes Parse to the shared ContentReader; Parse clears the output, then reads
 * the levels, the rooms and finally the images. One reader goes through all the helpers and
 * gathers the errors, and its count decides the result, so a false return can still come with
 * usable data. The sets of seen rooms and items live in Parse because duplicates are looked for
 * across the whole file. A missing room list ends the parse before the images are read.
 */
#include "game/SO/EquipmentContent.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "game/Utils/ContentReader.h"

namespace vc {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kWhat = "Equipment content";

// Reads one balance column list, which must hold exactly count numbers, one for each item the room
// kept. With positive set, 0 is refused; otherwise 0 is allowed. On a bad number it stops and
// leaves out partly filled, so the caller must not use out after false.
bool ReadList(ContentReader& reader, const Json& balance, std::string_view field,
              const std::string& entry, std::size_t count, bool positive,
              std::vector<double>& out) {
    auto it = balance.find(field);
    if (it == balance.end() || !it->is_array() || it->size() != count) {
        reader.Error(entry, field, "expected a list of " + std::to_string(count) + " numbers");
        return false;
    }
    out.clear();
    for (const Json& value : *it) {
        // is_number has to come first, because get<double> throws on other types.
        const bool sound = value.is_number() && std::isfinite(value.get<double>()) &&
                           (positive ? value.get<double>() > 0.0 : value.get<double>() >= 0.0);
        if (!sound) {
            reader.Error(entry, field,
                         positive ? "expected numbers above 0" : "expected numbers of at least 0");
            return false;
        }
        out.push_back(value.get<double>());
    }
    return true;
}

// Succeeds only when all five lists are sound; the caller discards the whole balance otherwise.
bool ReadBalance(ContentReader& reader, const Json& room, const std::string& entry,
                 std::size_t count, ConfigUpgradesData& out) {
    auto it = room.find("balance");
    if (it == room.end() || !it->is_object()) {
        reader.Error(entry, "balance", "expected an object of five lists");
        return false;
    }
    const std::string where = entry + ": balance";
    reader.CheckFields(
        *it,
        {"itemInitiallPrice", "itemViewCoeff", "itemPriceCoeff", "itemPriceMult", "itemViewMult"},
        where);
    bool ok = ReadList(reader, *it, "itemInitiallPrice", where, count, true, out.itemInitiallPrice);
    // The call stands before "&& ok" on purpose of order: swapped, a failed list would
    // short-circuit the rest, and their errors would go unreported in this run.
    ok = ReadList(reader, *it, "itemViewCoeff", where, count, false, out.itemViewCoeff) && ok;
    ok = ReadList(reader, *it, "itemPriceCoeff", where, count, true, out.itemPriceCoeff) && ok;
    ok = ReadList(reader, *it, "itemPriceMult", where, count, false, out.itemPriceMult) && ok;
    ok = ReadList(reader, *it, "itemViewMult", where, count, false, out.itemViewMult) && ok;
    return ok;
}

// Appends the sound items in file order, and that order fixes their item indices. The seen set is
// shared by all rooms, so an item may appear in only one room.
void ReadItems(ContentReader& reader, const Json& room, const std::string& entry,
               std::set<EquipmentEnum>& seen, std::vector<EquipmentItemData>& out) {
    auto list = room.find("items");
    if (list == room.end() || !list->is_array() || list->empty()) {
        reader.Error(entry, "items", "expected a non-empty list of items");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& item = (*list)[i];
        const std::string where = entry + ": items[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            reader.Error(where, "", "expected an object");
            continue;
        }
        reader.CheckFields(item, {"item", "sprite", "topicTask", "topicSprite"}, where);
        auto id = reader.Enum<EquipmentEnum>(item, "item", where);
        auto sprite = reader.Text(item, "sprite", where);
        const bool topicTask = reader.Bool(item, "topicTask", where, false).value_or(false);
        // Unlike sprite, a missing topicSprite does not drop the item; it is stored as an empty
        // string.
        auto topicSprite = reader.Text(item, "topicSprite", where, topicTask);
        if (!id || *id == EquipmentEnum::None || !sprite) {
            continue;
        }
        // This comes after the check for id and sprite, so an item dropped there does not claim
        // its id, and a later complete entry can still use it.
        if (!seen.insert(*id).second) {
            reader.Error(where, "item", EnumName(*id) + " is listed twice");
            continue;
        }
        out.emplace_back(*id, *sprite, topicTask, topicSprite.value_or(""));
    }
}

// Reads one room and adds it if at least one item survives. Faults in the factor or the balance
// are logged but do not cost the room its place.
void ReadRoom(ContentReader& reader, const Json& room, std::size_t index, std::set<RoomEnum>& rooms,
              std::set<EquipmentEnum>& items, EquipmentContent& out) {
    std::string entry = "rooms[" + std::to_string(index) + "]";
    if (!room.is_object()) {
        reader.Error(entry, "", "expected an object");
        return;
    }
    auto id = reader.Enum<RoomEnum>(room, "room", entry);
    if (!id || *id == RoomEnum::Default) {
        return;
    }
    // From here on, messages name the room as well as its index.
    entry += " (" + EnumName(*id) + ")";
    // The room is claimed before its items are read, so even a room that ends up without items
    // blocks a later entry with the same id.
    if (!rooms.insert(*id).second) {
        reader.Error(entry, "room", "the room is listed twice");
        return;
    }
    reader.CheckFields(room, {"room", "upgradeFactor", "items", "balance"}, entry);
    auto factor = reader.Number(room, "upgradeFactor", entry);
    if (factor && *factor <= 0.0) {
        reader.Error(entry, "upgradeFactor", "expected a number above 0");
        // Clearing the value lets value_or supply 1.0 below. A factor of 0 is thus logged and
        // replaced by 1.0, which for a room of four items gives RoomUpgradeStep 2 / (1 * 4) = 0.5.
        factor.reset();
    }
    std::vector<EquipmentItemData> list;
    ReadItems(reader, room, entry, items, list);
    if (list.empty()) {
        return;
    }
    ConfigUpgradesData balance;
    // The size is that of the kept items. If one of three items was dropped, lists of three
    // numbers are refused here, since their columns would no longer line up with the item indices.
    // This must also run before the list is moved away below.
    if (ReadBalance(reader, room, entry, list.size(), balance)) {
        out.fallbackBalance[*id] = balance;
    }
    out.rooms.emplace_back(*id, static_cast<float>(factor.value_or(1.0)), std::move(list));
}

// The image list is optional: when absent, nothing is logged and no images are added.
void ReadImages(ContentReader& reader, const Json& doc, EquipmentContent& out) {
    auto list = doc.find("images");
    if (list == doc.end()) {
        return;
    }
    if (!list->is_array()) {
        reader.Error("images", "", "expected a list");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& image = (*list)[i];
        const std::string where = "images[" + std::to_string(i) + "]";
        if (!image.is_object()) {
            reader.Error(where, "", "expected an object");
            continue;
        }
        reader.CheckFields(
            image, {"image", "sprite", "baseCost", "unlockSoftCost", "unlockHardCost", "income"},
            where);
        // All six fields are read before the test, so one run can report several faults of the
        // same image.
        auto id = reader.Enum<ImageEnum>(image, "image", where);
        auto sprite = reader.Text(image, "sprite", where);
        auto base = reader.Int(image, "baseCost", where);
        auto soft = reader.Number(image, "unlockSoftCost", where);
        auto hard = reader.Int(image, "unlockHardCost", where);
        auto income = reader.Number(image, "income", where);
        if (!id || !sprite || !base || !soft || !hard || !income) {
            continue;
        }
        // The dereferences rely on the check above. An income of 0 is valid, but a price of 0 is
        // not.
        if (*base <= 0 || *soft <= 0.0 || *hard <= 0 || *income < 0.0) {
            reader.Error(where, "", "prices must be above 0 and the income at least 0");
            continue;
        }
        ImageItemData data(*id, *sprite);
        data.SetContentPrices(*base, *soft, *hard, *income);
        out.images._imageDatas.push_back(std::move(data));
    }
}

// Collects into a local list and stores it only when complete, so one bad value leaves the
// thresholds empty as Parse reset them. For example, 10, 25, 25 is refused as a whole because the
// third does not rise.
void ReadLevels(ContentReader& reader, const Json& doc, EquipmentContent& out) {
    auto list = doc.find("upgradeLevels");
    std::vector<std::int32_t> levels;
    if (list == doc.end() || !list->is_array() || list->empty()) {
        reader.Error("upgradeLevels", "", "expected a non-empty list of levels");
        return;
    }
    for (const Json& value : *list) {
        // Starting at 1 keeps 0 free for GetPreviousUpgradeLevel, which returns it when no
        // threshold is reached.
        if (!value.is_number_integer() || value.get<std::int64_t>() < 1 ||
            value.get<std::int64_t>() > INT32_MAX ||
            (!levels.empty() && value.get<std::int64_t>() <= levels.back())) {
            reader.Error("upgradeLevels", "", "expected whole numbers from 1, ascending");
            return;
        }
        levels.push_back(static_cast<std::int32_t>(value.get<std::int64_t>()));
    }
    out.upgradeLevels = ItemUpgradeLevelsSO(std::move(levels));
}

}  // namespace

std::string EquipmentContent::DefaultPath() {
    return std::string(VC_CONTENT_DIR) + "/equipment.json";
}

bool EquipmentContent::Load(const std::string& path, EquipmentContent& out) {
    return ContentReader::Load(path, kWhat, out, &EquipmentContent::Parse);
}

bool EquipmentContent::Parse(std::string_view json, std::string_view source,
                             EquipmentContent& out) {
    // Drops whatever a reused object held; the helpers only add to it or leave fields alone.
    out = {};
    ContentReader reader(kWhat, source);
    Json doc;
    if (!reader.Open(json, doc, {"upgradeLevels", "rooms", "images"})) {
        return false;
    }
    ReadLevels(reader, doc, out);
    // The levels read above stay in the output even when this fails.
    const Json* rooms = reader.List(doc, "rooms", "expected a non-empty list of rooms");
    if (rooms == nullptr) {
        return false;
    }
    std::set<RoomEnum> seenRooms;
    std::set<EquipmentEnum> seenItems;
    for (std::size_t i = 0; i < rooms->size(); ++i) {
        ReadRoom(reader, (*rooms)[i], i, seenRooms, seenItems, out);
    }
    ReadImages(reader, doc, out);
    return reader.Errors() == 0;
}

}  // namespace vc
