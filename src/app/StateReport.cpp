#include "app/StateReport.h"

#include <nlohmann/json.hpp>

#include "game/Enums/EnumInfo.h"
#include "game/GameScene.h"
#include "game/Managers/DataManager.h"

namespace vc::app {
namespace {

nlohmann::json PlayerState(const DataManager& data) {
    nlohmann::json rooms = nlohmann::json::array();
    for (const auto& [room, record] : data.RoomDatas()) {
        rooms.push_back({{"room", EnumName(room)}, {"level", record.RoomLevel}});
    }
    return {
        {"SoftCurrency", data.SoftCurrency()},
        {"HardCurrency", data.HardCurrency()},
        {"SubscribersCurrency", data.SubscribersCurrency()},
        {"TotalViews", data.TotalViews()},
        {"TotalRecordedVideos", data.TotalRecordedVideos()},
        {"CalendarDay", data.CalendarDay()},
        {"ChannelName", data.ChannelName()},
        {"CurrentRoom", EnumName(data.CurrentRoom())},
        {"UnlockedRooms", rooms},
        {"IsDataLoaded", data.IsDataLoaded()},
    };
}

}  // namespace

std::string StateReport::Build(const GameScene& scene) {
    nlohmann::json state = nlohmann::json::object();
    if (const auto* data = scene.Find<DataManager>()) {
        state.update(PlayerState(*data));
    }
    return state.dump();
}

}  // namespace vc::app
