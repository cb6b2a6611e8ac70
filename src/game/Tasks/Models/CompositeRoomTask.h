#pragma once

#include <string_view>
#include <vector>

#include "game/Tasks/Models/CompositeTaskModel.h"
#include "game/Tasks/Models/CompositeTaskUIConfig.h"
#include "game/Tasks/Models/RoomTask.h"

namespace vc {

// Met when every goal of the room's goal strip has been collected. Checking the task for the
// room being worked towards also refreshes the strip.
class CompositeRoomTask final : public RoomTask {
public:
    static constexpr std::string_view CollisionMessage = "COLLISION";

    explicit CompositeRoomTask(std::vector<CompositeTaskModel> goals);

    RoomTaskEnum Key() const override { return RoomTaskEnum::Composite; }
    bool IsCompleted() const override { return _isCompletedFlag; }
    void IsCompleted(bool completed) override { _isCompletedFlag = completed; }
    void PrepareTask(CompositeRoomTaskHeader* header, const ConfigRoomTaskData& data) override;
    std::string GetTaskName() const override;
    bool CheckTask(RoomEnum room, DataManager& dataManager) override;

    const std::vector<CompositeTaskModel>& TaskModels() const { return _taskModels; }
    const std::vector<CompositeTaskUIConfig>& Configs() const { return _configs; }

private:
    std::vector<CompositeTaskModel> _taskModels;
    RoomEnum _currentRoom = RoomEnum::Default;
    CompositeRoomTaskHeader* _compositeRoomTaskHeader = nullptr;
    std::vector<CompositeTaskUIConfig> _configs;
    bool _isCompletedFlag = false;
};

}  // namespace vc
