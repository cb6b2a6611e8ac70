/*
 * Switches a room tile between its open, closed and selected looks and forwards clicks on it.
 * BindView has to run first, as it resolves the parts and connects the buttons. ShowOpen records
 * the state that SetImages later reads, so it must come before SetImages whenever the state
 * changes.
 */
#include "game/UI/Models/LocationUIModel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/AudioManager.h"

namespace vc {
namespace {

void Click() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(SoundEnum::ButtonClick);
    }
}

}  // namespace

// Call once per model: new connections are added to _subs without clearing earlier ones.
void LocationUIModel::BindView(engine::UIElement& tile) {
    _openState = tile.Find("OpenState");
    _closeState = tile.Find("CloseState");
    _selectState = tile.Find("SelectState");
    _openRoomImage = tile.Find("Picture");
    _closeRoomImage = tile.Find("Picture");
    // The state elements double as the buttons, so showing one state also decides which click
    // action can be raised.
    _selectRoomButton = _openState;
    _selectRoomClosedButton = _closeState;
    _closedText = tile.Find("CloseState/Need");
    // The progress ring goes first and the level text second, as the panel's constructor expects.
    _roomInfoPanel = RoomInfoPanel(tile.Find("OpenState/RoomInfoPanel/Progress"),
                                   tile.Find("OpenState/RoomInfoPanel/Level"));
    if (auto* open = _selectRoomButton ? _selectRoomButton->Get<engine::Button>() : nullptr) {
        _subs.Add(open->onClick, [this] {
            Click();
            SelectRoomAction.Invoke();
        });
    }
    if (auto* closed =
            _selectRoomClosedButton ? _selectRoomClosedButton->Get<engine::Button>() : nullptr) {
        _subs.Add(closed->onClick, [this] {
            Click();
            SelectClosedRoomAction.Invoke();
        });
    }
}

void LocationUIModel::ShowOpen(bool open) {
    _open = open;
    if (_openState) {
        _openState->SetActive(open);
    }
    if (_closeState) {
        _closeState->SetActive(!open);
    }
}

void LocationUIModel::ShowSelected(bool selected) {
    if (_selectState) {
        _selectState->SetActive(selected);
    }
}

void LocationUIModel::SetImages(const std::string& openSprite, const std::string& closeSprite) {
    // One picture shows either sprite: the closed one while the room is closed.
    if (auto* image = _openRoomImage ? _openRoomImage->Get<engine::Image>() : nullptr) {
        image->SetSprite(_open ? openSprite : closeSprite);
        // White is set again for an open room, so the closed tint does not stay on after
        // unlocking.
        image->SetColor(_open ? engine::Color::White() : engine::Color{0.75f, 0.72f, 0.8f, 1.0f});
    }
}

void LocationUIModel::SetClosedText(const std::string& text) {
    if (auto* label = _closedText ? _closedText->Get<engine::Text>() : nullptr) {
        label->SetText(text);
    }
}

// Asks the element rather than _open, so a missing open part reads as not shown.
bool LocationUIModel::IsOpenShown() const {
    return _openState && _openState->ActiveSelf();
}

bool LocationUIModel::IsSelectedShown() const {
    return _selectState && _selectState->ActiveSelf();
}

}  // namespace vc
