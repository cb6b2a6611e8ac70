/*
 * Builds the localised names the tasks show, from keys such as "Rooms." plus the enum name. Until
 * a localization is set, the bare key is returned instead.
 */
#include "game/Tasks/Models/RoomTask.h"

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"

namespace vc {

std::string RoomTask::Localize(std::string_view key) const {
    return _localization != nullptr ? _localization->Localize(key) : std::string(key);
}

std::string RoomTask::RoomName(RoomEnum room) const {
    return Localize(engine::Format::Composite("Rooms.{0}", EnumName(room)));
}

std::string RoomTask::ItemName(EquipmentEnum item) const {
    return Localize(engine::Format::Composite("Equipment.{0}", EnumName(item)));
}

}  // namespace vc
