#pragma once

#include "engine/scene/Component.h"
#include "game/Enums/AchievementEventEnum.h"

namespace vc {

class CompositeRoomTaskHeader;
class DataManager;

// Counts achievement events towards the goals the strip shows (and only those), once the
// tutorial is over.
class RoomAchievementsManager final : public engine::Component {
public:
    struct Refs {
        DataManager& data;
        CompositeRoomTaskHeader& header;
    };

    void Bind(const Refs& refs);

    bool IsListeningEnabled() const { return _isListeningEnabled; }
    void SetListeningEnabled(bool enabled) { _isListeningEnabled = enabled; }
    void OnNotified(AchievementEventEnum e);

private:
    bool _isListeningEnabled = false;
    DataManager* _dataManager = nullptr;
    CompositeRoomTaskHeader* _compositeRoomTaskHeader = nullptr;
};

}  // namespace vc
