#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Tasks/Models/RoomTask.h"
#include "game/Tasks/RoomTaskBlock.h"

namespace vc {

// What content/room_tasks.json gives: the task blocks of the rooms in chain order. The blocks
// point at tasks this record owns.
struct RoomTaskContent {
    std::vector<std::unique_ptr<RoomTask>> tasks;
    std::vector<RoomTaskBlock> blocks;

    static std::string DefaultPath();
    // Every problem is logged with the file, entry and field; false when there was any (the
    // sound entries are kept).
    static bool Load(const std::string& path, RoomTaskContent& out);
    static bool Parse(std::string_view json, std::string_view source, RoomTaskContent& out);
};

}  // namespace vc
