#pragma once

#include "game/UI/Panels/BaseUIPanel.h"

namespace vc {

// The panel behind the welcome-back offer. Its content is the ReturnX2PopUp pop-up; the panel
// itself only opens and closes.
class IdlePopUpPanel final : public BaseUIPanel {};

}  // namespace vc
