/*
 * Builds one tile per room from the layout, keeps each tile's open, selected and level state in
 * step with the player's data, and turns taps into room switches or requests about closed rooms.
 * Bind has to run before Awake, which builds the tiles and then waits for DataLoadAction.
 * OnDataLoaded fills the dictionary that GetLocationModel searches, so lookups give null until
 * then. _currentRoomEnum is the panel's own copy of the current room; FollowCurrentRoom brings it
 * back in line with DataManager when the panel opens or an open tile is tapped.
 */
#include "game/UI/Panels/LocationUIController.h"

#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "game/Interfaces/IRoomRequirements.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/RoomsManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"

namespace vc {

// Bare pointers are kept, so these objects must outlive the panel. The requirements may be null
// and are tested before use.
void LocationUIController::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _roomsManager = &refs.rooms;
    _popUps = &refs.popUps;
    _requirements = refs.requirements;
}

void LocationUIController::Awake() {
    _panelType = UIPanelEnum::Locations;
    // Without a layout there are no tiles, but the subscriptions below are still made;
    // OnDataLoaded then loops over an empty list.
    if (engine::UIElement* root = BuildLayout(_layoutFile)) {
        BindPart(*root, _closeButton, "Sheet/Close");
        BuildTiles(*root);
    }
    if (auto* close = _closeButton ? _closeButton->Get<engine::Button>() : nullptr) {
        _subs.Add(close->onClick, [this] {
            if (AudioManager* audio = AudioManager::Instance()) {
                audio->PlaySound(SoundEnum::ButtonClick);
            }
            ClosePanel();
        });
    }
    _subs.Add(_dataManager->DataLoadAction, [this] { OnDataLoaded(); });
    if (HasEngine() && Engine().localization != nullptr) {
        // After the layout's own labels, so the needs written over them stay.
        _subs.Add(Engine().localization->LanguageChanged, [this] { RefreshClosedTexts(); });
    }
}

void LocationUIController::OnDestroy() {
    // The callbacks capture this and walk the models, so they are dropped before the models go.
    _subs.Clear();
    _locationModels.clear();
    BaseUIPanel::OnDestroy();
}

void LocationUIController::BuildTiles(engine::UIElement& root) {
    engine::UIElement* tiles = root.Find("Sheet/Tiles");
    if (tiles == nullptr) {
        engine::Log::Error("LocationUIController: the layout has no Sheet/Tiles");
        return;
    }
    for (const auto& tile : tiles->Children()) {
        // The tile's element name is the room key. A name that does not parse costs only that
        // tile; the rest are still built.
        auto room = EnumParse<RoomEnum>(tile->Name());
        if (!room) {
            engine::Log::Warning("LocationUIController: tile " + tile->Name() + " names no room");
            continue;
        }
        auto view = std::make_unique<LocationUIModel>();
        view->BindView(*tile);
        LocationDataSO data;
        const RoomsManager::RoomBucket* bucket = _roomsManager->FindBucket(*room);
        // The bucket's picture wins. A room without a bucket falls back to a sprite named after
        // its tile, and the same picture serves the open and the closed state.
        data._openRoomSprite = bucket != nullptr ? bucket->Picture : "Room_" + tile->Name();
        data._closeRoomSprite = data._openRoomSprite;
        _locationModels.push_back(std::make_unique<LocationModel>(*room, data, *view));
        // Moving the unique_ptr leaves the view itself where it is, so the reference handed to the
        // model above still points at it.
        _views.push_back(std::move(view));
    }
}

void LocationUIController::OnDataLoaded() {
    _locationModelsDictionary.clear();
    for (auto& model : _locationModels) {
        RoomEnum room = model->GetRoomEnum();
        const RoomData* data = _dataManager->GetRoomDataByType(room);
        // Having saved data is what makes a room open; a room without it is prepared as closed,
        // with 1 standing in for its level.
        model->PrepareModel(data != nullptr, data != nullptr ? data->RoomLevel : 1.0f);
        model->Select(false);
        _subs.Add(model->SelectRoomAction, [this](RoomEnum r) { OnOpenTile(r); });
        _subs.Add(model->SelectClosedRoomAction, [this](RoomEnum r) { OnClosedTile(r); });
        _locationModelsDictionary[room] = model.get();
    }
    _currentRoomEnum = _dataManager->CurrentRoom();
    // Every tile was deselected in the loop, so this leaves one mark at most, and none when the
    // current room has no tile.
    if (LocationModel* current = GetLocationModel(_currentRoomEnum)) {
        current->Select(true);
    }
    RefreshClosedTexts();
}

void LocationUIController::OpenPanel() {
    FollowCurrentRoom();
    RefreshClosedTexts();  // what a room needs may have changed since
    BaseUIPanel::OpenPanel();
}

