#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/events/Action.h"
#include "engine/scene/Component.h"
#include "game/Enums/RoomEnum.h"
#include "game/Enums/TopicEnum.h"
#include "game/Tasks/RoomTaskContent.h"

namespace vc {

class CompositeRoomTaskHeader;
class DataManager;
class TopicBlockDataSO;

// Owns the task blocks of the rooms and their topics. Checks them when the player's state
// changes, announces rooms and topics that became ready to open or were opened, lists what is
// missing when something closed is tapped, and moves the room being worked towards along the
// chain of rooms.
class RoomTaskManager final : public engine::Component {
public:
    struct Refs {
        DataManager& data;
        CompositeRoomTaskHeader* header = nullptr;  // optional: the goal strip
    };

    engine::Action<RoomEnum> RoomTaskCompleteAction;
    engine::Action<> AllRoomTaskCompleteAction;
    engine::Action<RoomEnum> RoomTaskReadyAction;
    engine::Action<RoomEnum, TopicEnum> TopicTaskCompleteAction;
    engine::Action<RoomEnum, TopicEnum> TopicTaskReadyAction;
    engine::Action<const std::string&, const std::vector<RoomTask*>&, const TopicBlockDataSO*>
        ShowRoomInfoAction;
    // Once per run, when the last room of the chain and all its topics are open.
    engine::Action<> GameCompletedAction;

    void Bind(const Refs& refs);
    // Reads content/room_tasks.json unless blocks were set.
    void Awake() override;

    void PrepareTasks();
    void UpdateTasks();
    void CheckRoomTask();
    void CheckTopicTask(RoomEnum room);
    void CheckRoomTask(RoomEnum room, const TopicBlockDataSO* data, bool showRoomInfo);
    void CheckTopicTask(RoomEnum room, TopicEnum topic, bool showPopUp);
    void SetNextRoom(RoomEnum room);

    // The localised names of the tasks still missing to open the room (empty when it has no
    // block or all are met), for the locations panel.
    std::vector<std::string> UnmetTaskLines(RoomEnum room);
    // Every room of the chain and every topic of it is open.
    bool IsGameCompleted();

    int UnassignedTaskCount() const { return _unassignedTaskCount; }
    RoomTaskBlock* FindBlock(RoomEnum room);
    const std::vector<RoomTaskBlock>& Blocks() const { return _content.blocks; }

    // Content: set before Awake, or read from the file.
    RoomTaskContent _content;
    std::string _contentFile;
    const TopicBlockDataSO* _topicBlockDataSO = nullptr;

private:
    void RebuildDict();
    void CountDown();
    void CheckGameCompleted();
    std::string Localize(const std::string& key) const;

    DataManager* _dataManager = nullptr;
    CompositeRoomTaskHeader* _roomTaskHeader = nullptr;
    std::map<RoomEnum, RoomTaskBlock*> _roomTaskDict;
    std::int32_t _unassignedTaskCount = 0;
    bool _gameCompleted = false;
};

}  // namespace vc
