/*
 * Walks the live scene and boils it down to what a player could see and do right now, as a single
 * JSON object. StateReport::Build puts the player's data at the top level, then adds the enabled
 * panels, the open pop-ups, the pressable buttons, the current room's items and the open headers.
 * Pop-ups and headers gather their wording through the same text walk, while buttons need a walk
 * of their own that asks the UI tree what lies under a finger. That second walk works on
 * positions, so the layout has to run just before it.
 */
#include "app/StateReport.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/Camera.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "game/Controllers/RaycastInputController.h"
#include "game/Enums/EnumInfo.h"
#include "game/GameScene.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/RoomsManager.h"
#include "game/Modules/PopUpSystem/PopUpBucket.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/UI/Headers/CompositeRoomTaskHeader.h"
#include "game/UI/Headers/CurrencyHeader.h"
#include "game/UI/Headers/RoomInfoHeader.h"
#include "game/UI/Panels/BaseUIPanel.h"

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

// Looks at this element alone; a hidden parent is handled by CollectButtons, which stops there and
// never reaches the children. An element without a Canvas has nothing to disable, so only its
// active flag counts.
bool Shown(const engine::UIElement& element) {
    const auto* canvas = element.Get<engine::Canvas>();
    return element.ActiveSelf() && (canvas == nullptr || canvas->Enabled());
}

// Buttons a player could press now: on the screen, shown, interactable and not covered.
void CollectButtons(engine::UITree& ui, const engine::UIElement& element, nlohmann::json& out) {
    if (!Shown(element)) {
        return;
    }
    // A button that fails this test is left out, but its children are still visited below.
    if (const auto* button = element.Get<engine::Button>(); button && button->IsInteractable()) {
        const engine::Vector2 centre = element.Transform().WorldCenter();
        // Off the screen (a menu slid away) no finger reaches it, whatever is there.
        const engine::UIElement* hit =
            ui.Root().Transform().ContainsWorldPoint(centre) ? ui.HitTest(centre) : nullptr;
        // The topmost element is often the button's own label or icon, so a hit on a descendant
        // counts as well. If a pop-up lies over the centre, the hit belongs to the pop-up and the
        // button is left out.
        if (hit != nullptr && (hit == &element || hit->IsDescendantOf(element))) {
            out.push_back(element.Path());
        }
    }
    for (const auto& child : element.Children()) {
        CollectButtons(ui, *child, out);
    }
}

// Appends texts depth first, a parent before its children. Only the active flag prunes the walk:
// unlike Shown, it does not look at whether a Canvas is enabled.
void CollectTexts(const engine::UIElement& element, nlohmann::json& out) {
    if (!element.ActiveSelf()) {
        return;
    }
    if (const auto* text = element.Get<engine::Text>(); text && !text->GetText().empty()) {
        out.push_back(text->GetText());
    }
    for (const auto& child : element.Children()) {
        CollectTexts(*child, out);
    }
}

nlohmann::json PopUps(PopUpUniversal& popUps) {
    nlohmann::json list = nlohmann::json::array();
    for (PopUpEnum key : popUps.OpenPopUps()) {
        nlohmann::json texts = nlohmann::json::array();
        // A pop-up without a canvas element is still listed, with an empty "texts" array.
        if (auto* canvas = popUps.GetPopUp(key).CanvasElement()) {
            CollectTexts(*canvas, texts);
        }
        list.push_back({{"name", EnumName(key)}, {"texts", texts}});
    }
    return list;
}

