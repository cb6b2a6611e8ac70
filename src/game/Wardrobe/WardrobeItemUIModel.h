#pragma once

#include "game/Wardrobe/BaseWardrobeItemUIModel.h"

namespace vc {

// A cell of an owned item.
class WardrobeItemUIModel final : public BaseWardrobeItemUIModel {
public:
    using BaseWardrobeItemUIModel::BaseWardrobeItemUIModel;
};

}  // namespace vc
