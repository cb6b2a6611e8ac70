#pragma once

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "game/Enums/RoomEnum.h"
#include "game/SO/LocationDataSO.h"
#include "game/UI/Models/LocationUIModel.h"

namespace vc {

// One room tile's logic: prepares the view as open or closed and turns its buttons into
// selections of its room.
class LocationModel {
public:
    engine::Action<RoomEnum> SelectRoomAction;
    engine::Action<RoomEnum> SelectClosedRoomAction;

    LocationModel(RoomEnum room, LocationDataSO data, LocationUIModel& view)
        : _roomEnum(room), _locationDataSO(std::move(data)), _locationUIModel(&view) {}

    void PrepareModel(bool open, float level);
    void UpdateLevel(float level);
    void Select(bool selected);
    RoomEnum GetRoomEnum() const { return _roomEnum; }
    const LocationDataSO& LocationData() const { return _locationDataSO; }
    LocationUIModel& View() const { return *_locationUIModel; }

private:
    RoomEnum _roomEnum;
    LocationDataSO _locationDataSO;
    LocationUIModel* _locationUIModel;
    engine::Subscriptions _subs;
};

}  // namespace vc
