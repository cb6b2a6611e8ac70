/*
 * Shows one room's name, level, percentage and progress bar in the header. Awake builds the
 * layout, finds the elements and subscribes to data, level, room and language events. Loading data
 * or changing room goes through ShowRoom, which looks up the level and passes it to UpdateHeader;
 * level events reach UpdateHeader directly. _room holds the room on display and decides which
 * level events count. Bind must run before Awake, which uses both managers without a null check.
 */
#include "game/UI/Headers/RoomInfoHeader.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/Theme.h"
#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Data/RoomData.h"
#include "game/Enums/EnumInfo.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/RoomsManager.h"

namespace vc {

void RoomInfoHeader::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _roomsManager = &refs.rooms;
}

void RoomInfoHeader::Awake() {
    engine::UIElement* root = LoadLayout(_layoutFile, _layout);
    if (root == nullptr) {
        return;
    }
    _backImage = root->Find("Back");
    _roomNameText = root->Find("Back/Name");
    _roomProgressText = root->Find("Back/Percent");
    _roomInfoPanel = RoomInfoPanel(root->Find("Back/RoomInfoPanel/Progress"),
                                   root->Find("Back/RoomInfoPanel/Level"));
    // Needs the loaded layout, and has to run before UnselectHeader below applies one of the
    // colours. It may also set the bar's minimum size, so it precedes the bar's own Awake.
    ReadColors();
    _progressBar.SetEngine(&Engine());
    _progressBar._rect = root->Find("Back/Track/Fill");
    _progressBar.Awake();

    _subs.Add(_dataManager->DataLoadAction, [this] { ShowRoom(_dataManager->CurrentRoom()); });
    _subs.Add(_dataManager->RoomLevelUpdatedAction, [this](RoomEnum room, float level) {
        // Levels can change in rooms that are not on display; without this test their progress
        // would replace the one shown.
        if (room == _room) {
            UpdateHeader(room, level);
        }
    });
    _subs.Add(_roomsManager->RoomChangedAction, [this](RoomEnum room) { ShowRoom(room); });
    if (Engine().localization != nullptr) {
        _subs.Add(Engine().localization->LanguageChanged, [this] { RefreshName(); });
    }
    // The data may have been loaded before the subscription above existed, in which case that
    // event would not fill the header.
    if (_dataManager->IsDataLoaded()) {
        ShowRoom(_dataManager->CurrentRoom());
    }
    UnselectHeader();
    CloseHeader();
}

void RoomInfoHeader::OnDestroy() {
    _subs.Clear();
    _progressBar.OnDestroy();
}

// A colour is either "@" plus a theme colour name or a hex value. A missing or non-text field is
// logged and leaves the colour as it was.
void RoomInfoHeader::ReadColors() {
    const nlohmann::json* section = _layout.Section("roomInfoHeader");
    const auto read = [this, section](const char* field, engine::Color& color) {
        if (section == nullptr || !section->is_object() || !section->contains(field) ||
            !(*section)[field].is_string()) {
            engine::Log::Error("Room header " + _layout.source + ": roomInfoHeader." + field +
                               ": expected a colour");
            return;
        }
        const std::string value = (*section)[field].get<std::string>();
        if (value.starts_with('@') && Engine().theme != nullptr) {
            color = Engine().theme->GetColor(std::string_view(value).substr(1));
        } else {
            color = engine::Color::FromHex(value, color);
        }
    };
    read("selectColor", _selectColor);
    read("unselectColor", _unselectColor);
    // Optional, unlike the colours: when it is absent the bar keeps its own minimum size and
    // nothing is logged.
    if (section != nullptr && section->contains("progressMinSize") &&
        (*section)["progressMinSize"].is_number()) {
        _progressBar._minSize = (*section)["progressMinSize"].get<float>();
    }
}

void RoomInfoHeader::SelectHeader() {
    if (auto* back = _backImage.Get<engine::Image>()) {
        back->SetColor(_selectColor);
    }
}

void RoomInfoHeader::UnselectHeader() {
    if (auto* back = _backImage.Get<engine::Image>()) {
        back->SetColor(_unselectColor);
    }
}

bool RoomInfoHeader::IsOpen() const {
    const engine::CanvasGroup* group = Group();
    // Judged by opacity, so a partly faded header still counts as open.
    return group != nullptr && group->Alpha() > 0.0f;
}

std::string RoomInfoHeader::ProgressText(float level) {
    // Converting a NaN or infinite value to int is undefined, so such levels end here as 0%.
    if (!std::isfinite(level)) {
        return "0%";
    }
    // The whole part of the level is the level itself and the fraction is the progress to the
    // next: 3.25 gives 25%, and 3.0 gives 0%. Rounding can reach the top early, as 2.999 gives
    // 100%.
    const float part = level - std::floor(level);
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    return std::to_string(static_cast<int>(std::nearbyint(part * 100.0f))) + "%";
}

void RoomInfoHeader::ShowRoom(RoomEnum room) {
    const RoomData* data = _dataManager->GetRoomDataByType(room);
    // A room without data is shown at level 1 with no progress.
    UpdateHeader(room, data != nullptr ? data->RoomLevel : 1.0f);
}

void RoomInfoHeader::UpdateHeader(RoomEnum room, float level) {
    // Set before RefreshName, which builds the name from it.
    _room = room;
    RefreshName();
    _roomInfoPanel.UpdatePanel(level);
    // Takes the same fraction as ProgressText but unrounded, so bar and percentage agree to within
    // rounding.
    _progressBar.UpdateSlider(std::isfinite(level) ? level - std::floor(level) : 0.0f);
    if (auto* percent = _roomProgressText.Get<engine::Text>()) {
        _textBuilder = ProgressText(level);
        percent->SetText(_textBuilder);
    }
}

void RoomInfoHeader::RefreshName() {
    auto* name = _roomNameText.Get<engine::Text>();
    if (name == nullptr) {
        return;
    }
    _textBuilder = engine::Format::Composite("Rooms.{0}", EnumName(_room));
    // Without localization the key itself, "Rooms." and the room's enum name, is shown.
    if (const engine::Localization* localization = Engine().localization) {
        _textBuilder = localization->Localize(_textBuilder);
    }
    name->SetText(_textBuilder);
}

}  // namespace vc
