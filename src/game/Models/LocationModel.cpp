/*
 * Connects a room tile's view to its logic: the view's button events come out again carrying the
 * room's enum value, with separate actions for open and closed rooms.
 */
#include "game/Models/LocationModel.h"

namespace vc {

void LocationModel::PrepareModel(bool open, float level) {
    _locationUIModel->ShowOpen(open);
    _locationUIModel->SetImages(_locationDataSO._openRoomSprite, _locationDataSO._closeRoomSprite);
    UpdateLevel(level);
    // Dropping the old links first keeps a repeated PrepareModel from reporting one tap twice.
    _subs.Clear();
    _subs.Add(_locationUIModel->SelectRoomAction, [this] { SelectRoomAction.Invoke(_roomEnum); });
    _subs.Add(_locationUIModel->SelectClosedRoomAction,
              [this] { SelectClosedRoomAction.Invoke(_roomEnum); });
}

void LocationModel::UpdateLevel(float level) {
    _locationUIModel->_roomInfoPanel.UpdatePanel(level);
}

void LocationModel::Select(bool selected) {
    _locationUIModel->ShowSelected(selected);
}

}  // namespace vc
