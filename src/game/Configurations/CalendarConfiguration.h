/*
 * Plain default sprites and colours for three cell states (close, collect, open) and two tints for
 * a reward image, usable without further setup.
 */
#pragma once

#include <string>

#include "engine/math/Color.h"

namespace vc {

// The looks of the calendar's day cells.
struct CalendarConfiguration {
    std::string _closeBackSprite = "card";
    std::string _collectBackSprite = "card_sunken";
    std::string _openBackSprite = "card";
    engine::Color _closeBackColor = engine::Color::White();
    engine::Color _collectBackColor = engine::Color::White();
    engine::Color _openBackColor = engine::Color::White();
    engine::Color _closeDayTextColor = engine::Color::Black();
    engine::Color _collectDayTextColor = engine::Color::Black();
    engine::Color _openDayTextColor = engine::Color::White();
    // White at an alpha of 0.35, the see-through counterpart of the opaque tint below.
    engine::Color _transparencyRewardImageColor{1.0f, 1.0f, 1.0f, 0.35f};
    engine::Color _opaqueRewardImageColor = engine::Color::White();
};

}  // namespace vc