// The main screen's strips that are open ({"name", "texts"}); a closed one stays laid out but
// is transparent, so it is left out.
nlohmann::json OpenHeaders(const GameScene& scene) {
    nlohmann::json list = nlohmann::json::array();
    const BaseUIHeader* headers[] = {scene.Get<CurrencyHeader>(), scene.Get<RoomInfoHeader>(),
                                     scene.Get<CompositeRoomTaskHeader>()};
    for (const BaseUIHeader* header : headers) {
        // Both the header and its strip may be absent; either case ends as a null group and is
        // skipped like a closed strip.
        const engine::UIElement* strip = header != nullptr ? header->_canvasGroup.Get() : nullptr;
        const auto* group = strip != nullptr ? strip->Get<engine::CanvasGroup>() : nullptr;
        // Any alpha above zero counts as open, so a strip that is half faded, say at 0.5, is
        // reported.
        if (group == nullptr || group->Alpha() <= 0.0f) {
            continue;
        }
        nlohmann::json texts = nlohmann::json::array();
        CollectTexts(*strip, texts);
        list.push_back({{"name", strip->Name()}, {"texts", texts}});
    }
    return list;
}

}  // namespace

// The current room's items as a finger sees them: where on the screen, which stage, selected.
nlohmann::json RoomItems(const GameScene& scene) {
    nlohmann::json list = nlohmann::json::array();
    const auto* rooms = scene.Get<RoomsManager>();
    const auto* input = scene.Get<RaycastInputController>();
    if (rooms == nullptr || rooms->CurrentRoomModel() == nullptr) {
        return list;
    }
    for (const RoomItem* item : rooms->CurrentRoomModel()->RoomItems()) {
        nlohmann::json entry = {
            {"item", EnumName(item->GetEquipmentEnum())},
            {"path", item->Anchor().Path()},
            {"stage", item->CurrentIndex()},
            {"box", item->BoxItem() != nullptr && item->BoxItem()->ActiveSelf()},
            {"selected", input != nullptr && input->SelectedItem() != nullptr &&
                             input->SelectedItem() == item->ItemTrigger()}};
        // Without a camera the entry has neither "screen" nor "visible", so a reader of the report
        // must not count on these keys.
        if (const engine::Camera* camera = rooms->MainCamera()) {
            glm::vec3 screen = camera->WorldToScreen(item->TapPoint());
            // Rounded to one decimal, so 512.347 is reported as 512.3. The "visible" test below
            // uses the unrounded values: x = 1080.04 prints as 1080.0 yet is not visible.
            entry["screen"] = {std::round(screen.x * 10.0f) / 10.0f,
                               std::round(screen.y * 10.0f) / 10.0f};
            entry["visible"] = screen.z > 0.0f && screen.x >= 0.0f && screen.x <= 1080.0f &&
                               screen.y >= 0.0f && screen.y <= 1920.0f;
        }
        list.push_back(std::move(entry));
    }
    return list;
}

std::string StateReport::Build(const GameScene& scene) {
    nlohmann::json state = nlohmann::json::object();
    if (const auto* data = scene.Get<DataManager>()) {
        // Merged rather than nested, so the player's keys sit beside "Panels" and the rest; a
        // later section with the same key would overwrite one of them.
        state.update(PlayerState(*data));
    }
    nlohmann::json panels = nlohmann::json::array();
    for (const BaseUIPanel* panel : scene.Panels()) {
        if (!panel->IsCanvasEnable()) {
            continue;
        }
        // Panels of type Default share one enum name, so they are told apart by the name of their
        // canvas element. One with no canvas is left out.
        if (panel->PanelType() != UIPanelEnum::Default) {
            panels.push_back(EnumName(panel->PanelType()));
        } else if (const engine::UIElement* canvas = panel->_selfCanvas.Get()) {
            panels.push_back(canvas->Name());
        }
    }
    state["Panels"] = panels;
    if (auto* popUps = scene.Get<PopUpUniversal>()) {
        state["PopUps"] = PopUps(*popUps);
    }
    if (auto* ui = scene.Engine().ui) {
        nlohmann::json buttons = nlohmann::json::array();
        // CollectButtons compares world centres with hit tests, so a layout still pending from
        // this frame would give stale answers.
        ui->RunLayout();
        CollectButtons(*ui, ui->Root(), buttons);
        state["Buttons"] = buttons;
    }
    state["RoomItems"] = RoomItems(scene);
    state["Headers"] = OpenHeaders(scene);
    // Texts are valid UTF-8 where they are set; replacing here keeps one stray byte from
    // costing the whole report.
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace vc::app
