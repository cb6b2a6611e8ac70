#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "game/Enums/EquipmentEnum.h"
#include "game/Enums/RoomEnum.h"
#include "game/Enums/RoomTaskEnum.h"
#include "game/Extensions/IContentable.h"

namespace vc::engine {
class Localization;
}

namespace vc {

class CompositeRoomTaskHeader;
class DataManager;
struct ConfigRoomTaskData;

// One condition for opening a room or a topic. Completion is recomputed from the player's state
// at every check; nothing of it is stored.
class RoomTask : public IContentable<RoomTaskEnum> {
public:
    ~RoomTask() override = default;

    RoomTaskEnum Key() const override = 0;
    virtual bool IsCompleted() const { return _isCompleted; }
    virtual void IsCompleted(bool completed) { _isCompleted = completed; }
    // Whether the last check found the task met, and its localised name.
    virtual std::pair<bool, std::string> GetInfo() const { return {IsCompleted(), GetTaskName()}; }
    virtual void PrepareTask(CompositeRoomTaskHeader* /*header*/,
                             const ConfigRoomTaskData& /*data*/) {}
    virtual std::string GetTaskName() const = 0;
    virtual bool CheckTask(RoomEnum room, DataManager& dataManager) = 0;

    void SetLocalization(const engine::Localization* localization) { _localization = localization; }

protected:
    std::string Localize(std::string_view key) const;
    std::string RoomName(RoomEnum room) const;
    std::string ItemName(EquipmentEnum item) const;

    bool _isCompleted = false;
    const engine::Localization* _localization = nullptr;
};

}  // namespace vc
