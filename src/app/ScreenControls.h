#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/Enums/EnumInfo.h"
#include "game/Enums/EquipmentEnum.h"
#include "game/Enums/RoomEnum.h"
#include "game/Enums/TopicEnum.h"

namespace vc::app {

// Where the controls a player presses most sit in the interface tree: shared by the scripted
// players of the simulator and of the end-to-end tests.
struct ScreenControls {
    static constexpr std::string_view kRecord = "BottomMenu/Bar/Record";
    static constexpr std::string_view kLocations = "BottomMenu/Bar/Locations";
    static constexpr std::string_view kTapButton = "MainScreen/TapArea/TapButton";
    static constexpr std::string_view kCollect = "VideoEndPanel/Card/CollectButton";
    static constexpr std::string_view kEquipment = "MainScreen/RightButtons/Equipment";
    static constexpr std::string_view kEquipmentScroll = "Equipment/Sheet/Scroll";
    static constexpr std::string_view kEquipmentClose = "Equipment/Sheet/Close";
    static constexpr std::string_view kTopicsScroll = "Topics/Sheet/Scroll";
    static constexpr std::string_view kTopicsClose = "Topics/Sheet/Close";
    static constexpr std::string_view kLocationsClose = "Locations/Sheet/Close";
    static constexpr std::string_view kCommentsClose = "Comments/Card/Close";
    static constexpr std::string_view kRateUsClose = "RateUs/Card/Close";
    static constexpr std::string_view kTutorialNext = "Tutorial/Banner/Next";

    // A topic's cell on the topics sheet.
    static std::string Topic(RoomEnum room, TopicEnum topic) {
        return "Topics/Sheet/Scroll/Content/" + EnumName(room) + "/Cells/" + EnumName(topic) +
               "/Back";
    }
    // A room's card on the topics sheet: pressed while the room is closed, it asks for it.
    static std::string RoomCard(RoomEnum room) {
        return "Topics/Sheet/Scroll/Content/" + EnumName(room) + "/RoomButton";
    }
    // The soft-currency button of an item's card on the equipment sheet: unlock while closed,
    // upgrade once open.
    static std::string EquipmentCard(EquipmentEnum item, bool open) {
        return "Equipment/Sheet/Scroll/Content/" + EnumName(item) +
               (open ? "/Open/UpgradeSoft" : "/Closed/UnlockSoft");
    }
    // An open room's tile on the locations sheet.
    static std::string LocationTile(RoomEnum room) {
        return "Locations/Sheet/Tiles/" + EnumName(room) + "/OpenState";
    }
    // A slot of the goal strip.
    static std::string GoalSlot(std::size_t index) {
        return "MainScreen/RoomTasksHeader/Slots/Slot" + std::to_string(index) + "/Back";
    }
    // A button of an open pop-up ("Accept", "Decline", ...).
    static std::string PopUpButton(std::string_view popUp, std::string_view button) {
        return "PopUps/" + std::string(popUp) + "/Card/Buttons/" + std::string(button);
    }
};

}  // namespace vc::app
