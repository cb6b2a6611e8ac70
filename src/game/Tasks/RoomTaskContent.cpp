/*
 * Reads the room task list from JSON into a RoomTaskContent, which owns the tasks while its blocks
 * and their topics hold plain pointers to them. Load hands Parse to the content reader; Parse
 * opens the document and passes each list entry to ReadBlock, which gets its tasks through
 * ReadTasks and ReadTask. One ContentReader travels through all these helpers and gathers the
 * errors, so a bad entry is reported and dropped while reading goes on. Parse succeeds just when
 * the error count is zero, so a false result may still leave usable blocks in the output.
 */
#include "game/Tasks/RoomTaskContent.h"

#include <nlohmann/json.hpp>
#include <set>

#include "game/Tasks/Models/CompositeRoomTask.h"
#include "game/Tasks/Models/EquipmentTask.h"
#include "game/Tasks/Models/EquipmentUpgradeTask.h"
#include "game/Tasks/Models/ProgressRoomTask.h"
#include "game/Utils/ContentReader.h"

namespace vc {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kWhat = "Room task content";

// Builds one task out of several event goals. Bad goals are logged and skipped one by one, and the
// task is made from those left; with none left the result is null and the caller drops the task.
std::unique_ptr<RoomTask> ReadComposite(ContentReader& reader, const Json& task,
                                        const std::string& entry) {
    auto goals = task.find("goals");
    if (goals == task.end() || !goals->is_array() || goals->empty()) {
        reader.Error(entry, "goals", "expected a non-empty list of goals");
        return nullptr;
    }
    std::vector<CompositeTaskModel> models;
    // Events already taken by an accepted goal, as no two goals of one task may count the same
    // event.
    std::set<AchievementEventEnum> events;
    for (std::size_t i = 0; i < goals->size(); ++i) {
        const Json& goal = (*goals)[i];
        const std::string where = entry + ": goals[" + std::to_string(i) + "]";
        if (!goal.is_object()) {
            reader.Error(where, "", "expected an object");
            continue;
        }
        reader.CheckFields(goal, {"event", "target", "reward", "sprite"}, where);
        auto event = reader.Enum<AchievementEventEnum>(goal, "event", where);
        auto target = reader.Int(goal, "target", where);
        auto reward = reader.Number(goal, "reward", where);
        auto sprite = reader.Text(goal, "sprite", where);
        // All four fields are read before this test, so a fault in one does not keep the others
        // from being read and reported.
        if (!event || !target || !reward || !sprite) {
            continue;
        }
        if (*target < 1 || *reward < 0.0) {
            reader.Error(where, "", "expected a target of at least 1 and a reward of at least 0");
            continue;
        }
        // The event is claimed only after the range check, so a goal rejected there does not block
        // a later goal with the same event.
        if (!events.insert(*event).second) {
            reader.Error(where, "event", EnumName(*event) + " counts for two goals");
            continue;
        }
        CompositeTaskModel model;
        model._achievementEventEnum = *event;
        // The first value is the place among accepted goals, not the place in the file: if
        // goals[0] is rejected, goals[1] gets index 0. Indexes thus stay without gaps and match
        // the positions in the vector.
        model._compositeTaskDataSO = {static_cast<std::int32_t>(models.size()), *target, *reward,
                                      *sprite};
        models.push_back(std::move(model));
    }
    // Every goal was rejected, and each rejection has been logged above, so no further error is
    // needed.
    if (models.empty()) {
        return nullptr;
    }
    return std::make_unique<CompositeRoomTask>(std::move(models));
}

// Picks the task type by its "kind" text and returns null after any problem that prevents building
// it. allowComposite is true for the tasks of a room block and false for those of a topic.
std::unique_ptr<RoomTask> ReadTask(ContentReader& reader, const Json& task,
                                   const std::string& entry, bool allowComposite) {
    if (!task.is_object()) {
        reader.Error(entry, "", "expected an object");
        return nullptr;
    }
    auto kind = reader.Text(task, "kind", entry);
    if (!kind) {
        return nullptr;
    }
    // Handled before the room is read, because a composite task has goals and no "room" field.
    if (*kind == "Composite") {
        reader.CheckFields(task, {"kind", "goals"}, entry);
        if (!allowComposite) {
            reader.Error(entry, "kind", "a goal strip opens rooms only");
            return nullptr;
        }
        return ReadComposite(reader, task, entry);
    }
    // The three remaining kinds share this field; the result is tested in each branch together
    // with that kind's own fields.
    auto room = reader.Enum<RoomEnum>(task, "room", entry);
    if (*kind == "RoomProgress") {
        reader.CheckFields(task, {"kind", "room", "level"}, entry);
        auto level = reader.Int(task, "level", entry);
        if (!room || !level) {
            return nullptr;
        }
        return std::make_unique<ProgressRoomTask>(*room, *level);
    }
    if (*kind == "Equipment" || *kind == "ItemLevel") {
        const bool levelled = *kind == "ItemLevel";
        if (levelled) {
            reader.CheckFields(task, {"kind", "room", "item", "level"}, entry);
        } else {
            reader.CheckFields(task, {"kind", "room", "item"}, entry);
        }
        auto item = reader.Enum<EquipmentEnum>(task, "item", entry);
        // Equipment has no "level" field, so a fixed 1 stands in to let the shared check below
        // pass. It is not handed to EquipmentTask.
        auto level = levelled ? reader.Int(task, "level", entry) : std::optional<std::int32_t>(1);
        if (!room || !item || !level) {
            return nullptr;
        }
        if (levelled) {
            return std::make_unique<EquipmentUpgradeTask>(*room, *item, *level);
        }
        return std::make_unique<EquipmentTask>(*room, *item);
    }
    reader.Error(entry, "kind",
                 "unknown kind \"" + *kind + "\" (RoomProgress, Equipment, ItemLevel, Composite)");
    return nullptr;
}

// Reads the optional "tasks" list of a block or topic. A missing list gives an empty result
// without an error, while a value of another type is an error. Tasks that fail to read are left
// out, so positions in the result can differ from those in the file.
std::vector<RoomTask*> ReadTasks(ContentReader& reader, const Json& owner, const std::string& entry,
                                 bool allowComposite, RoomTaskContent& out) {
    std::vector<RoomTask*> tasks;
    auto list = owner.find("tasks");
    if (list == owner.end()) {
        return tasks;
    }
    if (!list->is_array()) {
        reader.Error(entry, "tasks", "expected a list of tasks");
        return tasks;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        auto task = ReadTask(reader, (*list)[i], entry + ": tasks[" + std::to_string(i) + "]",
                             allowComposite);
        if (task != nullptr) {
            // The plain pointer is taken before ownership moves to out.tasks. It stays valid when
            // that vector grows, since only the unique_ptr moves and not the task it points to.
            tasks.push_back(task.get());
            out.tasks.push_back(std::move(task));
        }
    }
    return tasks;
}

void ReadBlock(ContentReader& reader, const Json& block, std::size_t index,
               std::set<RoomEnum>& rooms, RoomTaskContent& out) {
    std::string entry = "blocks[" + std::to_string(index) + "]";
    if (!block.is_object()) {
        reader.Error(entry, "", "expected an object");
        return;
    }
    auto room = reader.Enum<RoomEnum>(block, "room", entry);
    if (!room) {
        return;
    }
    // From here on messages name the room as well as the index.
    entry += " (" + EnumName(*room) + ")";
    // Checked before any tasks are read, so a repeated block adds no tasks to the output that no
    // block would point to.
    if (!rooms.insert(*room).second) {
        reader.Error(entry, "room", "the room has a block already");
        return;
    }
    reader.CheckFields(block, {"room", "nextRoom", "updateNextRoom", "tasks", "topics"}, entry);
    // Without a usable "nextRoom" the block names its own room as the next one.
    const RoomEnum next = reader.Enum<RoomEnum>(block, "nextRoom", entry, false).value_or(*room);
    const bool update = reader.Bool(block, "updateNextRoom", entry, false).value_or(false);
    std::vector<RoomTask*> roomTasks = ReadTasks(reader, block, entry, true, out);
    std::vector<TopicTaskBlock> topics;
    auto list = block.find("topics");
    if (list != block.end() && list->is_array()) {
        // Guards against repeated topics within this block only; another room may list the same
        // topic.
        std::set<TopicEnum> seen;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& topic = (*list)[i];
            const std::string where = entry + ": topics[" + std::to_string(i) + "]";
            if (!topic.is_object()) {
                reader.Error(where, "", "expected an object");
                continue;
            }
            reader.CheckFields(topic, {"topic", "tasks"}, where);
            auto id = reader.Enum<TopicEnum>(topic, "topic", where);
            if (!id) {
                continue;
            }
            if (!seen.insert(*id).second) {
                reader.Error(where, "topic", EnumName(*id) + " is listed twice");
                continue;
            }
            // Topics pass false, so a Composite task here is reported and dropped.
            topics.emplace_back(*id, ReadTasks(reader, topic, where, false, out));
        }
    } else if (list != block.end()) {
        reader.Error(entry, "topics", "expected a list of topics");
    }
    out.blocks.emplace_back(*room, next, update, std::move(roomTasks), std::move(topics));
}

}  // namespace

std::string RoomTaskContent::DefaultPath() {
    return std::string(VC_CONTENT_DIR) + "/room_tasks.json";
}

bool RoomTaskContent::Load(const std::string& path, RoomTaskContent& out) {
    return ContentReader::Load(path, kWhat, out, &RoomTaskContent::Parse);
}

// Replaces whatever the output held. Pointers taken from its earlier tasks dangle after this call,
// also when it returns false.
bool RoomTaskContent::Parse(std::string_view json, std::string_view source, RoomTaskContent& out) {
    out.blocks.clear();
    out.tasks.clear();
    ContentReader reader(kWhat, source);
    Json doc;
    if (!reader.Open(json, doc, {"blocks"})) {
        return false;
    }
    const Json* blocks = reader.List(doc, "blocks", "expected a non-empty list of room blocks");
    if (blocks == nullptr) {
        return false;
    }
    // Shared by all ReadBlock calls, which is how a second block for the same room is noticed.
    std::set<RoomEnum> rooms;
    for (std::size_t i = 0; i < blocks->size(); ++i) {
        ReadBlock(reader, (*blocks)[i], i, rooms, out);
    }
    return reader.Errors() == 0;
}

}  // namespace vc
