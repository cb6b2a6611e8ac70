/*
 * Writes an award's data into one row and reads the row's state back from its elements. The
 * constructor resolves the parts once; Prepare fills in picture, name and threshold, while SetOpen
 * and SetProgress change the plaque and the bar separately. No open flag or progress value is kept
 * here, so the elements hold the only copy.
 */
#include "game/UI/Models/ButtonItemUIModel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/SO/ButtonProgressDataSO.h"
#include "game/Utils/ShortScale.h"

namespace vc {
namespace {}  // namespace

ButtonItemUIModel::ButtonItemUIModel(engine::UIElement& row)
    : _openState(row.Find("Plaque/Open")),
      _closeState(row.Find("Plaque/Closed")),
      _buttonNameText(row.Find("Name")),
      _subscribersCountText(row.Find("Threshold")),
      _buttonImage(row.Find("Plaque/Picture")),
      _stateImage(row.Find("State")),
      _progressSlider(row.Find("Progress")),
      _row(&row) {}

void ButtonItemUIModel::Prepare(const ButtonProgressDataSO& data, const std::string& name) {
    _buttonProgressEnum = data.ButtonProgressEnum();
    if (auto* image = _buttonImage.Get<engine::Image>()) {
        image->SetSprite(data.ButtonSprite());
    }
    if (auto* text = _buttonNameText.Get<engine::Text>()) {
        text->SetText(name);
    }
    if (auto* text = _subscribersCountText.Get<engine::Text>()) {
        // The icon tag stands directly before the shortened number, in the same text.
        text->SetText(std::string(kSubscribersSprite) +
                      ShortScale::ParseDouble(static_cast<double>(data.UnlockSubscribersCost()),
                                              ShortScale::DefaultPrecision,
                                              ShortScale::DefaultStartShortScale));
    }
}

// Goes one way: the model has no call that closes the plaque again.
void ButtonItemUIModel::SetOpen(const std::string& openStateSprite) {
    if (auto* image = _stateImage.Get<engine::Image>()) {
        image->SetSprite(openStateSprite);
    }
    if (engine::UIElement* closed = _closeState.Get()) {
        closed->SetActive(false);
    }
    if (engine::UIElement* open = _openState.Get()) {
        open->SetActive(true);
    }
}

void ButtonItemUIModel::SetProgress(float value) {
    if (auto* slider = _progressSlider.Get<engine::Slider>()) {
        // Set without notifying, so showing progress does not run the slider's change listeners as
        // a player's drag would.
        slider->SetValueWithoutNotify(value);
    }
}

// Judged by the closed part being hidden, so a row without that part reports not open.
bool ButtonItemUIModel::IsOpen() const {
    engine::UIElement* closed = _closeState.Get();
    return closed != nullptr && !closed->ActiveSelf();
}

float ButtonItemUIModel::Progress() const {
    auto* slider = _progressSlider.Get<engine::Slider>();
    return slider != nullptr ? slider->Value() : 0.0f;
}

}  // namespace vc
