/*
 * Checks the rooms' task blocks against the player's data and turns the results into events and a
 * saved room to work towards. Awake loads the blocks and indexes them by room, and PrepareTasks
 * then lays the remote balance over their tasks. The checks without a topic or display flag
 * announce what is ready and raise a counter; those for one tapped room or topic complete it,
 * lower the counter and test for the end of the game, or show what is missing.
 */
#include "game/Tasks/Managers/RoomTaskManager.h"

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "game/Managers/AnalyticsManager.h"
#include "game/Managers/DataManager.h"
#include "game/RemoteConfig/RemoteConfigManager.h"

namespace vc {

// Call this before PrepareTasks, which hands the header on to the tasks. The data manager is kept
// as a pointer, so it must outlive this component; until it is set, the checks return without
// doing anything.
void RoomTaskManager::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _roomTaskHeader = refs.header;
}

void RoomTaskManager::Awake() {
    if (_content.blocks.empty()) {
        RoomTaskContent::Load(_contentFile.empty() ? RoomTaskContent::DefaultPath() : _contentFile,
                              _content);
    }
    for (auto& task : _content.tasks) {
        task->SetLocalization(Engine().localization);
    }
    RebuildDict();
}

std::string RoomTaskManager::Localize(const std::string& key) const {
    return Engine().localization != nullptr ? Engine().localization->Localize(key) : key;
}

// The index points into the block list, so it must be rebuilt whenever that list is replaced or
// reallocated.
void RoomTaskManager::RebuildDict() {
    _roomTaskDict.clear();
    for (RoomTaskBlock& block : _content.blocks) {
        _roomTaskDict.emplace(block.RoomEnum(), &block);  // the first block of a room wins
    }
}

RoomTaskBlock* RoomTaskManager::FindBlock(RoomEnum room) {
    auto it = _roomTaskDict.find(room);
    return it != _roomTaskDict.end() ? it->second : nullptr;
}

void RoomTaskManager::PrepareTasks() {
    const auto& config = RemoteConfigManager::ConfigRoomTaskDataDict();
    for (RoomTaskBlock& block : _content.blocks) {
        auto it = config.find(block.RoomEnum());
        // A room without balance data is skipped whole: its tasks keep the content's values and
        // are not given the header.
        if (it == config.end()) {
            continue;
        }
        for (RoomTask* task : block.RoomTasks()) {
            task->PrepareTask(_roomTaskHeader, it->second);
        }
    }
}

void RoomTaskManager::UpdateTasks() {
    if (_dataManager == nullptr) {
        return;
    }
    RebuildDict();
    for (RoomTaskBlock& block : _content.blocks) {
        // IsCompleted stands first so that the block's tasks are rechecked even when the block
        // does not move the chain. The last opened room is read again for each block, so one pass
        // can advance several steps when met blocks follow each other in the list.
        if (block.IsCompleted(*_dataManager) && block.UpdateNextRoom() &&
            block.RoomEnum() == _dataManager->LastOpenedRoom()) {
            _dataManager->SaveLastOpenedRoom(block.NextRoom());
        }
        for (TopicTaskBlock& topic : block.TopicTaskBlocks()) {
            topic.IsCompleted(*_dataManager);
        }
    }
}

void RoomTaskManager::CheckRoomTask() {
    if (_dataManager == nullptr) {
        return;
    }
    for (RoomTaskBlock& block : _content.blocks) {
        if (!block.IsCollected() && block.IsCompleted(*_dataManager)) {
            // Marked before the event goes out, so a listener that runs this check again neither
            // counts nor announces the block twice.
            block.SetCollected(true);
            ++_unassignedTaskCount;
            RoomTaskReadyAction.Invoke(block.RoomEnum());
        }
    }
}

void RoomTaskManager::CheckTopicTask(RoomEnum room) {
    RoomTaskBlock* block = FindBlock(room);
    if (block == nullptr || _dataManager == nullptr) {
        return;
    }
    for (TopicTaskBlock& topic : block->TopicTaskBlocks()) {
        if (!topic.IsCollected() && topic.IsCompleted(*_dataManager)) {
            topic.SetCollected(true);
            ++_unassignedTaskCount;
            TopicTaskReadyAction.Invoke(room, topic.TopicEnum());
        }
    }
}

