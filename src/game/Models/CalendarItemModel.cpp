/*
 * Fills one calendar cell and switches it between its looks. The constructor looks the parts up
 * once by name, and the setters fetch the needed component from those references on each call, so
 * a missing part is skipped while the others still update. Sprites and colours for the looks come
 * from the configuration passed to Show, while the gift and day text are set separately and
 * survive a change of look.
 */
#include "game/Models/CalendarItemModel.h"

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace vc {
namespace {

// A missing element is logged once, here, and its empty reference is still returned, so the cell
// can be built without it.
engine::ElementRef Part(engine::UIElement& cell, std::string_view path) {
    engine::ElementRef part = cell.Find(path);
    if (!part) {
        engine::Log::Error("Calendar cell " + cell.Name() + ": no element " + std::string(path));
    }
    return part;
}

}  // namespace

CalendarItemModel::CalendarItemModel(engine::UIElement& cell)
    : _backImage(Part(cell, "Back")),
      _checkImage(Part(cell, "Check")),
      _rewardImage(Part(cell, "Reward")),
      _dayText(Part(cell, "Day")),
      _rewardText(Part(cell, "Amount")) {}

void CalendarItemModel::SetDay(const std::string& dayText) {
    if (auto* text = _dayText.Get<engine::Text>()) {
        text->SetText(dayText);
    }
}

void CalendarItemModel::SetReward(const std::string& sprite, vc::RewardEnum reward,
                                  const std::string& amount) {
    // Stored before the parts are checked, so RewardEnum() answers correctly even in a cell that
    // has no picture or amount.
    _rewardEnum = reward;
    if (auto* image = _rewardImage.Get<engine::Image>()) {
        image->SetSprite(sprite);
    }
    if (auto* text = _rewardText.Get<engine::Text>()) {
        text->SetText(amount);
    }
}

// Collected and Empty set the same parts to opposite states, so either can follow any look. Open
// changes only the background and the day's colour: a cell going straight from Collected to Open
// keeps its check and hidden amount, and needs Empty in between to get them back.
void CalendarItemModel::Show(Look look, const CalendarConfiguration& c) {
    _look = look;
    auto* back = _backImage.Get<engine::Image>();
    auto* day = _dayText.Get<engine::Text>();
    auto* reward = _rewardImage.Get<engine::Image>();
    const auto setBack = [back](const std::string& sprite, const engine::Color& color) {
        if (back != nullptr) {
            back->SetSprite(sprite);
            back->SetColor(color);
        }
    };
    switch (look) {
        case Look::Collected:
            setBack(c._collectBackSprite, c._collectBackColor);
            if (day != nullptr) {
                day->SetColor(c._collectDayTextColor);
            }
            if (reward != nullptr) {
                reward->SetColor(c._transparencyRewardImageColor);
            }
            if (engine::UIElement* amount = _rewardText.Get()) {
                amount->SetActive(false);
            }
            if (engine::UIElement* check = _checkImage.Get()) {
                check->SetActive(true);
            }
            break;
        case Look::Open:
            // The gift and the check stay as they are.
            setBack(c._openBackSprite, c._openBackColor);
            if (day != nullptr) {
                day->SetColor(c._openDayTextColor);
            }
            break;
        case Look::Empty:
            setBack(c._closeBackSprite, c._closeBackColor);
            if (day != nullptr) {
                day->SetColor(c._closeDayTextColor);
            }
            if (reward != nullptr) {
                reward->SetColor(c._opaqueRewardImageColor);
            }
            if (engine::UIElement* amount = _rewardText.Get()) {
                amount->SetActive(true);
            }
            if (engine::UIElement* check = _checkImage.Get()) {
                check->SetActive(false);
            }
            break;
    }
}

}  // namespace vc