// The text is picked in order: still to come, then what the room tasks say, then the general
// closed text when that is empty or there are no room tasks. Without localisation the key itself
// is shown.
void LocationUIController::RefreshClosedTexts() {
    engine::Localization* text = HasEngine() ? Engine().localization : nullptr;
    auto localize = [text](const char* key) { return text ? text->Localize(key) : key; };
    for (auto& model : _locationModels) {
        RoomEnum room = model->GetRoomEnum();
        std::string need;
        if (IsComingSoon(room)) {
            need = localize("Locations.ComingSoon");
        } else if (_requirements != nullptr) {
            need = _requirements->RoomRequirementsText(room);
        }
        model->View().SetClosedText(need.empty() ? localize("Locations.Closed") : need);
    }
}

// Decides both the tile's text and the answer to a tap, so the two agree.
bool LocationUIController::IsComingSoon(RoomEnum room) const {
    const RoomsManager::RoomBucket* bucket = _roomsManager->FindBucket(room);
    return bucket == nullptr || bucket->Reference.empty();
}

void LocationUIController::OnOpenTile(RoomEnum room) {
    // Syncing first matters: with a stale value, a tap could be ignored for a room the player has
    // already left.
    FollowCurrentRoom();
    if (room == _currentRoomEnum) {
        return;
    }
    SelectRoom(room);
}

void LocationUIController::OnClosedTile(RoomEnum room) {
    if (IsComingSoon(room)) {
        // Nothing to unlock yet: say so rather than leave the tap unanswered.
        engine::Localization* text = HasEngine() ? Engine().localization : nullptr;
        _popUps->OpenPopUp(
            PopUpEnum::Toaster, {},
            {PopUpInfoBucket(PopUpTextEnum::MainInfo, text ? text->Localize("Locations.ComingSoon")
                                                           : "Locations.ComingSoon")},
            1.0f, "lock");
        return;
    }
    // The tile is left as it is here; UnlockRoom is what later prepares it as open.
    ClosedRoomSelectAction.Invoke(room);
}

// A topic of another room moves the player there without these tiles: the player's state says
// which room is current, so its tile is the one selected and the one a tap leaves alone.
void LocationUIController::FollowCurrentRoom() {
    const RoomEnum current = _dataManager->CurrentRoom();
    if (current == _currentRoomEnum) {
        return;
    }
    if (LocationModel* old = GetLocationModel(_currentRoomEnum)) {
        old->Select(false);
    }
    // Only the marks move. Unlike SelectRoom, nothing is written back and RoomSelectAction is not
    // raised, since the room has already changed.
    _currentRoomEnum = current;
    if (LocationModel* now = GetLocationModel(current)) {
        now->Select(true);
    }
}

void LocationUIController::SelectRoom(RoomEnum room) {
    if (room == _currentRoomEnum) {
        return;
    }
    if (LocationModel* old = GetLocationModel(_currentRoomEnum)) {
        old->Select(false);
    }
    // The copy is updated and the room stored before the action goes out, so a listener that asks
    // for the current room gets the new one, and a nested call for the same room returns early.
    _currentRoomEnum = room;
    if (LocationModel* next = GetLocationModel(room)) {
        next->Select(true);
    }
    _dataManager->SetRoom(room);
    RoomSelectAction.Invoke(room);
}

void LocationUIController::UnlockRoom(RoomEnum room) {
    // Raised before the data is read, so a level that a listener sets is picked up below; without
    // data the tile opens at level 1.
    RoomUnlockAction.Invoke(room);
    if (LocationModel* model = GetLocationModel(room)) {
        const RoomData* data = _dataManager->GetRoomDataByType(room);
        model->PrepareModel(true, data != nullptr ? data->RoomLevel : 1.0f);
    }
}

void LocationUIController::UpdateLocationLevel(RoomEnum room, float level) {
    if (LocationModel* model = GetLocationModel(room)) {
        model->UpdateLevel(level);
    }
}

// Gives null for a room without a tile, which callers must test.
LocationModel* LocationUIController::GetLocationModel(RoomEnum room) const {
    auto it = _locationModelsDictionary.find(room);
    return it == _locationModelsDictionary.end() ? nullptr : it->second;
}

void LocationUIController::ShowLocationsAccessToaster() {
    engine::Localization* text = HasEngine() ? Engine().localization : nullptr;
    _popUps->OpenPopUp(
        PopUpEnum::Toaster, {},
        {PopUpInfoBucket(PopUpTextEnum::MainInfo,
                         text ? text->Localize("Locations.Restriction") : "Locations.Restriction")},
        1.0f, _locationsAccessToasterSprite);
}

}  // namespace vc