void RoomTaskManager::CountDown() {
    const int before = _unassignedTaskCount;
    _unassignedTaskCount = before > 0 ? before - 1 : 0;
    // Fires when the counter reaches or already was at zero: 2 becomes 1 silently, 1 becomes 0 and
    // fires, and 0 stays 0 and fires again, as when a room is completed that was never announced
    // as ready.
    if (before < 2) {
        AllRoomTaskCompleteAction.Invoke();
    }
}

void RoomTaskManager::CheckRoomTask(RoomEnum room, const TopicBlockDataSO* data,
                                    bool showRoomInfo) {
    RoomTaskBlock* block = FindBlock(room);
    if (block == nullptr || _dataManager == nullptr) {
        engine::Log::Warning("CheckRoomTask: no task block for room " + EnumName(room));
        return;
    }
    if (block->IsCompleted(*_dataManager)) {
        // Keeps the check over all rooms from later announcing this one as ready.
        block->SetCollected(true);
        RoomTaskCompleteAction.Invoke(room);
        CountDown();
        // Runs after the completion event, so that room data a listener adds during the event is
        // counted.
        CheckGameCompleted();
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
            analytics->LogLocationLevelUp(EnumToInt(room), 1);
        }
        return;
    }
    if (showRoomInfo) {
        ShowRoomInfoAction.Invoke(Localize(engine::Format::Composite("Rooms.{0}", EnumName(room))),
                                  block->RoomTasks(), data);
    }
}

void RoomTaskManager::CheckTopicTask(RoomEnum room, TopicEnum topic, bool showPopUp) {
    RoomTaskBlock* block = FindBlock(room);
    TopicTaskBlock* topicBlock = block != nullptr ? block->GetTopicBlock(topic) : nullptr;
    if (topicBlock == nullptr || _dataManager == nullptr) {
        return;
    }
    // A topic of a room that is still closed waits for its room: what it needs is the room.
    if (showPopUp && !_dataManager->RoomDatas().contains(room)) {
        // If the room's own tasks are met, this completes the room rather than the topic;
        // otherwise it lists the room's missing tasks. Without the pop-up a closed room is no
        // obstacle, and the topic is checked directly.
        CheckRoomTask(room, _topicBlockDataSO, true);
        return;
    }
    if (topicBlock->IsCompleted(*_dataManager)) {
        topicBlock->SetCollected(true);
        TopicTaskCompleteAction.Invoke(room, topic);
        CountDown();
        CheckGameCompleted();
        return;
    }
    if (showPopUp) {
        ShowRoomInfoAction.Invoke(
            Localize(engine::Format::Composite("Topics.{0}", EnumName(topic))),
            topicBlock->RoomTasks(), _topicBlockDataSO);
    }
}

void RoomTaskManager::SetNextRoom(RoomEnum room) {
    if (RoomTaskBlock* block = FindBlock(room); block != nullptr && _dataManager != nullptr) {
        _dataManager->SaveLastOpenedRoom(block->NextRoom());
    }
}

std::vector<std::string> RoomTaskManager::UnmetTaskLines(RoomEnum room) {
    std::vector<std::string> lines;
    RoomTaskBlock* block = FindBlock(room);
    if (block == nullptr || _dataManager == nullptr) {
        return lines;
    }
    // Called for its side effect: it rechecks each task, and GetInfo below only reports the result
    // of the last check.
    block->IsCompleted(*_dataManager);
    for (RoomTask* task : block->RoomTasks()) {
        auto [met, name] = task->GetInfo();
        if (!met) {
            lines.push_back(std::move(name));
        }
    }
    return lines;
}

void RoomTaskManager::CheckGameCompleted() {
    if (!_gameCompleted && IsGameCompleted()) {
        // Set before the event so that a nested check cannot raise it again. The flag lives only
        // in memory.
        _gameCompleted = true;
        GameCompletedAction.Invoke();
    }
}

// A room counts as open once it has an entry in the player's room data. Topics are judged by their
// tasks being met now, not by their collected flag. An empty block list yields true.
bool RoomTaskManager::IsGameCompleted() {
    if (_dataManager == nullptr) {
        return false;
    }
    for (RoomTaskBlock& block : _content.blocks) {
        if (!_dataManager->RoomDatas().contains(block.RoomEnum())) {
            return false;
        }
        for (TopicTaskBlock& topic : block.TopicTaskBlocks()) {
            if (!topic.IsCompleted(*_dataManager)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace vc
